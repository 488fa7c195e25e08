#pragma once
// The front end of zoltravex. A program starts without windows: what it
// prints is kept (and goes to standard output when headless), so that FORM0
// shows it once the windows exist. The first need of them (a statement or
// function of theirs, a dialog, typed input, a wait while windows show, 50 ms
// of a run that shows them, its end) loads them (app/GuiLibrary.h); from then
// on everything goes to the Qt front end, as it does from the start for the
// editor's runs.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Frontend.h"

namespace zx {

class GuiHost;

class LazyGuiFrontend : public Frontend {
public:
    // `argc` and `argv` make Qt's application object: they must outlive it.
    LazyGuiFrontend(int& argc, char** argv, bool headless);

    // The windows, loaded now when they are not yet; null, after a message,
    // when their library is missing.
    GuiHost* windows();
    // What closing FORM0 does, once it exists.
    std::function<void()> onMainWindowClosed;

    void showErrorBox(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void letMessagesThrough() override;
    void letRepaintsThrough() override;
    void pause(int ms) override;
    void waitForMessages(int ms) override;
    void interruptWaits() override;
    void dispatchSoon() override;
    void closeMainWindow() override;
    void showMainWindow() override;
    void resetMainWindow() override;
    void imprime(const std::string& text, bool stayOnLine) override;
    void movePrintPosition(std::optional<double> x, std::optional<double> y) override;
    bool readTypedLine(std::string& out, bool echo) override;
    bool inputFromControl() const override;
    void messageBox(const std::string& text) override;
    int messageDialog(DialogKind kind, bool yesNo, const std::string& text) override;
    bool inputDialog(const std::string& caption, const std::string& prompt, const std::string& defaultText,
                     std::string& out) override;
    void terminate(int exitCode) override;

    // Prints and moves kept at most before the windows load anyway: what FORM0
    // shows stays exact, and the memory it takes small.
    static constexpr size_t kMostKept = 4096;

private:
    // A print, or a move of the print position, to show on FORM0 later.
    struct Kept {
        std::string text;
        bool stayOnLine = false;
        bool move = false;
        std::optional<double> x, y;
        bool linesBelow = false;  // a move that stands for lines printed below FORM0
    };

    // The Qt front end, loading the windows; null when they cannot load.
    Frontend* qt();
    // The Qt front end when the windows are loaded; null otherwise.
    Frontend* loadedQt() const;
    // The same, loading them first when they are due to show.
    Frontend* qtWhenDue();
    // The same, loading them first when they show at all: a run that shows
    // windows shows them while it waits, and its errors in a message box.
    Frontend* qtWhenShown();
    // For programs with shown windows: how soon they show at the latest.
    static constexpr std::chrono::milliseconds kWindowsShowWithin{50};
    void keep(Kept k);

    int& argc_;
    char** argv_;
    bool headless_;
    std::chrono::steady_clock::time_point started_;
    GuiHost* host_ = nullptr;
    bool loadFailed_ = false;
    std::vector<Kept> kept_;
    bool echoLineOpen_ = false;
    // The print position's line; where along it the prints that stay on it
    // end depends on the font, which only the windows know.
    PrintPosition at_;
    // What the run did to FORM0 before the windows existed.
    bool reset_ = false, shown_ = false;
};

}  // namespace zx
