#pragma once
// What the interpreter core asks of the user interface. The Qt front end
// implements it with windows and dialogs; the console front end (tests,
// terminals) with standard streams.
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "host/PrintPosition.h"

namespace zx {

class Scheduler;

class Frontend {
public:
    virtual ~Frontend() = default;

    // The modal error box of a stand-alone run (text is Latin-1).
    virtual void showErrorBox(const std::string& text) = 0;
    // STOP's Yes/No question; true unless the user answered No.
    virtual bool askYesNo(const std::string& text) = 0;
    // One pass over the pending window messages.
    virtual void letMessagesThrough() = 0;
    // Lets window messages through during a long computation, so that
    // windows repaint and can be closed. Notifications that arrive meanwhile
    // are recorded and queued, but no handler may run (the scheduler defers
    // them for the duration).
    virtual void letRepaintsThrough() {}
    // Waits `ms` milliseconds (WAIT), letting window messages through as
    // letRepaintsThrough does. Closing FORM0 ends the wait early.
    virtual void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    // Waits until a window message arrives, at most `ms` milliseconds, and
    // lets the messages through (Scheduler::waitUntil).
    virtual void waitForMessages(int ms)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        letMessagesThrough();
    }
    // A WAIT in progress ends now (FORM0 is closing; a device wait ends at
    // its next pass, when the scheduler sees the interruption).
    virtual void interruptWaits() {}
    // Calls Scheduler::runQueuedHandlers once the window loop has control again.
    virtual void dispatchSoon() {}
    // FORM0 has closed and its close handler has run: the main window's close
    // action (which ends the process) runs.
    virtual void closeMainWindow() {}
    // Shows FORM0 (the main window).
    virtual void showMainWindow() {}
    // Resets FORM0's geometry, caption and drawing surface before a run.
    virtual void resetMainWindow() {}
    // Prints one text on the print target; `stayOnLine` keeps the position on
    // the same line for the next print.
    virtual void imprime(const std::string& text, bool stayOnLine) = 0;
    // Where the next print on a drawing surface starts.
    PrintPosition printPosition;
    // PRINT_LOCATE and its kin: moves it; a coordinate not given stays.
    virtual void movePrintPosition(std::optional<double> x, std::optional<double> y)
    {
        printPosition.moveTo(x.value_or(printPosition.x()), y.value_or(printPosition.y()));
    }
    // Reads one line typed by the user into FORM0 (echoed when `echo`).
    // False when no more input can come (standard input ended): the run stops.
    virtual bool readTypedLine(std::string& out, bool echo) = 0;
    // INPUT reads an edit box or combo box (INPUT_SOURCE_IS): one pass, no repeat.
    virtual bool inputFromControl() const { return false; }
    // A modal message box with an OK button.
    virtual void messageBox(const std::string& text) = 0;
    // A modal dialog with an icon (information, warning, error, confirmation)
    // and OK, or Yes and No. Returns 1 for OK or Yes, 2 for No, 0 otherwise.
    enum class DialogKind { Information, Warning, Error, Confirmation };
    virtual int messageDialog(DialogKind kind, bool yesNo, const std::string& text) = 0;
    // A modal input dialog; true with the entered text when confirmed.
    virtual bool inputDialog(const std::string& caption, const std::string& prompt,
                             const std::string& defaultText, std::string& out) = 0;
    // The process must end now (TERMINATE).
    virtual void terminate(int exitCode) = 0;

    // The scheduler of the runtime this front end serves (set by the runtime).
    void attach(Scheduler& scheduler) { scheduler_ = &scheduler; }

protected:
    Scheduler* scheduler_ = nullptr;
};

}  // namespace zx
