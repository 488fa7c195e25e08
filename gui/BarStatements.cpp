// MIN, MAX, POSITION, VERTICAL, HORIZONTAL, the BAR_ scroll-bar statements,
// STRETCH_ON and STRETCH_OFF, and the dialog settings FILTER and DIR_DIALOG.
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"
#include "gui/SurfaceView.h"
#include "gui/sprites/SceneView.h"

namespace zx {

namespace {

// Selects the value a bar statement sets; barValue is compiled once for each of the three.
enum class BarSetting { Min, Max, Position };

// A track bar draws one tick mark per interval: at most about a hundred of
// them, whatever its range (one per step of a huge range would take minutes).
void spaceTicks(QSlider& slider)
{
    // The range is worked out in 64 bits because maximum minus minimum can overflow an int: a
    // maximum of 2147483647 and a minimum of -2147483648 give 4294967295.
    const int64_t range = int64_t{slider.maximum()} - slider.minimum();
    // The interval is the largest of 1, the page step and a hundredth of the range rounded up. A
    // range of 0 to 100000 gives (100000 + 99) / 100 = 1000, about a hundred ticks. An empty range
    // gives 99 / 100 = 0, so 1 or the page step wins.
    const int64_t interval = std::max<int64_t>({1, slider.pageStep(), (range + 99) / 100});
    // Narrowed back to the int that setTickInterval takes.
    slider.setTickInterval(static_cast<int>(std::min<int64_t>(interval, std::numeric_limits<int>::max())));
}

// Sets the minimum, maximum or position of any object whose widget is a slider, progress bar or
// spin box. The object number is argument 0 and the rounded value is argument 1. A widget of any
// other type is left as it was, with no error.
template <BarSetting V>
void barValue(Runtime& rt, LineInfo& line)
{
    int n, v;
    if (!objectNumberArg(rt, line, 0, n) || !roundedArg(rt, line, 1, v)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    if (!o) return;
    QWidget* w = o->widget;
    // QAbstractSlider covers both QSlider and QScrollBar, so one branch serves track bars and
    // scroll bars.
    if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        if (V == BarSetting::Min) slider->setMinimum(v);
        else if (V == BarSetting::Max) slider->setMaximum(v);
        else slider->setValue(v);
        // Ticks are spaced again only when the minimum or maximum moves, because the position does
        // not change the range.
        if (auto* track = qobject_cast<QSlider*>(w); track && V != BarSetting::Position) spaceTicks(*track);
    } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        if (V == BarSetting::Min) bar->setMinimum(v);
        else if (V == BarSetting::Max) bar->setMaximum(v);
        else bar->setValue(std::clamp(v, bar->minimum(), bar->maximum()));
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        if (V == BarSetting::Min) spin->setMinimum(v);
        else if (V == BarSetting::Max) spin->setMaximum(v);
        else spin->setValue(v);
    }
}

// Turns a slider or progress bar vertical or horizontal. Any Bars widget that is not a
// QAbstractSlider is handled as a QProgressBar.
template <Qt::Orientation O>
void orientation(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    if (!o || !kinds::Bars.has(o->rec.kind)) return;
    QWidget* w = o->widget;
    Qt::Orientation current;
    if (auto* slider = qobject_cast<QAbstractSlider*>(w)) current = slider->orientation();
    else current = static_cast<QProgressBar*>(w)->orientation();
    if (current == O) return;  // width and height change only with the orientation
    if (auto* slider = qobject_cast<QAbstractSlider*>(w)) slider->setOrientation(O);
    else static_cast<QProgressBar*>(w)->setOrientation(O);
    // Width and height are swapped so the bar keeps its length along the new direction: 200 by 20
    // becomes 20 by 200.
    w->resize(w->height(), w->width());
}

// Chooses which scroll bars a memo or grid shows; the two template flags are the horizontal and
// the vertical bar. Any other kind is accepted but left unchanged.
template <bool Horizontal, bool Vertical>
void scrollBars(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    if (!o || (o->rec.kind != Kind::Memo && o->rec.kind != Kind::Grid)) return;
    auto* area = static_cast<QAbstractScrollArea*>(o->widget.data());
    // A memo shows its bars at all times and, with a horizontal one, no
    // longer wraps its lines; a grid shows its bars when it overflows.
    const Qt::ScrollBarPolicy shown = o->rec.kind == Kind::Memo ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    // A bar that is not chosen is always off, whatever the kind.
    area->setHorizontalScrollBarPolicy(Horizontal ? shown : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Vertical ? shown : Qt::ScrollBarAlwaysOff);
    // Only a memo is a QPlainTextEdit, so a grid skips this. Without a horizontal bar, the memo
    // wraps at the widget's width.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(area))
        memo->setLineWrapMode(Horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

// Turns stretching on or off for a Picture or Scene2D view; other accepted kinds are left as they
// are.
template <bool On>
void stretch(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    if (o && o->rec.kind == Kind::Picture) static_cast<SurfaceView*>(o->widget.data())->setStretch(On);
    if (o && o->rec.kind == Kind::Scene2D) static_cast<SceneView*>(o->widget.data())->setStretch(On);
}

// Stores a dialog's filter (Filter true) or start directory (false), read from argument 1 as
// Latin-1 text. Objects that are not dialogs are ignored.
template <bool Filter>
void dialogSetting(Runtime& rt, LineInfo& line)
{
    int n;
    std::string text;
    if (!objectNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, text)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    if (!o || !kinds::Dialogs.has(o->rec.kind)) return;
    (Filter ? o->filter : o->directory) = fromLatin1(text);
}

}  // namespace

// Binds each statement keyword to its template instance.
void registerBarStatements(StatementTable& t)
{
    t.add(Stmt::K_MIN, barValue<BarSetting::Min>);
    t.add(Stmt::K_MAX, barValue<BarSetting::Max>);
    t.add(Stmt::K_POSITION, barValue<BarSetting::Position>);
    t.add(Stmt::K_VERTICAL, orientation<Qt::Vertical>);
    t.add(Stmt::K_HORIZONTAL, orientation<Qt::Horizontal>);
    t.add(Stmt::K_BAR_NONE, scrollBars<false, false>);
    t.add(Stmt::K_BAR_HORIZONTAL, scrollBars<true, false>);
    t.add(Stmt::K_BAR_VERTICAL, scrollBars<false, true>);
    t.add(Stmt::K_BAR_BOTH, scrollBars<true, true>);
    t.add(Stmt::K_STRETCH_ON, stretch<true>);
    t.add(Stmt::K_STRETCH_OFF, stretch<false>);
    t.add(Stmt::K_FILTER, dialogSetting<true>);
    t.add(Stmt::K_DIR_DIALOG, dialogSetting<false>);
}

}  // namespace zx
