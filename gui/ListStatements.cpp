// ITEM_ADD, ITEM_INSERT, ITEM_DELETE, CLEAR, SORT, SORT_ON, SORT_OFF,
// FONT_NAMES_ADD and FONT_NAMES_LOAD on the list objects.
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>

#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ListAccess.h"
#include "gui/ObjectArgs.h"

namespace zx {

namespace {

// Sorting applies to every list kind except the memo, so the SORT statements report the wrong-kind
// error for a memo.
const KindSet kSortable = kinds::Lists - KindSet{Kind::Memo};

// ITEM_ADD: the object number comes from slot 0 and the text from slot 1. Both arguments are
// checked before the object is looked up, so a bad text on a missing object reports the text
// error.
void itemAdd(Runtime& rt, LineInfo& line)
{
    int n;
    std::string text;
    if (!objectNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, text)) return;
    // On a sorted list, addListItem puts the text at its sorted place instead of at the end.
    if (GuiObject* o = acceptedObject(rt, n, kinds::Lists)) addListItem(*o, fromLatin1(text));
}

// ITEM_INSERT: the object number, a 1-based position and the text.
void itemInsert(Runtime& rt, LineInfo& line)
{
    int n, index;
    std::string text;
    if (!objectNumberArg(rt, line, 0, n) || !roundedArg(rt, line, 1, index) || !textArgument(rt, line, 2, text)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::Lists);
    // acceptedObject has already reported a missing object or a wrong kind.
    if (!o) return;
    // Item `index` counts from 1; one past the last appends.
    if (index < 1 || !insertListItem(*o, index - 1, fromLatin1(text))) rt.reportError(errors::ArrayIndexOutOfRange);
}

// ITEM_DELETE: valid positions run from 1 to the count. With 3 items, position 3 removes index 2,
// and position 4 reports ArrayIndexOutOfRange.
void itemDelete(Runtime& rt, LineInfo& line)
{
    int n, index;
    if (!objectNumberArg(rt, line, 0, n) || !roundedArg(rt, line, 1, index)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::Lists);
    if (o && (index < 1 || !removeListItem(*o, index - 1))) rt.reportError(errors::ArrayIndexOutOfRange);
}

void clearStatement(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    // Setting an empty item list clears the list of any kind.
    if (GuiObject* o = acceptedObject(rt, n, kinds::Lists)) setListItems(*o, {});
}

// SORT, SORT_ON and SORT_OFF share one body and are chosen by the template argument.
enum class Sorting { Once, On, Off };

template <Sorting S>
void sortStatement(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kSortable);
    if (!o) return;
    // The flag is set before the items are rewritten, because setListItems sorts only when the
    // list is marked sorted. SORT_OFF only clears the flag, so the current order stays.
    o->sorted = S != Sorting::Off;
    // The list's own items are written back to it, and setListItems sorts them.
    if (S != Sorting::Off) setListItems(*o, listItems(*o));
    // SORT sorts once: later items are appended at the end again.
    if (S == Sorting::Once) o->sorted = false;
}

template <bool Replace>
void fontNames(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::Lists);
    if (!o) return;
    // FONT_NAMES_LOAD starts from an empty list, while FONT_NAMES_ADD keeps the current items and
    // appends the font families after them. On a sorted list setListItems then sorts the whole
    // result.
    QStringList items = Replace ? QStringList() : listItems(*o);
    items += QFontDatabase::families();
    setListItems(*o, items);
}

}  // namespace

void registerListStatements(StatementTable& t)
{
    t.add(Stmt::K_ITEM_ADD, itemAdd);
    t.add(Stmt::K_ITEM_INSERT, itemInsert);
    t.add(Stmt::K_ITEM_DELETE, itemDelete);
    t.add(Stmt::K_CLEAR, clearStatement);
    t.add(Stmt::K_SORT, sortStatement<Sorting::Once>);
    t.add(Stmt::K_SORT_ON, sortStatement<Sorting::On>);
    t.add(Stmt::K_SORT_OFF, sortStatement<Sorting::Off>);
    t.add(Stmt::K_FONT_NAMES_ADD, fontNames<false>);
    t.add(Stmt::K_FONT_NAMES_LOAD, fontNames<true>);
}

}  // namespace zx
