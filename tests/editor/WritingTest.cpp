// What helps while writing: colours, folds, completion, call tips, find and
// replace, and the help key.
#include <gtest/gtest.h>

#include <Qsci/qsciabstractapis.h>

#include "EditorHarness.h"
#include "editor/BasicLexer.h"
#include "editor/FindDialog.h"
#include "editor/LanguageWords.h"

namespace zx::editor::test {
namespace {

// Converts line and index to a document position and asks Scintilla for the style number there.
// The result is compared with BasicLexer's style values.
int styleAt(QsciScintilla* text, int line, int index)
{
    const long position = text->positionFromLineIndex(line, index);
    return static_cast<int>(text->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
}

// The raw fold level holds the level number plus flag bits; callers mask with 0x3FFF, which keeps
// the number and header flag and drops the higher bits.
int foldLevel(QsciScintilla* text, int line)
{
    return static_cast<int>(text->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line));
}

TEST(EditorWriting, ColoursEachKindOfWord)
{
    Editor editor;
    QsciScintilla* text = editor.text();
    text->setText("REM a comment\n"
                  "START:\n"
                  "2D_LINE 10, 2.5E3, LEN(A$), 4 : PRINT \"a REM b\" ' not a comment\n"
                  "GOSUB START : ' a comment\n"
                  "ON_CLICK 1, START\n"
                  "WIDTH 1, WIDTH(2)\n");
    // Styling from 0 to -1 colours the whole text at once, so no check depends on styling that
    // would only run on paint.
    text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    struct Case {
        int line, index;
        int style;
    } cases[] = {
        {0, 0, BasicLexer::Comment},  {0, 10, BasicLexer::Comment}, {1, 0, BasicLexer::Label},
        {2, 0, BasicLexer::Keyword},  {2, 8, BasicLexer::Number},   {2, 12, BasicLexer::Number},
        {2, 19, BasicLexer::Function}, {2, 23, BasicLexer::Default}, {2, 30, BasicLexer::Operator},
        {2, 32, BasicLexer::Keyword}, {2, 40, BasicLexer::String},  {2, 48, BasicLexer::Operator},
        {3, 0, BasicLexer::Keyword},  {3, 6, BasicLexer::Label},    {3, 16, BasicLexer::Comment},
        {4, 0, BasicLexer::Keyword},  {4, 9, BasicLexer::Number},   {4, 12, BasicLexer::Label},
        {5, 0, BasicLexer::Keyword},  {5, 9, BasicLexer::Function},
    };
    for (const Case& c : cases)
        EXPECT_EQ(styleAt(text, c.line, c.index), c.style) << "line " << c.line << " index " << c.index;
}

TEST(EditorWriting, BlocksFold)
{
    Editor editor;
    QsciScintilla* text = editor.text();
    text->setText("FOR I = 1 TO 3\n"          // 0 header
                  "  IF I = 2\n"              // 1 header
                  "    PRINT I\n"             // 2
                  "  ELSE\n"                  // 3 header
                  "    IF I = 1 THEN PRINT 0\n"  // 4 one line: no block
                  "  END_IF\n"                // 5
                  "NEXT I\n"                  // 6
                  "PRINT 9\n");               // 7
    text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    const int base = QsciScintillaBase::SC_FOLDLEVELBASE;
    const int header = QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
    // A closing line keeps the inner level and the next line drops, so END_IF is base+2 and NEXT
    // base+1. ELSE is again a header at its IF's level, and the one-line IF with THEN opens
    // nothing.
    const int expected[] = {base | header, (base + 1) | header, base + 2, (base + 1) | header,
                            base + 2,      base + 2,           base + 1, base};
    for (int line = 0; line < 8; ++line) EXPECT_EQ(foldLevel(text, line) & 0x3FFF, expected[line]) << "line " << line;

    // Closing the loop at the top changes the levels of the lines below.
    text->setCursorPosition(0, 0);
    text->insert("WHILE 1 = 2\nEND_WHILE\n");
    text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    EXPECT_EQ(foldLevel(text, 2) & 0x3FFF, base | header);
    EXPECT_EQ(foldLevel(text, 9) & 0x3FFF, base);
}

TEST(EditorWriting, WordsComeFromTheRuntime)
{
    EXPECT_EQ(wordKind("2D_LINE"), WordKind::Keyword);
    EXPECT_EQ(wordKind("MID$"), WordKind::Function);
    EXPECT_EQ(wordKind("COUNTER"), WordKind::Other);
    EXPECT_EQ(wordKind("WIDTH"), WordKind::Function);
    // With the second argument true, WIDTH counts as a keyword; without it, as a function.
    // statementTip and functionTip likewise give each use of WIDTH its own tip.
    EXPECT_EQ(wordKind("WIDTH", true), WordKind::Keyword);
    EXPECT_EQ(statementTip("2D_LINE"), "2D_LINE a, b, c, d");
    EXPECT_EQ(statementTip("WIDTH"), "WIDTH a, b");
    EXPECT_EQ(functionTip("WIDTH"), "WIDTH(number)");
    EXPECT_EQ(functionTip("MID$"), "MID$(text, number, number)");
    EXPECT_EQ(statementTip("FOR"), "FOR variable = first TO last [STEP step]");
    EXPECT_FALSE(keywordList().contains("'"));
    EXPECT_TRUE(keywordList().contains("PRINT"));
    EXPECT_TRUE(functionList().contains("INSTR"));
}

TEST(EditorWriting, CompletionOffersTheProgramsOwnNames)
{
    Editor editor;
    QsciScintilla* text = editor.text();
    text->setText("DIM SCORE_TOTAL%\nSCORE_LOOP:\nPRINT 1\n");
    text->setCursorPosition(2, 7);
    QsciAbstractAPIs* apis = text->lexer()->apis();
    ASSERT_NE(apis, nullptr);
    QStringList list;
    // The names are taken from the text a moment after it changes.
    const bool offered = waitFor([&] {
        list.clear();
        // The lower-case prefix still matches the upper-case names, so matching ignores case.
        apis->updateAutoCompletionList({"score_"}, list);
        return list.contains("SCORE_TOTAL%") && list.contains("SCORE_LOOP");
    }, 5000);
    EXPECT_TRUE(offered) << list.join('|').toStdString();
    list.clear();
    apis->updateAutoCompletionList({"2D_PO"}, list);
    // Built-in words come back as exactly these three, in this order.
    EXPECT_EQ(list, QStringList({"2D_POINT", "2D_POLY_FROM", "2D_POLY_TO"}));

    // Typing a keyword and a blank shows its arguments.
    text->setFocus();
    text->setText("");
    // Typing goes through real key events, so the call tip must come from the editor's own
    // handling of a lower-case keyword followed by a blank.
    QTest::keyClicks(text, "2d_line ");
    EXPECT_TRUE(text->SendScintilla(QsciScintillaBase::SCI_CALLTIPACTIVE));
}

TEST(EditorWriting, FindAndReplace)
{
    Editor editor;
    QsciScintilla* text = editor.text();
    text->setText("PRINT A\nPRINT a\nPRINT B\n");
    FindDialog find(text);
    find.setFindText("a");
    find.setReplaceText("X");
    EXPECT_TRUE(find.findNext());
    EXPECT_EQ(text->selectedText(), "A");
    EXPECT_EQ(find.replaceAll(), 2);
    EXPECT_EQ(text->text(), "PRINT X\nPRINT X\nPRINT B\n");
    // One undo restores both replacements, so replaceAll makes a single undo step.
    text->undo();
    EXPECT_EQ(text->text(), "PRINT A\nPRINT a\nPRINT B\n");
}

TEST(EditorWriting, HelpWithoutTheReferenceSaysSo)
{
    // The test relies on no reference being found; if one were, help would open it instead of
    // showing the message.
    ASSERT_TRUE(EditorWindow::referencePath().isEmpty());
    Editor editor;
    editor.text()->setText("PRINT 1\n");
    editor.text()->setCursorPosition(0, 2);
    MessageBoxAnswer ok(QMessageBox::Ok);
    editor->showHelp();
    EXPECT_TRUE(ok.text().contains("The language reference is not installed"));
}

}  // namespace
}  // namespace zx::editor::test
