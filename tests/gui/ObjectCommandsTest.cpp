// Object commands on real widgets: cursors, hints, window order and borders,
// hidden edit text, the scroll bars of memos and grids, the file dialogs,
// sound and movie objects, and the order in which the commands check their
// arguments.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QVideoWidget>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/FileDialogs.h"
#include "gui/FormWindow.h"
#include "gui/GridWidget.h"
#include "gui/MainWindow.h"

namespace zx::test {
namespace {

TEST(ObjectCommands, CheckOrderAndRefusals)
{
    expectCases({
        // Statements that do not name FORM0 refuse it.
        {"secret of form0", "SECRET_ON 0", "", 50},
        {"mark of form0", "MARK_OFF 0", "", 50},
        {"select of form0", "SELECT_TEXT 0,1,1", "", 50},
        {"caret of form0", "CARET_POSITION 0,0", "", 50},
        {"min of form0", "MIN 0,1", "", 50},
        {"max of form0", "MAX 0,1", "", 50},
        {"position of form0", "POSITION 0,1", "", 50},
        {"vertical form0", "VERTICAL 0", "", 50},
        {"horizontal form0", "HORIZONTAL 0", "", 50},
        {"bars of form0", "BAR_BOTH 0", "", 50},
        {"stretch of form0", "STRETCH_ON 0", "", 50},
        {"filter of form0", "FILTER 0,\"T|*.t\"", "", 50},
        {"dir of form0", "DIR_DIALOG 0,\"/tmp\"", "", 50},
        // A kind neither refused nor listed is accepted, and nothing happens.
        {"secret of a button", "BUTTON 1\nSECRET_ON 1", "", 0},
        {"bars of a list", "LIST 1\nBAR_NONE 1", "", 0},
        {"filter of an edit", "EDIT 1\nFILTER 1,\"T|*.t\"", "", 0},
        {"cursor of a timer", "TIMER 1\nCURSOR_BEAM 1", "", 0},
        // Object number, each argument with its range, existence, kind.
        {"select: object expression", "SELECT_TEXT \"a\",1,1", "", 46},
        {"select: object range", "SELECT_TEXT 99,1,1", "", 47},
        {"select: start range before length", "SELECT_TEXT 9,0,\"x\"", "", 79},
        {"select: length expression", "SELECT_TEXT 9,1,\"x\"", "", 29},
        {"select: length range", "SELECT_TEXT 9,1,-2", "", 79},
        {"select: existence last", "SELECT_TEXT 9,1,1", "", 51},
        {"caret: range on the unrounded value", "CARET_POSITION 9,-0.2", "", 125},
        {"caret: existence last", "CARET_POSITION 9,0", "", 51},
        {"hint: text expression", "BUTTON 1\nHINT 1,\"a\"-\"b\"", "", 52},
        {"hint: existence", "HINT 9,\"x\"", "", 51},
        {"hint: range", "HINT 99,\"x\"", "", 47},
        {"cursor: main menu", "MAIN_MENU 1\nCURSOR_CROSS 1", "", 50},
        {"cursor: menu item", "SUB_MENU 1\nCURSOR_HIDE 1", "", 50},
        {"cursor: list of strings", "DLIST 1\nCURSOR_POINT 1", "", 50},
        {"hint: sound", "SOUND 1\nHINT 1,\"x\"", "", 50},
        {"hint hide: dialog", "OPEN_DIALOG 1\nHINT_HIDE 1", "", 50},
        {"foreground: button", "BUTTON 1\nTO_FOREGROUND 1", "", 50},
        {"background: container", "CONTAINER 1\nTO_BACKGROUND 1", "", 50},
        {"border: edit", "EDIT 1\nBORDER_SMALL 1", "", 50},
        {"border: missing", "BORDER_HIDE 5", "", 51},
        {"border: form0", "BORDER_NORMAL 0", "", 0},
        // Selections past the text stop at its end; huge values do not wrap.
        {"select past the end", "EDIT 1\nTEXT 1,\"abc\"\nSELECT_TEXT 1,2,99999999999\nPRINT SELECT_READ$(1)", "bc\n", 0},
        {"select after the end", "EDIT 1\nTEXT 1,\"abc\"\nSELECT_TEXT 1,9,2\nPRINT \"[\"+SELECT_READ$(1)+\"]\"", "[]\n", 0},
        {"select in a memo", "MEMO 1\nITEM_ADD 1,\"abc\"\nSELECT_TEXT 1,3,99999999999\nPRINT SELECT_READ$(1)", "c\n", 0},
        {"caret far away", "EDIT 1\nTEXT 1,\"abc\"\nCARET_POSITION 1,99999999999\nSELECT_TEXT 1,1,1\nPRINT SELECT_READ$(1)",
         "a\n", 0},
        // Grids stay within memory and time.
        {"grid too big", "GRID 1\nGRID_ROW 1,1000000", "", 30},
        {"grid many rows of one column", "GRID 1\nGRID_COLUMN 1,1\nGRID_ROW 1,100000\nGRID_WRITE 1,100000,1,\"z\"\n"
                                         "PRINT GRID_READ$(1,100000,1)", "z\n", 0},
    });
}

TEST(ObjectCommands, CursorsOverControlsAndWindows)
{
    struct CursorCase {
        const char* statement;
        Qt::CursorShape shape;
    };
    const CursorCase cases[] = {
        {"CURSOR_ARROW", Qt::ArrowCursor},         {"CURSOR_CROSS", Qt::CrossCursor},
        {"CURSOR_BEAM", Qt::IBeamCursor},          {"CURSOR_POINT", Qt::PointingHandCursor},
        {"CURSOR_HELP", Qt::WhatsThisCursor},      {"CURSOR_HOURGLASS", Qt::WaitCursor},
        {"CURSOR_NOPARKING", Qt::ForbiddenCursor}, {"CURSOR_HIDE", Qt::BlankCursor},
    };
    for (const CursorCase& c : cases) {
        const std::string s = c.statement;
        GuiRun r;
        r.run("BUTTON 1\n" + s + " 1\nFORM 2\n" + s + " 2\n" + s + " 0\nMEMO 3\n" + s + " 3\nSPIN 4\n" + s +
              " 4\nCOMBO 5\n" + s + " 5");
        ASSERT_TRUE(r.errors.empty()) << s << ": " << r.errors[0];
        EXPECT_EQ(r.widget(1)->cursor().shape(), c.shape) << s;
        // Over the text of a memo, spin edit or combo box as well.
        EXPECT_EQ(r.widgetAs<QPlainTextEdit>(3)->viewport()->cursor().shape(), c.shape) << s;
        for (int n : {4, 5}) {
            QLineEdit* line = r.widget(n)->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->cursor().shape(), c.shape) << s << " on " << n;
        }
        // A window's cursor covers its client area, where the drawing is.
        for (int n : {0, 2}) {
            auto* form = qobject_cast<FormWindow*>(r.widget(n));
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->cursor().shape(), c.shape) << s << " on " << n;
            EXPECT_EQ(form->client()->cursor().shape(), c.shape) << s << " on " << n;
        }
    }
    // CURSOR_DEFAULT gives the control its own cursor back: a line edit's is the I-beam.
    GuiRun r;
    r.run("EDIT 1\nCURSOR_CROSS 1\nCURSOR_DEFAULT 1\nCURSOR_HOURGLASS 0\nCURSOR_DEFAULT 0\n"
          "MEMO 2\nCURSOR_HIDE 2\nCURSOR_DEFAULT 2");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_EQ(r.widget(1)->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(r.widgetAs<QPlainTextEdit>(2)->viewport()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(r.widget(2)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(r.widget(0)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(r.state().formWindowOf(0)->client()->testAttribute(Qt::WA_SetCursor));
    // The next run starts with the default cursor on FORM0.
    r.run("CURSOR_CROSS 0\nEND");
    r.run("END");
    EXPECT_EQ(r.widget(0)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(r.state().formWindowOf(0)->client()->testAttribute(Qt::WA_SetCursor));
}

// The tooltip the user sees when resting the mouse over `w`, "" for none.
QString shownHint(QWidget* w)
{
    // A tip hides only after a while: start from a marker that no hint replaces
    // when none is shown.
    const QString none = QStringLiteral("<no hint>");
    QToolTip::showText(w->mapToGlobal(QPoint(5, 5)), none, w);
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &help);
    const QString shown = QToolTip::text();
    return shown == none ? QString() : shown;
}

TEST(ObjectCommands, HintsAreTooltipsShownOrHidden)
{
    GuiRun r;
    r.run("BUTTON 1\nHINT 1,\"Press\"\nBUTTON 2\nHINT 2,\"Other\"\nHINT_HIDE 2\nHINT 0,\"caf\"+CHR$(233)\nBUTTON 4\n"
          "FORM 3\nHINT 3,\"Window\"\nHINT_HIDE 3\nCOMMAND_TARGET_IS 3\nBUTTON 5\nBUTTON 6\nHINT 6,\"Six\"\n"
          "COMMAND_TARGET_IS 0\nBUTTON 7\nHINT_HIDE 7\nHINT 7,\"Back\"\nEND");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    const std::pair<int, const char*> cases[] = {
        {1, "Press"},
        {2, ""},        // hidden
        {4, "caf\xe9"}, // no hint of its own: its window's
        {0, "caf\xe9"},
        {3, ""},        // hidden, and so are the hints of its controls without one
        {5, ""},
        {6, "Six"},
        {7, "Back"},    // shown again by HINT
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(shownHint(r.widget(n)), QString::fromLatin1(expected)) << n;
    // FORM0 starts every run without a hint, and hints not hidden.
    r.run("HINT_HIDE 0\nBUTTON 1\nHINT 1,\"x\"\nEND");
    r.run("BUTTON 1\nEND");
    EXPECT_EQ(shownHint(r.widget(0)), "");
    EXPECT_EQ(r.widget(0)->toolTip(), "");
    r.run("ALPHA 1\nHINT 0,\"Main\"\nEND");
    EXPECT_EQ(shownHint(r.widget(1)), "Main");
}

TEST(ObjectCommands, WindowsComeToTheFrontAndStayWhenSentBack)
{
    GuiRun r;
    r.run("FORM 1\nFORM 2\nTO_FOREGROUND 1\nEND");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    QWidget* first = r.widget(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_EQ(QApplication::activeWindow(), first);
    r.run("FORM 1\nFORM 2\nTO_FOREGROUND 2\nTO_BACKGROUND 1\nEND");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    ASSERT_TRUE(QTest::qWaitForWindowActive(r.widget(2)));
    EXPECT_EQ(QApplication::activeWindow(), r.widget(2));
    EXPECT_TRUE(r.widget(1)->isVisible());
}

TEST(ObjectCommands, BordersKeepTheWindowItsPlaceAndControls)
{
    struct BorderCase {
        const char* statement;
        Qt::WindowType type;
        bool frameless;
    };
    const BorderCase cases[] = {
        {"BORDER_SMALL", Qt::Tool, false},
        {"BORDER_HIDE", Qt::Window, true},
        {"BORDER_NORMAL", Qt::Window, false},
    };
    for (const BorderCase& c : cases) {
        const std::string s = c.statement;
        GuiRun r;
        r.run("FORM 1\nLEFT 1,30\nTOP 1,40\nWIDTH 1,300\nHEIGHT 1,200\nCOMMAND_TARGET_IS 1\nBUTTON 2\n"
              "COMMAND_TARGET_IS 0\nFORM 3\nHIDE 3\n" + s + " 1\n" + s + " 3\n" + s + " 0\n"
              "PRINT LEFT(1);\" \";TOP(1);\" \";WIDTH(1);\" \";HEIGHT(1);\" \";SHOW(1);\" \";SHOW(3)");
        ASSERT_TRUE(r.errors.empty()) << s << ": " << r.errors[0];
        EXPECT_EQ(r.printed, "30 40 300 200 1 0\n") << s;
        for (int n : {0, 1, 3}) {
            QWidget* w = r.widget(n);
            EXPECT_EQ(w->windowType(), c.type) << s << " on " << n;
            EXPECT_EQ(w->windowFlags().testFlag(Qt::FramelessWindowHint), c.frameless) << s << " on " << n;
            EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << s << " on " << n;
        }
        EXPECT_EQ(r.widget(2)->parentWidget(), r.state().formWindowOf(1)->client()) << s;
        EXPECT_TRUE(r.widget(2)->isVisible()) << s;
        // The next run gives FORM0 its normal border back.
        r.run("END");
        EXPECT_EQ(r.widget(0)->windowType(), Qt::Window) << s;
        EXPECT_FALSE(r.widget(0)->windowFlags().testFlag(Qt::FramelessWindowHint)) << s;
    }
}

TEST(ObjectCommands, SecretEditShowsStarsAndKeepsItsText)
{
    GuiRun r;
    r.run("EDIT 1\nTEXT 1,\"pass\"\nSECRET_ON 1\nPRINT TEXT$(1)");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    auto* edit = r.widgetAs<QLineEdit>(1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(r.printed, "pass\n");
    EXPECT_EQ(edit->displayText(), "****");
    // What the user types is hidden as well, and read back as typed (a new
    // text shows its start: the user goes to its end first).
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "xy");
    EXPECT_EQ(edit->displayText(), "******");
    EXPECT_EQ(r.text("TEXT$(1)"), "passxy");
    r.run("EDIT 1\nTEXT 1,\"pass\"\nSECRET_ON 1\nSECRET_OFF 1");
    EXPECT_EQ(r.widgetAs<QLineEdit>(1)->displayText(), "pass");
    // The hidden edit keeps the colour the program gave it, set before or after.
    for (const char* order : {"COLOR 1,255,0,0\nSECRET_ON 1", "SECRET_ON 1\nCOLOR 1,255,0,0"}) {
        r.run(std::string("EDIT 1\n") + order + "\nEND");
        ASSERT_TRUE(r.errors.empty()) << r.errors[0];
        const QImage shot = r.widget(1)->grab().toImage();
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(255, 0, 0)) << order;
    }
}

TEST(ObjectCommands, ScrollBarsOfMemosAndGrids)
{
    struct BarCase {
        const char* statement;
        bool horizontal, vertical;
    };
    const BarCase cases[] = {
        {"BAR_NONE", false, false},
        {"BAR_HORIZONTAL", true, false},
        {"BAR_VERTICAL", false, true},
        {"BAR_BOTH", true, true},
    };
    for (const BarCase& c : cases) {
        const std::string s = c.statement;
        GuiRun r;
        // A line longer than the memo, and a grid larger than its control.
        r.run("MEMO 1\nITEM_ADD 1,\"" + std::string(200, 'w') + "\"\nGRID 2\nGRID_ROW 2,50\nGRID_COLUMN 2,50\n"
              "BAR_BOTH 1\nBAR_NONE 2\n" + s + " 1\n" + s + " 2\nEND");
        ASSERT_TRUE(r.errors.empty()) << s << ": " << r.errors[0];
        auto* memo = r.widgetAs<QPlainTextEdit>(1);
        auto* grid = r.widgetAs<GridWidget>(2);
        ASSERT_TRUE(memo && grid);
        r.settle(0);
        for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(memo), static_cast<QAbstractScrollArea*>(grid)}) {
            EXPECT_EQ(area->horizontalScrollBar()->isVisibleTo(area), c.horizontal) << s;
            EXPECT_EQ(area->verticalScrollBar()->isVisibleTo(area), c.vertical) << s;
        }
        // A memo scrolls sideways instead of wrapping when it has the bar for it.
        EXPECT_EQ(memo->lineWrapMode(), c.horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth) << s;
        EXPECT_EQ(memo->horizontalScrollBar()->maximum() > 0, c.horizontal) << s;
    }
    // A grid that fits shows no bars, even when they are allowed.
    GuiRun r;
    r.run("GRID 1\nGRID_ROW 1,2\nGRID_COLUMN 1,2\nBAR_BOTH 1\nEND");
    r.settle(0);
    auto* grid = r.widgetAs<GridWidget>(1);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisibleTo(grid));
    EXPECT_FALSE(grid->verticalScrollBar()->isVisibleTo(grid));
}

TEST(ObjectCommands, FileFiltersInQtForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Text|*.txt|All|*.*", "Text (*.txt);;All (*.*)"},
        {"Pictures|*.bmp;*.jpg", "Pictures (*.bmp *.jpg)"},
        {" Text | *.txt ; *.log ", "Text (*.txt *.log)"},
        {"Text files (*.txt)|*.txt", "Text files (*.txt)"},
        {"Old (*.doc)|*.txt", "Old (*.doc) (*.txt)"},
        {"|*.c", "*.c (*.c)"},
        {"Text|", ""},
        {"A|*.a|B", "A (*.a)"},
        {"", ""},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(qtFileFilter(QString::fromLatin1(filter)), QString::fromLatin1(expected)) << filter;
}

TEST(ObjectCommands, FileDialogsFollowFilterAndDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString();
    GuiRun r;
    r.run("OPEN_DIALOG 1\nFILTER 1,\"Text|*.txt|All|*.*\"\nDIR_DIALOG 1,\"" + path + "\"\nSAVE_DIALOG 2\n"
          "PRINT FILE_NAME$(1)\nPRINT FILE_NAME$(2)");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    // Headless, no one can answer the dialog: it counts as cancelled.
    EXPECT_EQ(r.printed, "_\n_\n");

    QFileDialog open;
    setUpFileDialog(open, *r.state().objects.find(1));
    EXPECT_EQ(open.nameFilters(), QStringList({"Text (*.txt)", "All (*.*)"}));
    EXPECT_EQ(open.directory().absolutePath(), dir.path());
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);

    QFileDialog save;
    setUpFileDialog(save, *r.state().objects.find(2));
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(save.directory().absolutePath(), QDir::currentPath());

    expectCases({
        {"file name of a button", "BUTTON 1\nPRINT FILE_NAME$(1)", "", 52},
        {"file name of nothing", "PRINT FILE_NAME$(7)", "", 52},
        {"dialogs are not placed", "OPEN_DIALOG 1\nLEFT 1,0", "", 50},
        {"dialogs are not shown", "SAVE_DIALOG 1\nSHOW 1", "", 50},
        {"dialogs have no parent", "FORM 2\nOPEN_DIALOG 1\nPARENT 1,2", "", 50},
    });
}

TEST(ObjectCommands, SoundAndMovieObjects)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString clip = dir.filePath("clip.wav");
    {
        QFile f(clip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    GuiRun r;
    r.run("SOUND 1\nMOVIE 2\nFILE_LOAD 1,\"" + clip.toStdString() + "\"\nFILE_LOAD 2,\"" + clip.toStdString() +
          "\"\nPRINT LEFT(2);\" \";TOP(2);\" \";WIDTH(2);\" \";HEIGHT(2)");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_EQ(r.printed, "0 0 100 80\n");
    // The sound player is hidden: no widget, a player with its audio output.
    EXPECT_EQ(r.widget(1), nullptr);
    auto* sound = qobject_cast<QMediaPlayer*>(r.state().objects.find(1)->element.data());
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->audioOutput(), nullptr);
    EXPECT_EQ(sound->source(), QUrl::fromLocalFile(clip));
    // The movie is a video widget showing its player's clip.
    auto* video = r.widgetAs<QVideoWidget>(2);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->parentWidget(), r.state().formWindowOf(0)->client());
    auto* movie = qobject_cast<QMediaPlayer*>(r.state().objects.find(2)->element.data());
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->videoOutput(), video);
    EXPECT_EQ(movie->source(), QUrl::fromLocalFile(clip));

    expectCases({
        {"missing sound file", "SOUND 1\nFILE_LOAD 1,\"/nonexistent/zx.wav\"", "", 99},
        {"missing clip", "MOVIE 1\nFILE_LOAD 1,\"/nonexistent/zx.avi\"", "", 99},
        {"sound file name expression", "SOUND 1\nFILE_LOAD 1,\"a\"-\"b\"", "", 52},
        {"sounds are not placed", "SOUND 1\nLEFT 1,5", "", 50},
        {"sounds are not saved", "SOUND 1\nFILE_SAVE 1,\"x\"", "", 50},
        {"sound into form0", "SOUND 1\nPARENT 1,0", "", 89},
        {"sound into a container", "SOUND 1\nCONTAINER 2\nPARENT 1,2", "", 89},
        {"sound goes with its form", "FORM 2\nSOUND 1\nPARENT 1,2\nDELETE 2\nPRINT NUMBER_OBJECTS", "0\n", 0},
        {"movie into a container", "MOVIE 1\nCONTAINER 2\nPARENT 1,2\nDELETE 2\nPRINT NUMBER_OBJECTS", "0\n", 0},
        {"movie colour", "MOVIE 1\nCOLOR 1,1,2,3", "", 0},
        {"movie has no font", "MOVIE 1\nFONT_BOLD 1", "", 50},
    });
}

}  // namespace
}  // namespace zx::test
