#include "host/Scheduler.h"

#include <algorithm>

#include "host/Frontend.h"
#include "host/Runtime.h"

namespace zx {

// ---- runs ---------------------------------------------------------------------

bool Scheduler::requestRun()
{
    // An editor never starts two runs, nor one inside a handler of a program
    // that reached its END.
    if (active_ || inHandler_) return false;
    active_ = true;
    startPending_ = true;
    return true;
}

void Scheduler::chain()
{
    stop_ = true;
    chained_ = true;
    queue_.clear();
    startPending_ = true;
}

bool Scheduler::takeStart()
{
    if (!startPending_) return false;
    startPending_ = false;
    return true;
}

void Scheduler::startRun()
{
    line_ = 0;
    stop_ = false;
    inHandler_ = false;
    busy_ = false;
    chainNext_ = false;
    closing_ = false;
    chained_ = false;
    waitsInterrupted_ = false;
    queue_.clear();
}

void Scheduler::endRun()
{
    active_ = false;
    if (!queue_.empty() && !busy_) rt_.frontend.dispatchSoon();
}

// ---- event handlers -----------------------------------------------------------------

bool Scheduler::mayRunHandlerNow() const
{
    if (busy_ || deferred() || chained_) return false;
    // Idle after END, or at a statement that lets messages through.
    return rt_.current == nullptr || passing_ > 0;
}

void Scheduler::queueHandler(int line, int timer)
{
    if (timer >= 0) {
        const bool waiting = std::any_of(queue_.begin(), queue_.end(), [timer](const Pending& p) { return p.timer == timer; });
        if (waiting) {
            runQueuedHandlers();
            return;
        }
    }
    if (closing_ || chained_) return;  // the program is ending: nothing starts any more
    queue_.push_back({line, timer});
    if (mayRunHandlerNow()) {
        runQueuedHandlers();
    } else if (!busy_) {
        // A running handler starts the next one from its RETURN; otherwise try
        // once the window loop has control again.
        rt_.frontend.dispatchSoon();
    }
}

void Scheduler::runQueuedHandlers()
{
    if (queue_.empty() || !mayRunHandlerNow()) return;
    // One handler after the other, in this loop rather than nested in each
    // other's RETURN, so that a long chain of queued handlers needs no stack.
    while (!queue_.empty()) {
        const int line = queue_.front().line;
        queue_.pop_front();
        // While FORM0 closes, its close handler is the only one queued.
        const bool closeHandler = closing_;
        if (closeHandler) waitsInterrupted_ = false;  // its own WAITs wait
        runHandler(line);
        if (closeHandler) {
            rt_.frontend.closeMainWindow();
            return;
        }
        // FORM0 was closed while this handler ran: its close handler is next.
        if (closing_) continue;
        // END, an error or the last line: what is still queued waits for the
        // next notification.
        if (!chainNext_) break;
    }
}

void Scheduler::runHandler(int line)
{
    // The statement a handler interrupts (WHILE, DISPLAY, ...) finishes on its
    // own line, so that what it still does refers to that line, not to the
    // handler's last one.
    const int interruptedLine = line_;
    LineInfo* const interrupted = rt_.current;
    busy_ = true;
    chainNext_ = false;
    inHandler_ = true;
    stop_ = false;
    line_ = line;
    rt_.current = nullptr;
    rt_.runLoop();
    busy_ = false;
    inHandler_ = false;
    line_ = interruptedLine;
    rt_.current = interrupted;
    // A handler that ran inside a statement of the main run ends that run too.
    stop_ = true;
}

void Scheduler::endHandler()
{
    chainNext_ = true;
    stop_ = true;
    inHandler_ = false;
}

bool Scheduler::waitUntil(const std::function<bool()>& done, int pollMs)
{
    while (!done()) {
        if (stop_ || waitsInterrupted_) return false;
        letMessagesThrough([&] { rt_.frontend.waitForMessages(pollMs); });
    }
    return true;
}

// ---- closing FORM0 ----------------------------------------------------------------

void Scheduler::close(int handlerLine)
{
    // After CHAIN no handler of the ending program starts: FORM0 closes now.
    if (chained_) {
        rt_.frontend.closeMainWindow();
        return;
    }
    closing_ = true;
    queue_.clear();
    queue_.push_back({handlerLine});
    // Whatever runs ends at its next line, a WAIT or an INPUT at once.
    stop_ = true;
    waitsInterrupted_ = true;
    rt_.frontend.interruptWaits();
    // The handler starts once this close request has been delivered (the
    // toolkit ignores further closes until then) and a handler may run.
    rt_.frontend.dispatchSoon();
}

}  // namespace zx
