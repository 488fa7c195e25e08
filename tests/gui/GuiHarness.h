#pragma once
// Runs a program in-process on a real Qt front end (offscreen): what it
// prints and the errors it reports are collected; its widgets can be driven
// with QTest afterwards, as a user would after END.
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gui/GuiFrontend.h"
#include "gui/GuiState.h"
#include "app/ModuleList.h"
#include "gui/GuiStatements.h"
#include "gui/MainWindow.h"
#include "host/Runtime.h"
#include "values/Evaluator.h"

namespace zx::test {

class GuiRun {
public:
    GuiFrontend frontend{true};
    Runtime rt{frontend};
    std::string printed;
    std::vector<std::string> errors;  // "line/(n) text", as sent to the editor

    GuiRun()
    {
        installModules(rt, &frontend);
        frontend.printer().capture = &printed;
        rt.sendToEditor = [this](const std::string& text) {
            if (!text.empty() && text[0] != '-') errors.push_back(text);
        };
    }

    // Runs `source` (lines separated by "\n") to its END.
    GuiRun& run(const std::string& source)
    {
        rt.loadSource(source);
        rt.runProgram();
        return *this;
    }

    GuiState& state() { return rt.extension<GuiState>(); }
    QWidget* widget(int n) { return state().widgetOf(n); }
    template <class W> W* widgetAs(int n) { return qobject_cast<W*>(widget(n)); }
    // The first error number reported, 0 when none.
    int firstError() const
    {
        if (errors.empty()) return 0;
        const size_t open = errors[0].find('(');
        return open == std::string::npos ? -1 : std::stoi(errors[0].substr(open + 1));
    }
    double number(const std::string& expression)
    {
        double v = -12345;
        rt.evaluator().evaluateNumeric(expression, v);
        return v;
    }
    std::string text(const std::string& expression)
    {
        std::string s = "<failed>";
        rt.evaluator().evaluateString(expression, s);
        return s;
    }
    // Lets queued events, timers and deferred deletions happen.
    void settle(int ms = 20) { QTest::qWait(ms); }
};

// A run with windows that take typed keys (not headless), for INPUT on FORM0.
struct TypedRun {
    GuiFrontend frontend{false};
    Runtime rt{frontend};
    std::string printed;
    std::vector<std::string> errors;

    TypedRun()
    {
        installModules(rt, &frontend);
        frontend.printer().capture = &printed;
        rt.sendToEditor = [this](const std::string& t) { errors.push_back(t); };
    }
    // Types `keys` (then Enter) into FORM0 once the program waits for them.
    void run(const std::string& source, const QString& keys)
    {
        MainWindow& window = frontend.mainWindow();
        QTimer typist;
        typist.setInterval(5);
        QObject::connect(&typist, &QTimer::timeout, &window, [this, &window, &typist, keys] {
            if (!frontend.waitingForKeys()) return;
            typist.stop();
            QTest::keyClicks(&window, keys);
            QTest::keyClick(&window, Qt::Key_Return);
        });
        typist.start();
        rt.loadSource(source);
        rt.runProgram();
    }
};

// A program, what it prints, and the first error it reports (0 for none).
struct Case {
    const char* name;
    std::string program;
    std::string printed;
    int error;
};

// Runs every case in a fresh runtime.
inline void expectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        GuiRun r;
        r.run(c.program);
        EXPECT_EQ(r.printed, c.printed) << c.name;
        EXPECT_EQ(r.firstError(), c.error) << c.name << (r.errors.empty() ? "" : ": " + r.errors[0]);
    }
}

// Counts the paint events of the widgets it is installed on.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace zx::test
