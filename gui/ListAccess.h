#pragma once
// The items of the list objects, whatever their widget: the lines of a MEMO,
// the items of a COMBO or LIST, the strings of a DLIST. Indexes from 0.
#include <QString>
#include <QStringList>

#include "gui/ObjectTable.h"

namespace zx {

QStringList listItems(const GuiObject& o);
int listCount(const GuiObject& o);
// Replaces every item (kept sorted when the list is sorted).
void setListItems(GuiObject& o, const QStringList& items);
// Appends, or inserts at the sorted place when the list keeps its items sorted.
void addListItem(GuiObject& o, const QString& text);
// False when `index` is outside 0..count (insert) or 0..count-1 (the others).
bool insertListItem(GuiObject& o, int index, const QString& text);
bool removeListItem(GuiObject& o, int index);
bool listItem(const GuiObject& o, int index, QString& out);
// The order of sorted lists: letters compared without regard to case.
void sortItems(QStringList& items);

}  // namespace zx
