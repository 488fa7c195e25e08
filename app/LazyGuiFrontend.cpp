#include "app/LazyGuiFrontend.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <utility>
#include <unistd.h>

#include "app/GuiLibrary.h"
#include "host/Text.h"

namespace zx {

LazyGuiFrontend::LazyGuiFrontend(int& argc, char** argv, bool headless)
    : argc_(argc), argv_(argv), headless_(headless), started_(std::chrono::steady_clock::now())
{
}

GuiHost* LazyGuiFrontend::windows()
{
    if (host_ || loadFailed_) return host_;
    GuiHost* host = loadGuiHost(argc_, argv_, headless_);
    if (!host) {
        loadFailed_ = true;
        return nullptr;
    }
    host_ = host;
    if (onMainWindowClosed) host->onMainWindowClosed(onMainWindowClosed);
    Frontend& f = host->frontend();
    if (scheduler_) f.attach(*scheduler_);
    // FORM0 as the run made it so far: reset and shown at its start, then
    // every print and move in order.
    if (reset_) f.resetMainWindow();
    if (shown_) f.showMainWindow();
    for (const Kept& k : kept_) {
        if (k.move) f.movePrintPosition(k.x, k.y);
        else host->replayPrint(k.text, k.stayOnLine);
    }
    host->setEchoLineOpen(echoLineOpen_);
    std::vector<Kept>().swap(kept_);
    return host_;
}

Frontend* LazyGuiFrontend::qt()
{
    windows();
    return loadedQt();
}

Frontend* LazyGuiFrontend::loadedQt() const { return host_ ? &host_->frontend() : nullptr; }

Frontend* LazyGuiFrontend::qtWhenShown() { return headless_ ? loadedQt() : qt(); }

void LazyGuiFrontend::keep(Kept k)
{
    kept_.push_back(std::move(k));
    if (kept_.size() >= kMostKept) windows();
}

void LazyGuiFrontend::imprime(const std::string& text, bool stayOnLine)
{
    if (Frontend* f = loadedQt()) {
        f->imprime(text, stayOnLine);
        return;
    }
    if (headless_) {
        writeUtf8(stdout, text);
        if (!stayOnLine) std::fputc('\n', stdout);
        echoLineOpen_ = stayOnLine;
    }
    // A line that starts below anything FORM0 can show only moves the
    // position (as Printer::printOnSurface does): the runs of such lines are
    // kept as one move to where they end.
    const bool unseen = !stayOnLine && std::lround(at_.y()) >= kLargestSurfaceSide;
    at_.advance(0, stayOnLine);
    if (unseen) {
        if (kept_.empty() || !kept_.back().linesBelow) keep({std::string(), false, true, 0.0, at_.y(), true});
        else kept_.back().y = at_.y();
        return;
    }
    keep({text, stayOnLine, false, {}, {}, false});
}

void LazyGuiFrontend::movePrintPosition(std::optional<double> x, std::optional<double> y)
{
    if (Frontend* f = loadedQt()) {
        f->movePrintPosition(x, y);
        return;
    }
    at_.moveTo(at_.x(), y.value_or(at_.y()));
    keep({std::string(), false, true, x, y, false});
}

void LazyGuiFrontend::showErrorBox(const std::string& text)
{
    if (Frontend* f = qtWhenShown()) {
        f->showErrorBox(text);
        return;
    }
    // As the headless Qt front end reports it.
    if (std::exchange(echoLineOpen_, false)) std::fputc('\n', stdout);
    writeErrorLine(text);
}

void LazyGuiFrontend::terminate(int exitCode)
{
    if (Frontend* f = loadedQt()) f->terminate(exitCode);
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

// ---- without windows, nothing to wait for or to show -------------------------------

Frontend* LazyGuiFrontend::qtWhenDue()
{
    // A run that shows windows shows them a moment after it starts, however
    // long it computes; one that ends sooner is shown at its end (main.cpp).
    if (!host_ && !headless_ && std::chrono::steady_clock::now() - started_ >= kWindowsShowWithin) windows();
    return loadedQt();
}

void LazyGuiFrontend::letMessagesThrough()
{
    if (Frontend* f = qtWhenDue()) f->letMessagesThrough();
}

void LazyGuiFrontend::letRepaintsThrough()
{
    if (Frontend* f = qtWhenDue()) f->letRepaintsThrough();
}

void LazyGuiFrontend::pause(int ms)
{
    if (Frontend* f = qtWhenShown()) f->pause(ms);
    else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void LazyGuiFrontend::waitForMessages(int ms)
{
    if (Frontend* f = qtWhenShown()) f->waitForMessages(ms);
    else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void LazyGuiFrontend::interruptWaits()
{
    if (Frontend* f = loadedQt()) f->interruptWaits();
}

void LazyGuiFrontend::dispatchSoon()
{
    if (Frontend* f = loadedQt()) f->dispatchSoon();
}

void LazyGuiFrontend::showMainWindow()
{
    if (Frontend* f = loadedQt()) f->showMainWindow();
    else shown_ = true;
}

void LazyGuiFrontend::resetMainWindow()
{
    if (Frontend* f = loadedQt()) {
        f->resetMainWindow();
        return;
    }
    reset_ = true;
    kept_.clear();
    at_.reset();
}

bool LazyGuiFrontend::inputFromControl() const
{
    // Controls exist only with the windows.
    const Frontend* f = loadedQt();
    return f && f->inputFromControl();
}

// ---- these need the windows -----------------------------------------------------------

void LazyGuiFrontend::closeMainWindow()
{
    if (Frontend* f = qt()) f->closeMainWindow();
}

bool LazyGuiFrontend::askYesNo(const std::string& text)
{
    Frontend* f = qt();
    return !f || f->askYesNo(text);
}

bool LazyGuiFrontend::readTypedLine(std::string& out, bool echo)
{
    Frontend* f = qt();
    return f && f->readTypedLine(out, echo);
}

void LazyGuiFrontend::messageBox(const std::string& text)
{
    if (Frontend* f = qt()) f->messageBox(text);
}

int LazyGuiFrontend::messageDialog(DialogKind kind, bool yesNo, const std::string& text)
{
    Frontend* f = qt();
    return f ? f->messageDialog(kind, yesNo, text) : 0;
}

bool LazyGuiFrontend::inputDialog(const std::string& caption, const std::string& prompt,
                                  const std::string& defaultText, std::string& out)
{
    Frontend* f = qt();
    return f && f->inputDialog(caption, prompt, defaultText, out);
}

}  // namespace zx
