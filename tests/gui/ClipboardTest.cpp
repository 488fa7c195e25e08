// The clipboard statements on a real memo and the application's clipboard
// (offscreen): cut, copy and paste of a selection, texts in Latin-1, and the
// refusals of other objects.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "GuiHarness.h"

namespace zx::test {
namespace {

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

TEST(Clipboard, CutAndCopyTakeTheMemoSelection)
{
    GuiRun copy;
    copy.run("MEMO 1\nITEM_ADD 1,\"Hello world\"\nSELECT_TEXT 1,7,5\nCLIPBOARD_COPY 1");
    ASSERT_EQ(copy.firstError(), 0);
    EXPECT_EQ(clipboard().text(), "world");
    EXPECT_EQ(copy.widgetAs<QPlainTextEdit>(1)->toPlainText(), "Hello world");

    GuiRun cut;
    cut.run("MEMO 1\nITEM_ADD 1,\"Hello world\"\nSELECT_TEXT 1,1,6\nCLIPBOARD_CUT 1");
    ASSERT_EQ(cut.firstError(), 0);
    EXPECT_EQ(clipboard().text(), "Hello ");
    EXPECT_EQ(cut.widgetAs<QPlainTextEdit>(1)->toPlainText(), "world");
    EXPECT_EQ(cut.text("TEXT$(1)"), "world");
}

TEST(Clipboard, PasteReplacesTheSelection)
{
    clipboard().setText("there");
    GuiRun r;
    r.run("MEMO 1\nITEM_ADD 1,\"Hello world\"\nSELECT_TEXT 1,7,5\nCLIPBOARD_PASTE 1\nPRINT TEXT$(1)");
    ASSERT_EQ(r.firstError(), 0);
    EXPECT_EQ(r.printed, "Hello there\n");
    EXPECT_EQ(r.widgetAs<QPlainTextEdit>(1)->toPlainText(), "Hello there");
}

TEST(Clipboard, StringsTravelAsLatin1)
{
    GuiRun r;
    // "caf\xE9 \xA9" is Latin-1: the clipboard holds the same characters in Unicode.
    r.run("CLIPBOARD_STRING_COPY \"caf\xE9 \xA9\"");
    ASSERT_EQ(r.firstError(), 0);
    EXPECT_EQ(clipboard().text(), QString::fromUtf8("caf\u00E9 \u00A9"));
    EXPECT_EQ(r.text("CLIPBOARD_STRING_PASTE$"), "caf\xE9 \xA9");

    // Text from elsewhere: Latin-1 characters arrive as they are, others as "?".
    clipboard().setText(QString::fromUtf8("\u00FCber \u20AC"));
    EXPECT_EQ(r.text("CLIPBOARD_STRING_PASTE$"), "\xFC" "ber ?");

    // Text copied from a memo comes back through CLIPBOARD_STRING_PASTE$.
    GuiRun memo;
    memo.run("MEMO 1\nITEM_ADD 1,\"\xC0 bient\xF4t\"\nSELECT_TEXT 1,3,7\nCLIPBOARD_COPY 1\n"
             "PRINT CLIPBOARD_STRING_PASTE$");
    EXPECT_EQ(memo.printed, "bient\xF4t\n");
}

TEST(Clipboard, NoTextReadsEmpty)
{
    clipboard().clear();
    auto* image = new QMimeData;
    image->setData("application/octet-stream", QByteArray("\x01\x02", 2));
    clipboard().setMimeData(image);
    GuiRun r;
    EXPECT_EQ(r.text("CLIPBOARD_STRING_PASTE$"), "");
}

TEST(Clipboard, OnlyAMemo)
{
    clipboard().setText("kept");
    expectCases({
        {"copy from an edit", "EDIT 1\nTEXT 1,\"abc\"\nSELECT_TEXT 1,1,2\nCLIPBOARD_COPY 1", "", 50},
        {"cut from an edit", "EDIT 1\nCLIPBOARD_CUT 1", "", 50},
        {"paste into a button", "BUTTON 1\nCLIPBOARD_PASTE 1", "", 50},
        {"form0 is no memo", "CLIPBOARD_COPY 0", "", 50},
        {"object number not an expression", "CLIPBOARD_COPY \"a\"", "", 46},
        {"object number out of range", "CLIPBOARD_COPY 99", "", 47},
        {"object not created", "CLIPBOARD_PASTE 9", "", 51},
        {"string copy of no text", "CLIPBOARD_STRING_COPY 1-", "", 52},
    });
    EXPECT_EQ(clipboard().text(), "kept");
}

}  // namespace
}  // namespace zx::test
