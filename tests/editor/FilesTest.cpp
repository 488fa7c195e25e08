// Opening and saving program files: encodings, line ends, refused files,
// the unsaved-changes prompt and the recent files.
#include <gtest/gtest.h>

#include "EditorHarness.h"

namespace zx::editor::test {
namespace {

// A file opened and saved unchanged keeps every byte.
TEST(EditorFiles, RoundTripKeepsEveryByte)
{
    // Each case pairs a file's exact bytes with the encoding the editor should detect. The loop
    // opens the file, saves it to a copy and compares bytes, so a CRLF, a lone CR, a BOM, mixed
    // line ends and a missing final line end must all survive unchanged.
    struct Case {
        const char* name;
        QByteArray bytes;
        SourceFormat::Encoding encoding;
    } cases[] = {
        {"latin1-crlf.bas", "PRINT \"caf\xE9\"\r\nPRINT 2\r\n", SourceFormat::Latin1},
        {"utf8-lf.bas", "PRINT \"caf\xC3\xA9 \xE2\x82\xAC\"\nPRINT 2\n", SourceFormat::Utf8},
        {"utf8-bom.bas", "\xEF\xBB\xBFPRINT \"\xC3\xA9\"\n", SourceFormat::Utf8},
        {"cr-only.bas", "PRINT 1\rPRINT 2\r", SourceFormat::Utf8},
        {"mixed-no-end.bas", "PRINT 1\r\nPRINT 2\nPRINT 3", SourceFormat::Utf8},
    };
    TempFolder folder;
    Editor editor;
    for (const Case& c : cases) {
        ASSERT_TRUE(editor->openFile(folder.write(c.name, c.bytes))) << c.name;
        EXPECT_EQ(editor->sourceFormat().encoding, c.encoding) << c.name;
        const QString copy = QStringLiteral("copy-") + c.name;
        // saveTo writes the copy and also makes it the current file, so later saves in the loop go
        // to the new path.
        ASSERT_TRUE(editor->saveTo(folder.path(copy))) << c.name;
        EXPECT_EQ(folder.read(copy), c.bytes) << c.name;
        EXPECT_EQ(editor->currentPath(), folder.path(copy));
    }

    // Typing into a Latin-1 file keeps it Latin-1, with its own line ends.
    ASSERT_TRUE(editor->openFile(folder.path("latin1-crlf.bas")));
    EXPECT_EQ(editor.text()->text(0), "PRINT \"caf\xC3\xA9\"\r\n");
    editor.text()->setCursorPosition(2, 0);
    editor.text()->insert("PRINT \"\xC3\xA0\"");
    editor.text()->setCursorPosition(2, 9);
    editor.text()->SendScintilla(QsciScintillaBase::SCI_NEWLINE);
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(folder.read("latin1-crlf.bas"), "PRINT \"caf\xE9\"\r\nPRINT 2\r\nPRINT \"\xE0\"\r\n");

    // A new file is UTF-8 with LF.
    editor->newFile();
    // After newFile the saved bytes equal the UTF-8 text with LF, so a new file takes UTF-8 and
    // LF.
    editor.text()->setText("PRINT \"\xC3\xA9\"\n");
    ASSERT_TRUE(editor->saveTo(folder.path("new.bas")));
    EXPECT_EQ(folder.read("new.bas"), "PRINT \"\xC3\xA9\"\n");
}

// A character Latin-1 cannot hold: the editor offers UTF-8, or does not save.
TEST(EditorFiles, LatinOneFileWithACharacterItCannotHold)
{
    TempFolder folder;
    Editor editor;
    ASSERT_TRUE(editor->openFile(folder.write("old.bas", "PRINT \"\xE9\"\n")));
    // The euro sign has no Latin-1 byte, so the next save must ask before changing the encoding.
    editor.text()->append("PRINT \"\xE2\x82\xAC\"\n");
    {
        // The No answer lives in its own scope, so it is gone before the Yes answer below;
        // otherwise two answerers would race for the same box.
        MessageBoxAnswer no(QMessageBox::No);
        EXPECT_FALSE(editor->save());
        EXPECT_TRUE(no.text().contains("Latin-1"));
    }
    EXPECT_EQ(folder.read("old.bas"), "PRINT \"\xE9\"\n");
    // With Yes the whole file is rewritten as UTF-8, so the é that was the single byte E9 becomes
    // C3 A9.
    MessageBoxAnswer yes(QMessageBox::Yes);
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(folder.read("old.bas"), "PRINT \"\xC3\xA9\"\nPRINT \"\xE2\x82\xAC\"\n");
}

TEST(EditorFiles, RefusesWhatIsNoProgramText)
{
    TempFolder folder;
    const QString big = folder.path("big.bas");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize makes a file one byte past kMaxSourceBytes without writing content; the scope
        // closes it before the editor opens it.
        ASSERT_TRUE(f.resize(kMaxSourceBytes + 1));
    }
    // Each case is a path and a fragment of the message box text expected when opening it fails:
    // bytes with NULs, an oversized file, a path that does not exist, and a folder.
    struct Case {
        QString path;
        const char* message;
    } cases[] = {
        {folder.write("picture.bas", QByteArray("BM\0\0\x10\0", 6)), "is not a text file"},
        {big, "is too large for the editor"},
        {folder.path("missing.bas"), "Cannot open"},
        {folder.dir.path(), "is a folder"},
    };
    Editor editor;
    editor.text()->setText("PRINT 1\n");
    for (const Case& c : cases) {
        // A fresh answerer per case, since each stops its timer after the first box it answers.
        MessageBoxAnswer ok(QMessageBox::Ok);
        EXPECT_FALSE(editor->openFile(c.path));
        EXPECT_TRUE(ok.text().contains(c.message)) << ok.text().toStdString();
        EXPECT_EQ(editor.text()->text(), "PRINT 1\n");  // the text stays as it was
    }
}

TEST(EditorFiles, UnsavedChangesPromptOnClose)
{
    TempFolder folder;
    Editor editor;
    ASSERT_TRUE(editor->openFile(folder.write("prog.bas", "PRINT 1\n")));
    // [*] is where Qt shows the modified mark in the title; it stays hidden until the text
    // changes.
    EXPECT_EQ(editor->windowTitle(), "prog.bas[*] - ZOLTRAVEX EDITOR");
    EXPECT_FALSE(editor->isWindowModified());
    editor.text()->append("PRINT 2\n");
    EXPECT_TRUE(editor->isWindowModified());

    {
        MessageBoxAnswer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(editor->close());
        EXPECT_TRUE(cancel.text().contains("prog.bas has changes that are not saved"));
    }
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(folder.read("prog.bas"), "PRINT 1\n");

    {
        // answered() proves a prompt appeared and was clicked, not that close skipped the
        // question.
        MessageBoxAnswer save(QMessageBox::Save);
        EXPECT_TRUE(editor->close());
        EXPECT_TRUE(save.answered());
    }
    EXPECT_EQ(folder.read("prog.bas"), "PRINT 1\nPRINT 2\n");

    // Unchanged: no question.
    editor->show();
    // No answerer is pending here; a prompt would block the close, so success shows none was
    // asked.
    EXPECT_TRUE(editor->close());

    // Discard closes without writing.
    editor->show();
    editor.text()->append("PRINT 3\n");
    MessageBoxAnswer discard(QMessageBox::Discard);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(folder.read("prog.bas"), "PRINT 1\nPRINT 2\n");
}

TEST(EditorFiles, RecentFilesNewestFirst)
{
    TempFolder folder;
    Editor editor;
    const QString a = folder.write("a.bas", "PRINT 1\n");
    const QString b = folder.write("b.bas", "PRINT 2\n");
    ASSERT_TRUE(editor->openFile(a));
    ASSERT_TRUE(editor->openFile(b));
    // Reopening a moves it back to the front without adding a second entry, so the list reads a,
    // b.
    ASSERT_TRUE(editor->openFile(a));
    const QStringList recent = editor->recentFiles();
    // The list may hold entries from earlier tests in the same run, so only its first two are
    // compared.
    ASSERT_GE(recent.size(), 2);
    EXPECT_EQ(recent[0], a);
    EXPECT_EQ(recent[1], b);
    EXPECT_EQ(recent.count(a), 1);
    // A second window sees them too.
    Editor other;
    EXPECT_EQ(other->recentFiles().mid(0, 2), recent.mid(0, 2));
}

}  // namespace
}  // namespace zx::editor::test
