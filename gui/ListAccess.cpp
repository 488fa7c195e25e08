/*
 * Gives one set of list operations over four object kinds: memo lines, combo items, list widget
 * items and the strings of a DList. Indexes are checked against listCount; an index out of range
 * or any other kind gives false or an empty result. With the sorted flag, setListItems sorts the
 * whole list and addListItem inserts at the sorted position; insertListItem inserts where it is
 * told.
 */
#include "gui/ListAccess.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

namespace zx {

namespace {

bool lessNoCase(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Ignoring case first, with a case-sensitive tie break: "apple" comes before "Banana", and
    // "Apple" before "apple", so only identical strings compare equal.
    return c != 0 ? c < 0 : a < b;
}

QStringList memoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    // Empty text means no lines rather than one empty line, matching listCount's 0 for an empty
    // document.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

}  // namespace

void sortItems(QStringList& items)
{
    std::stable_sort(items.begin(), items.end(), lessNoCase);
}

QStringList listItems(const GuiObject& o)
{
    switch (o.rec.kind) {
    case Kind::Memo: return memoLines(static_cast<const QPlainTextEdit*>(o.widget.data()));
    case Kind::Combo: {
        auto* combo = static_cast<const QComboBox*>(o.widget.data());
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }
    case Kind::List: {
        auto* list = static_cast<const QListWidget*>(o.widget.data());
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    case Kind::DList: return o.strings;
    default: return {};
    }
}

int listCount(const GuiObject& o)
{
    switch (o.rec.kind) {
    case Kind::Memo: {
        auto* memo = static_cast<const QPlainTextEdit*>(o.widget.data());
        // Each text block is a line, so a trailing newline counts as an empty last line.
        return memo->document()->isEmpty() ? 0 : memo->document()->blockCount();
    }
    case Kind::Combo: return static_cast<const QComboBox*>(o.widget.data())->count();
    case Kind::List: return static_cast<const QListWidget*>(o.widget.data())->count();
    case Kind::DList: return static_cast<int>(o.strings.size());
    default: return 0;
    }
}

void setListItems(GuiObject& o, const QStringList& given)
{
    QStringList items = given;
    if (o.sorted) sortItems(items);
    switch (o.rec.kind) {
    case Kind::Memo: static_cast<QPlainTextEdit*>(o.widget.data())->setPlainText(items.join(QLatin1Char('\n'))); break;
    case Kind::Combo: {
        auto* combo = static_cast<QComboBox*>(o.widget.data());
        // clear() would lose the edit text, so it is saved and restored around the refill.
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(items);
        combo->setEditText(text);
        break;
    }
    case Kind::List: {
        auto* list = static_cast<QListWidget*>(o.widget.data());
        list->clear();
        list->addItems(items);
        break;
    }
    case Kind::DList: o.strings = items; break;
    default: break;
    }
}

bool insertListItem(GuiObject& o, int index, const QString& text)
{
    // An index equal to the count appends at the end.
    if (index < 0 || index > listCount(o)) return false;
    switch (o.rec.kind) {
    case Kind::Memo: {
        // Memo lines are edited as a list and the whole text is written back.
        QStringList lines = listItems(o);
        lines.insert(index, text);
        static_cast<QPlainTextEdit*>(o.widget.data())->setPlainText(lines.join(QLatin1Char('\n')));
        break;
    }
    case Kind::Combo: static_cast<QComboBox*>(o.widget.data())->insertItem(index, text); break;
    case Kind::List: static_cast<QListWidget*>(o.widget.data())->insertItem(index, text); break;
    case Kind::DList: o.strings.insert(index, text); break;
    default: return false;
    }
    return true;
}

void addListItem(GuiObject& o, const QString& text)
{
    if (o.rec.kind == Kind::Memo) {
        // A memo always appends at its end, sorted or not.
        static_cast<QPlainTextEdit*>(o.widget.data())->appendPlainText(text);
        return;
    }
    int at = listCount(o);
    if (o.sorted) {
        const QStringList items = listItems(o);
        // upper_bound puts the new text after any equal ones; with items {"a", "c"}, "b" goes to
        // 1. The position is right only while the items are in order.
        at = static_cast<int>(std::upper_bound(items.begin(), items.end(), text, lessNoCase) - items.begin());
    }
    insertListItem(o, at, text);
}

bool removeListItem(GuiObject& o, int index)
{
    if (index < 0 || index >= listCount(o)) return false;
    switch (o.rec.kind) {
    case Kind::Memo: {
        QStringList lines = listItems(o);
        lines.removeAt(index);
        static_cast<QPlainTextEdit*>(o.widget.data())->setPlainText(lines.join(QLatin1Char('\n')));
        break;
    }
    case Kind::Combo: static_cast<QComboBox*>(o.widget.data())->removeItem(index); break;
    // takeItem only removes the item from the list, so it is deleted here.
    case Kind::List: delete static_cast<QListWidget*>(o.widget.data())->takeItem(index); break;
    case Kind::DList: o.strings.removeAt(index); break;
    default: return false;
    }
    return true;
}

bool listItem(const GuiObject& o, int index, QString& out)
{
    if (index < 0 || index >= listCount(o)) return false;
    switch (o.rec.kind) {
    // The block number is the line index.
    case Kind::Memo: out = static_cast<const QPlainTextEdit*>(o.widget.data())->document()->findBlockByNumber(index).text(); break;
    case Kind::Combo: out = static_cast<const QComboBox*>(o.widget.data())->itemText(index); break;
    case Kind::List: out = static_cast<const QListWidget*>(o.widget.data())->item(index)->text(); break;
    case Kind::DList: out = o.strings.at(index); break;
    default: return false;
    }
    return true;
}

}  // namespace zx
