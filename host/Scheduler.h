#pragma once
// Who runs and when: the program line that runs, whether a run is active or
// waits to start, whether an event handler runs, whether handlers must wait,
// the handlers queued meanwhile, and the requests that end what runs (END, an
// error, RETURN from a handler, CHAIN, closing FORM0). Every change of that
// state is one of the transitions below; the window layer only queues handler
// lines and lets messages through here. No toolkit: the front end does the
// waiting and the message passes.
#include <deque>
#include <functional>

namespace zx {

class Runtime;

class Scheduler {
public:
    explicit Scheduler(Runtime& rt) : rt_(rt) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // ---- the line that runs -------------------------------------------------
    int line() const { return line_; }
    // Jumps: the run goes on after `line` (the loop then moves to the next line).
    void jumpTo(int line) { line_ = line; }
    void nextLine() { ++line_; }
    // Whether what runs (the program or a handler) ends at its next line.
    bool stopped() const { return stop_; }
    // END, an untrapped error, input that has ended: what runs ends.
    void stop() { stop_ = true; }

    // ---- runs ------------------------------------------------------------------
    // A program is to run (from the editor, or stand-alone at start): false
    // while a run is active or a handler runs, when it is refused.
    bool requestRun();
    // CHAIN: what runs ends now; the program just loaded runs after it. No
    // handler of the ending program starts any more.
    void chain();
    bool runActive() const { return active_; }
    bool startPending() const { return startPending_; }
    // Takes the pending start, if any (the session then runs the program).
    bool takeStart();
    // Before a run: line 0, nothing stopped, no handler, an empty queue.
    void startRun();
    // The run has reached its end: handlers queued meanwhile start once the
    // window loop has control again.
    void endRun();

    // ---- event handlers ----------------------------------------------------------
    // Queues the handler that starts at `line` (a label line) and starts it
    // now when a handler may start. Ticks of one timer merge: nothing is
    // queued while that timer's handler waits in the queue.
    void queueHandler(int line, int timer = -1);
    // Runs queued handlers one after the other while each ends with RETURN.
    void runQueuedHandlers();
    // Runs the handler at `line` to its end (RETURN, END, an error, the last line).
    void runHandler(int line);
    // RETURN outside any GOSUB: the handler ends and the next queued one may start.
    void endHandler();
    bool inHandler() const { return inHandler_; }
    bool handlerBusy() const { return busy_; }
    int pendingHandlers() const { return static_cast<int>(queue_.size()); }
    // Whether a handler may start now: none runs, handlers are not deferred,
    // and the runtime is idle or letting messages through.
    bool mayRunHandlerNow() const;

    // Messages let through while no handler may start (repaints during long
    // computations, WAIT, INKEY$): notifications are queued, not run. Nests.
    void defer() { ++deferDepth_; }
    void undefer() { --deferDepth_; }
    bool deferred() const { return deferDepth_ > 0; }

    // One pass over the window messages (`pass`) at a point where handlers
    // may start; those queued meanwhile start after it.
    template <class Pass> void letMessagesThrough(Pass&& pass)
    {
        ++passing_;
        pass();
        runQueuedHandlers();
        --passing_;
    }

    // Waits until `done` is true, letting messages through and handlers run
    // meanwhile (the front end waits for messages at most `pollMs` at a time).
    // False when the wait was cut short: what runs was stopped (a handler that
    // ran meanwhile ended, FORM0 is closing).
    bool waitUntil(const std::function<bool()>& done, int pollMs = 10);

    // ---- closing FORM0 ----------------------------------------------------------
    // FORM0 closes and has a close handler at `line`: what runs ends at its
    // next line, waits end at once, nothing but that handler starts, and once
    // it has run the front end closes the main window.
    void close(int handlerLine);
    bool closing() const { return closing_; }
    // While FORM0 closes, WAIT and INPUT stop waiting at once.
    bool waitsInterrupted() const { return waitsInterrupted_; }

private:
    struct Pending {
        int line;        // the handler's label line
        int timer = -1;  // the timer whose tick queued it
    };

    Runtime& rt_;
    int line_ = 0;
    bool stop_ = false;
    bool active_ = false;
    bool startPending_ = false;
    bool inHandler_ = false;
    bool busy_ = false;       // a handler runs (in its GOSUBs too)
    bool chainNext_ = false;  // the handler that ran ended with RETURN
    bool closing_ = false;
    bool chained_ = false;    // CHAIN: nothing of this program starts any more
    bool waitsInterrupted_ = false;
    int deferDepth_ = 0;
    int passing_ = 0;
    std::deque<Pending> queue_;
};

}  // namespace zx
