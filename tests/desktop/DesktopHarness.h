#pragma once
// Runs programs in-process with real windows on the test's own X desktop
// (see scripts/with-desktop.sh), and drives them as a user would: keys go
// through the X server to whichever window the window manager made active.
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/ModuleList.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiState.h"
#include "gui/GuiStatements.h"
#include "gui/MainWindow.h"
#include "host/Runtime.h"
#include "values/Evaluator.h"

namespace zx::test {

// Runs xdotool with `args` and waits for it; false when it failed.
inline bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Types `text` and then Enter into the active window, through the X server.
inline bool typeLine(const QString& text)
{
    return xdotool({"type", "--delay", "30", text}) && xdotool({"key", "Return"});
}

class DesktopRun {
public:
    GuiFrontend frontend{false};
    Runtime rt{frontend};
    std::string printed;
    std::vector<std::string> errors;

    DesktopRun()
    {
        installModules(rt, &frontend);
        frontend.printer().capture = &printed;
        rt.sendToEditor = [this](const std::string& text) {
            if (!text.empty() && text[0] != '-') errors.push_back(text);
        };
    }
    ~DesktopRun() { state().deleteAllObjects(); }

    DesktopRun& run(const std::string& source)
    {
        rt.loadSource(source);
        rt.runProgram();
        return *this;
    }
    GuiState& state() { return rt.extension<GuiState>(); }
    QWidget* widget(int n) { return state().widgetOf(n); }
    double number(const std::string& expression)
    {
        double v = -12345;
        rt.evaluator().evaluateNumeric(expression, v);
        return v;
    }
    // Lets the window manager and the windows catch up.
    static void settle(int ms = 300) { QTest::qWait(ms); }
};

}  // namespace zx::test
