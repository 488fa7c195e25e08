// libzoltravex-gui.so: Qt's application object, FORM0 and the families that
// need them, for zoltravex (app/GuiLibraryLoader.cpp).
#include "app/GuiLibrary.h"

#include <QApplication>
#include <iostream>

#include "app/Engine3DProxy.h"
#include "app/ModuleList.h"
#include "gui/GuiFrontend.h"
#include "gui/MainWindow.h"
#include "gui/SurfaceView.h"
#include "host/Module.h"

namespace zx {

namespace {

// Qt's application object and the GUI front end, handed to zoltravex as its GuiHost.
class QtWindows : public GuiHost {
public:
    QtWindows(int& argc, char** argv, bool headless) : app_(argc, argv), frontend_(headless)
    {
        // Closing the last window does not end exec(); what closing FORM0 does is set through
        // onMainWindowClosed.
        app_.setQuitOnLastWindowClosed(false);
    }

    Frontend& frontend() override { return frontend_; }
    void makeModules(std::vector<std::unique_ptr<Module>>& modules) override
    {
        makeApplicationModules(modules, &frontend_);
    }
    void replayPrint(const std::string& text, bool stayOnLine) override { frontend_.printer().replay(text, stayOnLine); }
    void setEchoLineOpen(bool open) override { frontend_.printer().setEchoLineOpen(open); }
    void onMainWindowClosed(std::function<void()> onClose) override { frontend_.mainWindow().onClose = std::move(onClose); }
    bool saveScreenshot(Runtime& rt, const std::string& path) override
    {
        // Only a warning: the screenshot is still saved, with the 3D scenes blank.
        if (loadedScenesDrawnBlank(rt))
            std::cerr << "zoltravex: 3D scenes need an OpenGL display (for example xvfb-run); they are left blank\n";
        if (frontend_.saveScreenshot(QString::fromStdString(path))) return true;
        std::cerr << "zoltravex: cannot save the screenshot " << path << "\n";
        return false;
    }
    int exec() override { return app_.exec(); }

private:
    QApplication app_;  // before the front end, whose windows need it
    GuiFrontend frontend_;
};

}  // namespace

}  // namespace zx

// Made once; it lives as long as the process.
extern "C" zx::GuiHost* zoltravexGui(int& argc, char** argv, bool headless)
{
    // Runs on every call, though only the first call builds the windows.
    zx::SurfaceView::setNobodyLooks(headless);
    // The first call's argc, argv and headless build the host; later calls return it unchanged,
    // and it is never deleted.
    static zx::GuiHost* windows = new zx::QtWindows(argc, argv, headless);
    return windows;
}
