#pragma once
// The table of program objects: one record per object number in use, the Qt
// element behind it, and the map from elements back to numbers. Numbers are
// kept in an ordered map, so a program may name object 1000000 without the
// table holding a million records.
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <map>
#include <unordered_map>

#include "gui/ObjectKinds.h"

namespace zx {

struct ObjectRecord {
    Kind kind = Kind::None;
    int number = 0;        // the object's own number while it exists
    int parentObject = 0;  // form, container, menu or item holding it; -1 when detached
    int onClickLine = -1, onCloseLine = -1, onChangeLine = -1;
    int onTimerLine = -1, onKeyUpLine = -1, onKeyDownLine = -1;
    int clicked = 0;
    int mouseX = 0, mouseY = 0;
    int rightUp = 0, rightDown = 0, leftUp = 0, leftDown = 0;
    int rightUpX = 0, rightUpY = 0, rightDownX = 0, rightDownY = 0;
    int leftUpX = 0, leftUpY = 0, leftDownX = 0, leftDownY = 0;
    bool keysAttached = false;  // ON_KEY_UP or ON_KEY_DOWN was given once

    // Handler fields -1, click and positions 0; the four button flags stay.
    void clearForUse()
    {
        onClickLine = onCloseLine = onChangeLine = onTimerLine = onKeyUpLine = onKeyDownLine = -1;
        clicked = mouseX = mouseY = 0;
        rightUpX = rightUpY = rightDownX = rightDownY = leftUpX = leftUpY = leftDownX = leftDownY = 0;
        keysAttached = false;
    }
};

struct GuiObject {
    ObjectRecord rec;
    QPointer<QWidget> widget;   // the placed control or window (FORM: its window)
    QPointer<QObject> element;  // the element that is not a widget: menu bar, action, timer, player
    QPointer<QWidget> menu;     // SUB_MENU: its drop-down menu, once it holds items
    QStringList strings;        // DLIST
    QImage image;               // IMAGE
    QString filter, directory;  // OPEN_DIALOG, SAVE_DIALOG
    bool sorted = false;        // COMBO, LIST, DLIST keep their items sorted
    bool fullSpace = false;     // FULL_SPACE: follows the parent's client area
};

class ObjectTable {
public:
    static constexpr int kStartHighest = 35;

    int highest = kStartHighest;  // highest object number in use or reserved
    int count = 0;                // existing objects other than FORM0

    GuiObject& form0() { return form0_; }
    // The existing object n (FORM0 for 0), or nullptr.
    GuiObject* find(int n)
    {
        if (n == 0) return &form0_;
        auto it = objects_.find(n);
        return it != objects_.end() && it->second.rec.number == n ? &it->second : nullptr;
    }
    // The record of n, made free when it did not exist.
    GuiObject& slot(int n) { return n == 0 ? form0_ : objects_[n]; }
    // Numbers of the existing objects other than FORM0, in rising order.
    std::vector<int> existingNumbers() const
    {
        std::vector<int> out;
        for (const auto& [n, o] : objects_)
            if (o.rec.number == n) out.push_back(n);
        return out;
    }
    // Frees every record except the button flags of 0 and 1.
    void clearRecords()
    {
        ObjectRecord keep1;
        if (auto it = objects_.find(1); it != objects_.end()) keep1 = it->second.rec;
        objects_.clear();
        ObjectRecord& r1 = objects_[1].rec;
        r1.rightUp = keep1.rightUp, r1.rightDown = keep1.rightDown;
        r1.leftUp = keep1.leftUp, r1.leftDown = keep1.leftDown;
        form0_.rec.clearForUse();
        elements_.clear();
    }

    // The element-to-number map used by the notifications.
    void bind(const QObject* element, int n) { if (element) elements_[element] = n; }
    void unbind(const QObject* element) { elements_.erase(element); }
    // -1 when the element belongs to no object.
    int numberOf(const QObject* element) const
    {
        auto it = elements_.find(element);
        return it == elements_.end() ? -1 : it->second;
    }

private:
    GuiObject form0_;
    std::map<int, GuiObject> objects_;
    std::unordered_map<const QObject*, int> elements_;
};

}  // namespace zx
