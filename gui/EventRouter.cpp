/*
 * Ties program objects to the notifications of their widgets, turning each into record updates and
 * queued handler lines. watch binds every widget of an object to its number and installs this
 * router as their event filter, including a form's client area, a scroll area's viewport and a
 * spin box's line edit. Kinds with their own signals are connected to click, change or timerTick.
 * eventFilter maps the watched widget back to its number and records mouse positions and button
 * flags. It turns left releases into clicks for kinds without a click signal and passes keys to
 * key. Each notification first writes its record fields, then queues the handler line only when
 * the line is not -1. KeyTracker separately keeps the held-down and pressed-since-read flags for
 * key codes 1 to 255.
 */
#include "gui/EventRouter.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "gui/FormWindow.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiState.h"
#include "gui/KeyCodes.h"
#include "gui/MainWindow.h"

namespace zx {

namespace {

// Kinds whose click is a click of the mouse on them (the others have a
// click signal of their own).
constexpr KindSet kClickByMouse{Kind::None, Kind::Edit, Kind::Memo, Kind::Alpha, Kind::Form, Kind::List,
                                Kind::Picture, Kind::Spin, Kind::Grid, Kind::Container,
                                Kind::ContainerOption, Kind::Scene2D, Kind::Scene3D};

}  // namespace

EventRouter::EventRouter(GuiState& state) : state_(state) {}

// A null widget is skipped, for example a spin box without a line edit. Binding lets eventFilter
// find n from the widget, and mouse tracking brings moves with no button held.
void EventRouter::watchWidget(QWidget* w, int n, bool mouse)
{
    if (!w) return;
    state_.objects.bind(w, n);
    w->installEventFilter(this);
    if (mouse) w->setMouseTracking(true);
}

// FORM0 has number 0: its main window gets keys and close, and its client area gets the mouse.
void EventRouter::watchForm0()
{
    MainWindow& main = state_.frontend->mainWindow();
    watchWidget(&main, 0, false);
    watchWidget(main.client(), 0, true);
}

void EventRouter::watch(int n, GuiObject& object)
{
    const Kind kind = object.rec.kind;
    const bool mouse = kinds::Mouse.has(kind);
    QWidget* w = object.widget;
    // A form's window carries keys and close, while its client area carries the mouse.
    if (auto* form = qobject_cast<FormWindow*>(w)) {
        watchWidget(form, n, false);
        watchWidget(form->client(), n, true);
    } else if (w) {
        watchWidget(w, n, mouse);
        // The mouse over a control is the control's, whether or not it uses
        // it: nothing reaches the window behind (its click, its mouse values).
        w->setAttribute(Qt::WA_NoMousePropagation);
        // Mouse events reach a scroll area's viewport, not the area itself, so the viewport is
        // bound to the same number.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) watchWidget(area->viewport(), n, mouse);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            watchWidget(spin->findChild<QLineEdit*>(), n, mouse);
    }
    // Kinds not listed here get all their notifications from eventFilter.
    switch (kind) {
    case Kind::Button:
        connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, n] { click(n); });
        break;
    case Kind::Check:
    case Kind::Option:
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, n] { click(n); });
        break;
    case Kind::Combo: {
        auto* combo = static_cast<QComboBox*>(w);
        connect(combo, &QComboBox::activated, this, [this, n] { click(n); });
        connect(combo, &QComboBox::editTextChanged, this, [this, n] { change(n); });
        break;
    }
    case Kind::Edit:
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this, [this, n] { change(n); });
        break;
    case Kind::Memo:
        connect(static_cast<QPlainTextEdit*>(w), &QPlainTextEdit::textChanged, this, [this, n] { change(n); });
        break;
    case Kind::TrackBar:
    case Kind::ScrollBar:
        connect(static_cast<QAbstractSlider*>(w), &QAbstractSlider::valueChanged, this, [this, n] { change(n); });
        break;
    case Kind::Spin:
        connect(static_cast<QSpinBox*>(w), &QSpinBox::valueChanged, this, [this, n] { change(n); });
        break;
    case Kind::SubMenu:
        // Submenus and timers have a non-widget element, which is bound as well so its number can
        // be found.
        state_.objects.bind(object.element, n);
        connect(static_cast<QAction*>(object.element.data()), &QAction::triggered, this, [this, n] { click(n); });
        break;
    case Kind::Timer:
        state_.objects.bind(object.element, n);
        connect(static_cast<QTimer*>(object.element.data()), &QTimer::timeout, this, [this, n] { timerTick(n); });
        break;
    default:
        break;
    }
}

// Runs on every Resize of a watched widget. It gives the parent's rectangle to each FULL_SPACE
// child numbered above 0 whose bound widget is the object's main widget rather than an inner one.
void EventRouter::followParentSize(QWidget* parent)
{
    if (!parent) return;
    // Children under FULL_SPACE fill the client area they are in.
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        const int n = w ? state_.objects.numberOf(w) : -1;
        GuiObject* o = n > 0 ? state_.objects.find(n) : nullptr;
        if (o && o->fullSpace && o->widget == w) w->setGeometry(parent->rect());
    }
}

// The clicked flag is set even without a handler; lastClick changes only when a handler is queued.
void EventRouter::click(int n)
{
    GuiObject* o = state_.objects.find(n);
    if (!o) return;
    o->rec.clicked = 1;
    if (o->rec.onClickLine != -1) {
        state_.keys.lastClick = n;
        state_.rt.scheduler().queueHandler(o->rec.onClickLine);
    }
}

void EventRouter::change(int n)
{
    GuiObject* o = state_.objects.find(n);
    // A container's change never queues a handler.
    if (!o || o->rec.kind == Kind::Container) return;
    if (o->rec.onChangeLine != -1) {
        state_.keys.lastChange = n;
        state_.rt.scheduler().queueHandler(o->rec.onChangeLine);
    }
}

void EventRouter::timerTick(int n)
{
    GuiObject* o = state_.objects.find(n);
    if (o && o->rec.kind == Kind::Timer && o->rec.onTimerLine != -1)
        state_.rt.scheduler().queueHandler(o->rec.onTimerLine, n);
}

void EventRouter::close(int n)
{
    // Closing FORM0 goes to closeForm0 instead of a handler.
    if (n == 0) {
        state_.closeForm0();
        return;
    }
    GuiObject* o = state_.objects.find(n);
    if (o && o->rec.onCloseLine != -1) state_.rt.scheduler().queueHandler(o->rec.onCloseLine);
}

void EventRouter::key(int n, int code, int special, bool up)
{
    GuiObject* o = state_.objects.find(n);
    if (!o) return;
    KeyValues& k = state_.keys;
    // The codes are recorded on every press or release; the object's number is kept only when a
    // handler is queued.
    if (up) {
        k.upCode = code;
        k.upSpecial = special;
        if (o->rec.onKeyUpLine != -1) {
            k.lastKeyUp = n;
            state_.rt.scheduler().queueHandler(o->rec.onKeyUpLine);
        }
    } else {
        k.downCode = code;
        k.downSpecial = special;
        if (o->rec.onKeyDownLine != -1) {
            k.lastKeyDown = n;
            state_.rt.scheduler().queueHandler(o->rec.onKeyDownLine);
        }
    }
}

// The first switch drops unwanted event types before any number lookup. Every path returns false,
// so widgets still get their events.
bool EventRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Close:
        break;
    case QEvent::Resize:
        followParentSize(qobject_cast<QWidget*>(watched));
        return false;
    default:
        return false;
    }
    // A negative number means the watched object was never bound.
    const int n = state_.objects.numberOf(watched);
    GuiObject* o = n < 0 ? nullptr : state_.objects.find(n);
    if (!o) return false;
    ObjectRecord& r = o->rec;
    switch (type) {
    case QEvent::MouseMove: {
        if (!kinds::Mouse.has(r.kind)) return false;
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        r.mouseX = p.x();
        r.mouseY = p.y();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint p = me->position().toPoint();
        const bool right = me->button() == Qt::RightButton;
        const bool press = type == QEvent::MouseButtonPress;
        if (kinds::Mouse.has(r.kind)) {
            // Any button other than the right one is recorded as the left.
            if (press && right) r.rightDown = 1, r.rightDownX = p.x(), r.rightDownY = p.y();
            else if (press) r.leftDown = 1, r.leftDownX = p.x(), r.leftDownY = p.y();
            else if (right) r.rightUp = 1, r.rightUpX = p.x(), r.rightUpY = p.y();
            else r.leftUp = 1, r.leftUpX = p.x(), r.leftUpY = p.y();
        }
        auto* w = qobject_cast<QWidget*>(watched);
        // A click needs a left release inside the widget's rectangle, so pressing and then
        // dragging off before release is not a click.
        if (!press && me->button() == Qt::LeftButton && kClickByMouse.has(r.kind) && w && w->rect().contains(p))
            click(n);
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Objects other than FORM0 report keys only after an ON_KEY_UP or ON_KEY_DOWN has set
        // keysAttached.
        if (n != 0 && !r.keysAttached) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool up = type == QEvent::KeyRelease;
        // Auto-repeated releases are dropped, while auto-repeated presses still count as key
        // downs.
        if (up && ke->isAutoRepeat()) return false;
        // Keys count once, on the object's own widget (FORM0: its window),
        // not again on the inner widgets they are forwarded to.
        QObject* own = n == 0 ? static_cast<QObject*>(&state_.frontend->mainWindow()) : o->widget.data();
        if (watched != own) return false;
        const int code = virtualKeyCode(ke->key(), ke->modifiers());
        const bool left = QGuiApplication::mouseButtons() & Qt::LeftButton;
        // The special value combines the modifiers, whether the left button is held, and whether
        // this is a press.
        key(n, code, modifierValue(ke->modifiers(), left, !up), up);
        return false;
    }
    case QEvent::Close:
        // Only form windows report a close; the close itself goes ahead.
        if (qobject_cast<FormWindow*>(watched)) close(n);
        return false;
    default:
        return false;
    }
}

// Installed on the application, so it sees every key event. Codes outside 1 to 255 are ignored
// because they index the arrays. A release clears only down, so pressedSinceRead stays set until
// it is read elsewhere.
bool KeyTracker::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    const int code = virtualKeyCode(ke->key(), ke->modifiers());
    if (code <= 0 || code > 255) return false;
    if (type == QEvent::KeyPress) {
        state_.keys.down[static_cast<size_t>(code)] = true;
        state_.keys.pressedSinceRead[static_cast<size_t>(code)] = true;
    } else if (!ke->isAutoRepeat()) {
        state_.keys.down[static_cast<size_t>(code)] = false;
    }
    return false;
}

}  // namespace zx
