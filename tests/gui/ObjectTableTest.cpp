// Creation, refusal and deletion rules of the object table, and the object
// commands' checks, on real widgets.
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/FormWindow.h"
#include "gui/GridWidget.h"

namespace zx::test {
namespace {

// Each case gives a name, a program, the text it must print and the error number it must end on,
// with 0 where the program must finish without error.
TEST(ObjectTable, CreationAndDeletionRules)
{
    // Zero and negative numbers end with 47, like a number above the highest one created. After
    // BUTTON 1000, the unused 999 ends with 51 instead, as other lookups of an absent object do. A
    // refused delete of a print target changes nothing: after the trap the memo still counts as 1.
    // Deleting main menu 1 removes its direct items 2 and 3 but not 4, which sat under 2, so the
    // count is 1. Deleting item 2 likewise leaves 3 in the table and still usable.
    expectCases({
        {"button 0", "BUTTON 0", "", 47},
        {"negative", "BUTTON -1", "", 47},
        {"not a number", "BUTTON \"x\"", "", 46},
        {"already defined", "BUTTON 1\nEDIT 1", "", 62},
        {"count", "BUTTON 1\nEDIT 2\nPRINT NUMBER_OBJECTS", "2\n", 0},
        {"delete form0", "DELETE 0", "", 84},
        {"parent to form0", "BUTTON 5\nPARENT 5,0", "", 89},
        {"parent itself", "CONTAINER 5\nPARENT 5,5", "", 88},
        {"parent form refused", "FORM 5\nFORM 6\nPARENT 5,6", "", 50},
        {"parent button into list", "BUTTON 5\nLIST 6\nPARENT 5,6", "", 89},
        {"parent into container", "BUTTON 5\nCONTAINER 6\nPARENT 5,6\nDELETE 6\nPRINT NUMBER_OBJECTS", "0\n", 0},
        {"container into its child", "CONTAINER 5\nCONTAINER 6\nPARENT 6,5\nPARENT 5,6", "", 89},
        {"timer parent does nothing", "TIMER 5\nFORM 6\nPARENT 5,6\nPRINT NUMBER_OBJECTS", "2\n", 0},
        {"high number raises the table", "BUTTON 1000\nDELETE 999", "", 51},
        {"above the highest", "BUTTON 1000\nDELETE 1001", "", 47},
        {"a million", "BUTTON 1000000\nPRINT NUMBER_OBJECTS\nDELETE 1000000\nPRINT NUMBER_OBJECTS", "1\n0\n", 0},
        {"delete form deletes its controls",
         "FORM 3\nCOMMAND_TARGET_IS 3\nBUTTON 4\nEDIT 5\nCOMMAND_TARGET_IS 0\nDELETE 3\nPRINT NUMBER_OBJECTS", "0\n", 0},
        {"command target", "FORM 3\nCOMMAND_TARGET_IS 3\nDELETE 3", "", 86},
        {"command target must be a form", "BUTTON 3\nCOMMAND_TARGET_IS 3", "", 50},
        {"print target", "MEMO 3\nPRINT_TARGET_IS 3\nDELETE 3\nPRINT COUNT(3)", "", 87},
        {"print target inside a deleted form",
         "FORM 3\nCOMMAND_TARGET_IS 3\nEDIT 4\nCOMMAND_TARGET_IS 0\nPRINT_TARGET_IS 4\nDELETE 3", "", 87},
        {"input source", "EDIT 3\nINPUT_SOURCE_IS 3\nDELETE 3", "", 87},
        {"trapped refusal changes nothing",
         "LABEL E\nON_ERROR_GOTO E\nMEMO 3\nPRINT_TARGET_IS 3\nDELETE 3\nEND\nE:\nPRINT_TARGET_IS 0\nPRINT NUMBER_OBJECTS",
         "1\n", 0},
        {"menu deletes its items",
         "MAIN_MENU 1\nSUB_MENU 2\nSUB_MENU 3\nSUB_MENU 4\nPARENT 2,1\nPARENT 3,1\nPARENT 4,2\nDELETE 1\n"
         "PRINT NUMBER_OBJECTS", "1\n", 0},
        {"item leaves sub-items detached",
         "MAIN_MENU 1\nSUB_MENU 2\nSUB_MENU 3\nPARENT 2,1\nPARENT 3,2\nDELETE 2\nPRINT NUMBER_OBJECTS\nCAPTION 3,\"x\"\nPRINT CAPTION$(3)",
         "2\nx\n", 0},
        {"menu item under a button", "SUB_MENU 2\nBUTTON 3\nPARENT 2,3", "", 89},
    });
}

// The cases fix the order of checks. A range check comes before existence: WIDTH 5,0 with no
// object 5 gives the range error 72, and TIMER_INTERVAL 7,0 gives 79. Existence comes before kind:
// TEXT 5 gives 51, not 50. WIDTH accepts 2000 but refuses 0 and 2001.
TEST(ObjectTable, CommandsCheckTheirArguments)
{
    // Object functions on a missing or wrong object end with 29, where commands give 50. Form 0
    // takes a caption and an ON_CLOSE handler but refuses TEXT, ON_CHANGE and ON_TIMER.
    // SELECT_TEXT 1,2,3 on "abcdef" takes three characters from the second, "bcd", and leaves the
    // text intact. The default sizes are checked too: a button is 25 high, a grid is 320 by 120,
    // and a vertical track bar is 45 wide. A FULL_SPACE edit follows form 0 when it is later
    // resized to 300 by 200.
    expectCases({
        {"width 0", "BUTTON 1\nWIDTH 1,0", "", 72},
        {"width 2001", "BUTTON 1\nWIDTH 1,2001", "", 72},
        {"width 2000", "BUTTON 1\nWIDTH 1,2000\nPRINT WIDTH(1)", "2000\n", 0},
        {"range before existence", "WIDTH 5,0", "", 72},
        {"existence before kind", "TEXT 5,\"x\"", "", 51},
        {"text of a memo", "MEMO 1\nTEXT 1,\"x\"", "", 50},
        {"text of form0", "TEXT 0,\"x\"", "", 50},
        {"memo lines", "MEMO 1\nITEM_ADD 1,\"a\"\nITEM_ADD 1,\"b\"\nPRINT COUNT(1)\nPRINT ITEM_READ$(1,2)", "2\nb\n", 0},
        {"caption of form0", "CAPTION 0,\"Main\"\nPRINT CAPTION$(0)", "Main\n", 0},
        {"caption of an edit", "EDIT 1\nCAPTION 1,\"x\"", "", 50},
        {"colour range", "EDIT 1\nCOLOR 1,0,256,0", "", 75},
        {"colour of a button", "BUTTON 1\nCOLOR 1,0,0,0", "", 50},
        {"font size 31", "FONT_SIZE 0,31", "", 73},
        {"font of a timer bar", "TRACK_BAR 1\nFONT_BOLD 1", "", 50},
        {"select text zero", "EDIT 1\nSELECT_TEXT 1,0,1", "", 79},
        {"caret negative", "EDIT 1\nCARET_POSITION 1,-1", "", 125},
        {"select and read",
         "EDIT 1\nTEXT 1,\"abcdef\"\nSELECT_TEXT 1,2,3\nPRINT SELECT_READ$(1)\nPRINT TEXT$(1)", "bcd\nabcdef\n", 0},
        {"show and hide", "BUTTON 1\nHIDE 1\nPRINT SHOW(1)\nSHOW 1\nPRINT SHOW(1)\nPRINT HIDE(1)", "0\n1\n0\n", 0},
        {"active", "BUTTON 1\nINACTIVE 1\nPRINT ACTIVE(1)\nPRINT INACTIVE(1)", "0\n1\n", 0},
        {"show of a timer", "TIMER 1\nSHOW 1", "", 50},
        {"checked", "CHECK 1\nMARK_ON 1\nPRINT CHECKED(1)\nMARK_OFF 1\nPRINT CHECKED(1)", "1\n0\n", 0},
        {"checked of a button", "BUTTON 1\nPRINT CHECKED(1)", "", 29},
        {"geometry", "BUTTON 1\nLEFT 1,10\nTOP 1,20\nPRINT LEFT(1)\nPRINT TOP(1)\nPRINT HEIGHT(1)", "10\n20\n25\n", 0},
        {"default geometry", "GRID 1\nPRINT WIDTH(1)\nPRINT HEIGHT(1)", "320\n120\n", 0},
        {"bars", "TRACK_BAR 1\nMAX 1,50\nPOSITION 1,30\nPRINT POSITION(1)\nVERTICAL 1\nPRINT WIDTH(1)", "30\n45\n", 0},
        {"full space follows the window", "EDIT 1\nFULL_SPACE 1\nWIDTH 0,300\nHEIGHT 0,200\nPRINT WIDTH(1)\nPRINT HEIGHT(1)",
         "300\n200\n", 0},
        {"spin", "SPIN 1\nPOSITION 1,7\nPRINT POSITION(1)", "7\n", 0},
        {"timer interval 0", "TIMER 1\nTIMER_INTERVAL 1,0", "", 79},
        {"timer interval before existence", "TIMER_INTERVAL 7,0", "", 79},
        {"timer of a button", "BUTTON 1\nTIMER_ON 1", "", 50},
        {"no label", "BUTTON 1\nON_CLICK 1,NOWHERE", "", 56},
        {"change on form0", "LABEL L\nON_CHANGE 0,L\nEND\nL:\nRETURN", "", 50},
        {"close on form0", "LABEL L\nON_CLOSE 0,L\nEND\nL:\nRETURN", "", 0},
        {"timer handler on form0", "LABEL L\nON_TIMER 0,L\nEND\nL:\nRETURN", "", 50},
        {"object function out of range", "PRINT WIDTH(99)", "", 29},
        {"handle of a label", "ALPHA 1\nPRINT HANDLE(1)", "", 29},
    });
}

// SORT orders the items once and ignores case, so "b","C","a" become a,b,C, and a later "0" is
// appended last. SORT_ON keeps inserts ordered until SORT_OFF, after which "a" lands after "b".
// Items count from 1, so item 0 and position 2 in an empty list are refused. With nothing
// selected, ITEM_INDEX prints 0 but ITEM_INDEX$ fails with 52.
TEST(ObjectTable, ListsAndGrids)
{
    // FONT_NAMES_LOAD is checked through SGN of the count, so the case passes whatever fonts are
    // installed. A new grid accepts cells 1..5 each way. GRID_ROW 1,10 makes row 10 writable.
    // Reading outside the grid gives an empty string, but writing there is refused. GRID_ROW_FIXED
    // refuses both 0 and 5 on a five-row grid.
    expectCases({
        {"sort once", "LIST 1\nITEM_ADD 1,\"b\"\nITEM_ADD 1,\"C\"\nITEM_ADD 1,\"a\"\nSORT 1\nITEM_ADD 1,\"0\"\n"
                      "PRINT ITEM_READ$(1,1)+ITEM_READ$(1,2)+ITEM_READ$(1,3)+ITEM_READ$(1,4)", "abC0\n", 0},
        {"sort on", "COMBO 1\nSORT_ON 1\nITEM_ADD 1,\"b\"\nITEM_ADD 1,\"a\"\nITEM_ADD 1,\"c\"\n"
                    "PRINT ITEM_READ$(1,1)+ITEM_READ$(1,2)+ITEM_READ$(1,3)", "abc\n", 0},
        {"sort off", "DLIST 1\nSORT_ON 1\nITEM_ADD 1,\"b\"\nSORT_OFF 1\nITEM_ADD 1,\"a\"\n"
                     "PRINT ITEM_READ$(1,1)+ITEM_READ$(1,2)", "ba\n", 0},
        {"sort memo refused", "MEMO 1\nSORT 1", "", 50},
        {"insert first", "LIST 1\nITEM_ADD 1,\"b\"\nITEM_INSERT 1,1,\"a\"\nPRINT ITEM_READ$(1,1)", "a\n", 0},
        {"insert past the end", "LIST 1\nITEM_INSERT 1,2,\"a\"", "", 30},
        {"delete outside", "LIST 1\nITEM_DELETE 1,1", "", 30},
        {"delete", "DLIST 1\nITEM_ADD 1,\"a\"\nITEM_ADD 1,\"b\"\nITEM_DELETE 1,1\nPRINT COUNT(1)\nPRINT ITEM_READ$(1,1)", "1\nb\n", 0},
        {"read outside", "LIST 1\nPRINT ITEM_READ$(1,1)", "", 52},
        {"read item 0", "LIST 1\nPRINT ITEM_READ$(1,0)", "", 52},
        {"index with nothing selected", "LIST 1\nITEM_ADD 1,\"a\"\nPRINT ITEM_INDEX(1)\nPRINT ITEM_INDEX$(1)", "0\n", 52},
        {"clear", "COMBO 1\nITEM_ADD 1,\"a\"\nCLEAR 1\nPRINT COUNT(1)", "0\n", 0},
        {"items of a button", "BUTTON 1\nITEM_ADD 1,\"a\"", "", 50},
        {"font names", "DLIST 1\nFONT_NAMES_LOAD 1\nPRINT SGN(COUNT(1))", "1\n", 0},
        {"grid cells", "GRID 1\nGRID_WRITE 1,1,1,\"h\"\nGRID_WRITE 1,5,5,\"x\"\nPRINT GRID_READ$(1,1,1)+GRID_READ$(1,5,5)", "hx\n", 0},
        {"grid cell outside", "GRID 1\nGRID_WRITE 1,6,1,\"x\"", "", 30},
        {"grid grows", "GRID 1\nGRID_ROW 1,10\nGRID_WRITE 1,10,2,\"x\"\nPRINT GRID_READ$(1,10,2)", "x\n", 0},
        {"grid fixed 0", "GRID 1\nGRID_ROW_FIXED 1,0", "", 79},
        {"grid fixed all rows", "GRID 1\nGRID_ROW_FIXED 1,5", "", 30},
        {"grid write checks the grid first", "GRID_WRITE 4,0,0,\"x\"", "", 51},
        {"grid read outside is empty", "GRID 1\nPRINT \"[\"+GRID_READ$(1,9,9)+\"]\"", "[]\n", 0},
        {"grid one row", "GRID 1\nGRID_ONE_ROW_HEIGHT 1,6,10", "", 30},
    });
}

// Checks the Qt widget behind each command: a form is a visible FormWindow, and its controls hang
// under client(). Its MAIN_MENU becomes the menu bar, with one action for the SUB_MENU parented to
// it.
TEST(ObjectTable, WidgetsAreTheNaturalQtOnes)
{
    GuiRun r;
    // COMMAND_TARGET_IS 3 places the button and both menus in form 3. Switching back to 0 puts
    // edit 7 in form 0.
    r.run("FORM 3\nCOMMAND_TARGET_IS 3\nBUTTON 4\nCAPTION 4,\"OK\"\nMAIN_MENU 5\nSUB_MENU 6\nPARENT 6,5\nCAPTION 6,\"File\"\n"
          "COMMAND_TARGET_IS 0\nEDIT 7\nTEXT 7,\"abc\"");
    // The streamed message reads errors[0] only when the assertion fails, that is, when errors is
    // not empty.
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    // qobject_cast yields null if object 3 is not a FormWindow, which the next assertion catches.
    auto* form = qobject_cast<FormWindow*>(r.widget(3));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    auto* button = r.widgetAs<QPushButton>(4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "OK");
    EXPECT_EQ(button->parentWidget(), form->client());
    ASSERT_NE(form->menuBar(), nullptr);
    ASSERT_EQ(form->menuBar()->actions().size(), 1);
    // The action text comes from CAPTION 6, given after sub-menu 6 was parented to main menu 5.
    EXPECT_EQ(form->menuBar()->actions()[0]->text(), "File");
    EXPECT_EQ(r.widgetAs<QLineEdit>(7)->text(), "abc");
    // A new run starts from an empty table.
    r.run("PRINT NUMBER_OBJECTS");
    // The same GuiRun is reused here, so this run's count alone shows that the earlier objects are
    // gone.
    EXPECT_EQ(r.printed, "0\n");
}

// Column sizing on shows the horizontal header with interactive sections. Row sizing on then off
// leaves the vertical header hidden and fixed, so off fully undoes on.
TEST(ObjectTable, GridSizingGivesTheUserBordersToDrag)
{
    GuiRun r;
    r.run("GRID 1\nGRID_COLUMN_SIZING_ON 1\nGRID_ROW_SIZING_ON 1\nGRID_ROW_SIZING_OFF 1\nEND");
    auto* grid = r.widgetAs<GridWidget>(1);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->horizontalHeader()->isHidden());
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

}  // namespace
}  // namespace zx::test
