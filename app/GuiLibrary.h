#pragma once
// The runtime's windows live in libzoltravex-gui.so, with Qt Widgets and the
// families that need Qt's application object. zoltravex loads it at start
// when windows show, and otherwise the first time a program needs it
// (app/GuiProxy.h): a headless program that only computes, prints and uses
// files never pays for Qt Gui and Qt Widgets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zx {

class Frontend;
class Module;
class Runtime;

class GuiHost {
public:
    virtual ~GuiHost() = default;
    // The Qt front end: FORM0, dialogs, the message pump.
    virtual Frontend& frontend() = 0;
    // The modules of the families that need the windows or Qt's application
    // object, in the order they are installed (app/ModuleList.h).
    virtual void makeModules(std::vector<std::unique_ptr<Module>>& modules) = 0;
    // A print that went to standard output before the windows existed,
    // drawn on FORM0 as it would have been then (not written again).
    virtual void replayPrint(const std::string& text, bool stayOnLine) = 0;
    // Whether the last line written to standard output is still open.
    virtual void setEchoLineOpen(bool open) = 0;
    // What closing FORM0 does.
    virtual void onMainWindowClosed(std::function<void()> onClose) = 0;
    // Saves the visible windows (FORM0 first) as a PNG; false after a message.
    virtual bool saveScreenshot(Runtime& rt, const std::string& path) = 0;
    // Qt's event loop; returns its exit code.
    virtual int exec() = 0;
};

inline constexpr const char* kGuiLibrary = "libzoltravex-gui.so";
// The library's entry: GuiHost* zoltravexGui(int& argc, char** argv, bool headless).
inline constexpr const char* kGuiEntry = "zoltravexGui";

// Loads libzoltravex-gui.so, which makes Qt's application object (from
// `argc` and `argv`, which must outlive it) and FORM0, hidden when
// `headless`. Null, after a message on standard error, when it is missing.
// Loaded once: later calls return the same host.
GuiHost* loadGuiHost(int& argc, char** argv, bool headless);

}  // namespace zx
