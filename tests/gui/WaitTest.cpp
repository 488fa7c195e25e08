// WAIT keeps the windows painted while it waits; handlers still wait for it.
// A device wait lets them run.
#include <QElapsedTimer>
#include <QTimer>

#include "GuiHarness.h"

namespace zx::test {
namespace {

// Counts the paints of a widget, once armed, that happen while the program is
// inside WAIT.
class PaintsDuringWait : public QObject {
public:
    PaintsDuringWait(Runtime& rt, QWidget* w) : rt_(rt) { w->installEventFilter(this); }
    bool armed = false;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (armed && e->type() == QEvent::Paint && rt_.current && rt_.current->stmt == Stmt::K_WAIT) ++count;
        return false;
    }

private:
    Runtime& rt_;
};

TEST(Wait, WindowsRepaintDuringWaitAndHandlersRunAfterIt)
{
    GuiRun r;
    MainWindow& main = r.frontend.mainWindow();
    PaintsDuringWait paints(r.rt, main.client());
    std::string printedDuringWait = "<not reached>";
    // As when the window is uncovered while the program waits.
    QTimer::singleShot(300, &main, [&] {
        printedDuringWait = r.printed;
        paints.armed = true;
        main.client()->update();
    });
    QElapsedTimer clock;
    clock.start();
    // The interval is set just before the WAIT, so that even on a busy
    // machine the first tick comes once the WAIT has begun.
    r.run("TIMER 1\nLABEL T\nON_TIMER 1, T\nPRINT \"before\"\nTIMER_INTERVAL 1, 150\nWAIT 1000\nEND\n"
          "T:\nTIMER_OFF 1\nPRINT \"tick\"\nRETURN");
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_GT(paints.count, 0);
    // The timer ticked during the WAIT; its handler did not run there.
    EXPECT_EQ(printedDuringWait, "before\n");
    r.settle(50);
    EXPECT_EQ(r.printed, "before\ntick\n");
    EXPECT_TRUE(r.errors.empty());
}

// A device that is busy for a while: EXECUTE_WAIT n is done n milliseconds
// after it started, as a launched program would be.
bool deviceDone = false;

void deviceWait(Runtime& rt, LineInfo& line)
{
    double ms;
    if (!rt.numericArg(line, 0, ms, errors::NotCorrectArithmeticExpression)) return;
    deviceDone = false;
    QTimer::singleShot(static_cast<int>(ms), [] { deviceDone = true; });
    rt.scheduler().waitUntil([] { return deviceDone; });
}

class DeviceModule : public Module {
public:
    const char* name() const override { return "test device"; }
    void addStatements(StatementTable& t) override { t.add(Stmt::K_EXECUTE_WAIT, deviceWait); }
};

TEST(Wait, ADeviceWaitLetsHandlersRunAndEndsWhenTheDeviceIsDone)
{
    const char* program = "BUTTON 1\nLABEL H\nON_CLICK 1,H\nPRINT \"before\"\nEXECUTE_WAIT 300\nPRINT \"after\"\nEND\n"
                          "H:\nPRINT \"click\"\nRETURN";
    struct Case { const char* name; bool click; const char* printed; };
    for (const Case& c : {Case{"the device ends", false, "before\nafter\n"},
                          // As after any statement that let a handler in, the run ends.
                          Case{"a click meanwhile", true, "before\nclick\n"}}) {
        GuiRun r;
        r.rt.install(std::make_unique<DeviceModule>());
        QTimer clicker;
        if (c.click) {
            QObject::connect(&clicker, &QTimer::timeout, [&] {
                if (r.rt.current && r.rt.current->stmt == Stmt::K_EXECUTE_WAIT) {
                    clicker.stop();
                    QTest::mouseClick(r.widget(1), Qt::LeftButton);
                }
            });
            clicker.start(10);
        }
        QElapsedTimer clock;
        clock.start();
        r.run(program);
        EXPECT_EQ(r.printed, c.printed) << c.name;
        EXPECT_TRUE(r.errors.empty()) << c.name;
        if (!c.click) {
            EXPECT_GE(clock.elapsed(), 300) << c.name;
        }
    }
}

}  // namespace
}  // namespace zx::test
