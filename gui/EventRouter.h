#pragma once
// Routes the notifications of every program object to its record: click,
// change, close, timer tick, keys and mouse. A notification first records its
// data, then queues the object's handler when one is set.
#include <QObject>

#include "gui/ObjectKinds.h"

namespace zx {

class GuiState;
struct GuiObject;

class EventRouter : public QObject {
    Q_OBJECT
public:
    explicit EventRouter(GuiState& state);

    // Attaches the notifications of object n's element(s) as its kind lists them.
    void watch(int n, GuiObject& object);
    // Attaches FORM0's notifications (at the start of every run).
    void watchForm0();

    // The notifications themselves.
    void click(int n);
    void change(int n);
    void timerTick(int n);
    void close(int n);
    void key(int n, int code, int special, bool up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWidget(QWidget* w, int n, bool mouse);
    void followParentSize(QWidget* parent);
    GuiState& state_;
};

// Keeps the set of keys held down, for SCANCODE (installed on the application).
class KeyTracker : public QObject {
    Q_OBJECT
public:
    explicit KeyTracker(GuiState& state) : state_(state) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GuiState& state_;
};

}  // namespace zx
