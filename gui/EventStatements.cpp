// ON_CLICK, ON_CHANGE, ON_CLOSE, ON_KEY_UP, ON_KEY_DOWN, ON_TIMER, the OFF_
// statements, and TIMER_ON, TIMER_OFF, TIMER_INTERVAL, TIMER_OFF_ALL.
#include <QTimer>
#include <algorithm>

#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"
#include "host/Text.h"
#include "values/NumberText.h"

namespace zx {

namespace {

// Selects which handler field a statement reads or writes.
enum class Event { Click, Change, Close, KeyUp, KeyDown, Timer };

// The kinds each ON_ and OFF_ statement accepts; a click is allowed on every kind except dialogs
// and the ones listed.
KindSet acceptedKinds(Event e)
{
    switch (e) {
    case Event::Click:
        return KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::Sound, Kind::Movie, Kind::TrackBar,
                                                         Kind::ScrollBar, Kind::ProgressBar, Kind::DList});
    case Event::Change:
        return {Kind::Edit, Kind::Memo, Kind::Combo, Kind::TrackBar, Kind::ScrollBar, Kind::Spin, Kind::Container};
    case Event::Close: return {Kind::None, Kind::Form};
    case Event::KeyUp:
    case Event::KeyDown:
        return {Kind::None, Kind::Button, Kind::Edit, Kind::Memo, Kind::Combo, Kind::Form, Kind::List, Kind::Check,
                Kind::Option, Kind::Spin, Kind::Grid};
    case Event::Timer: return {Kind::Timer};
    }
    return {};
}

// Returns the record's own field, so callers both set and clear it; Timer falls through to
// onTimerLine.
int& handlerField(ObjectRecord& r, Event e)
{
    switch (e) {
    case Event::Click: return r.onClickLine;
    case Event::Change: return r.onChangeLine;
    case Event::Close: return r.onCloseLine;
    case Event::KeyUp: return r.onKeyUpLine;
    case Event::KeyDown: return r.onKeyDownLine;
    case Event::Timer: break;
    }
    return r.onTimerLine;
}

// Sets the handler line for event E from a label in argument 1, trimmed and upper-cased. The label
// is checked before the object, so an unknown label is reported first.
template <Event E>
void onEvent(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    int labelLine;
    if (!rt.labels.Is_Label(toUpperAscii(trim(line.args[1])), labelLine)) {
        rt.reportError(errors::NotALegalLabel);
        return;
    }
    GuiObject* o = acceptedObject(rt, n, acceptedKinds(E));
    if (!o) return;
    // A line of -1 means no handler, so any label line stored here turns the handler on.
    handlerField(o->rec, E) = labelLine;
    // keysAttached stays set after an OFF_ statement, so keys keep being recorded.
    if (E == Event::KeyUp || E == Event::KeyDown) o->rec.keysAttached = true;
}

template <Event E>
void offEvent(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, acceptedKinds(E));
    if (!o) return;
    // The notification stays attached: clicks and keys are still recorded.
    handlerField(o->rec, E) = -1;
}

// Returns null when the number, the kind or the element's type fails.
QTimer* timerArg(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return nullptr;
    GuiObject* o = acceptedObject(rt, n, {Kind::Timer});
    return o ? qobject_cast<QTimer*>(o->element.data()) : nullptr;
}

void timerOn(Runtime& rt, LineInfo& line)
{
    // Starts or restarts the timer with its current interval.
    if (QTimer* t = timerArg(rt, line)) t->start();
}

void timerOff(Runtime& rt, LineInfo& line)
{
    if (QTimer* t = timerArg(rt, line)) t->stop();
}

void timerInterval(Runtime& rt, LineInfo& line)
{
    int n;
    double ms;
    if (!objectNumberArg(rt, line, 0, n)) return;
    if (!rt.numericArg(line, 1, ms)) {
        rt.reportError(errors::NotCorrectArithmeticExpression);
        return;
    }
    // Written as !(ms > 0), so a NaN is rejected along with zero and negative values.
    if (!(ms > 0)) {
        rt.reportError(errors::ZeroOrNegativeValue);
        return;
    }
    GuiObject* o = acceptedObject(rt, n, {Kind::Timer});
    if (!o) return;
    // Qt counts milliseconds in an int: longer intervals are its longest.
    const double clamped = std::min(ms, 2147483647.0);
    int interval = roundToInt32(clamped);
    // Rounding can give 0, for example from 0.3 ms, so the interval is raised to 1. An interval of
    // 2.5e9 ms becomes 2147483647.
    if (interval < 1) interval = 1;
    if (auto* t = qobject_cast<QTimer*>(o->element.data())) t->setInterval(interval);
}

// Stops every timer; handlers stay set, so TIMER_ON resumes each one.
void timerOffAll(Runtime& rt, LineInfo&)
{
    GuiState& s = guiState(rt);
    for (int n : s.objects.existingNumbers()) {
        GuiObject* o = s.objects.find(n);
        if (o->rec.kind == Kind::Timer)
            if (auto* t = qobject_cast<QTimer*>(o->element.data())) t->stop();
    }
}

}  // namespace

// Binds each event and timer statement to its handler.
void registerEventStatements(StatementTable& t)
{
    t.add(Stmt::K_ON_CLICK, onEvent<Event::Click>);
    t.add(Stmt::K_ON_CHANGE, onEvent<Event::Change>);
    t.add(Stmt::K_ON_CLOSE, onEvent<Event::Close>);
    t.add(Stmt::K_ON_KEY_UP, onEvent<Event::KeyUp>);
    t.add(Stmt::K_ON_KEY_DOWN, onEvent<Event::KeyDown>);
    t.add(Stmt::K_ON_TIMER, onEvent<Event::Timer>);
    t.add(Stmt::K_OFF_CLICK, offEvent<Event::Click>);
    t.add(Stmt::K_OFF_CHANGE, offEvent<Event::Change>);
    t.add(Stmt::K_OFF_CLOSE, offEvent<Event::Close>);
    t.add(Stmt::K_OFF_KEY_UP, offEvent<Event::KeyUp>);
    t.add(Stmt::K_OFF_KEY_DOWN, offEvent<Event::KeyDown>);
    t.add(Stmt::K_TIMER_ON, timerOn);
    t.add(Stmt::K_TIMER_OFF, timerOff);
    t.add(Stmt::K_TIMER_INTERVAL, timerInterval);
    t.add(Stmt::K_TIMER_OFF_ALL, timerOffAll);
}

}  // namespace zx
