// WAIT keeps the windows painted while it waits; handlers still wait for it.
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
    r.run("TIMER 1\nTIMER_INTERVAL 1, 50\nLABEL T\nON_TIMER 1, T\nPRINT \"before\"\nWAIT 1000\nEND\n"
          "T:\nTIMER_OFF 1\nPRINT \"tick\"\nRETURN");
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_GT(paints.count, 0);
    // The timer ticked during the WAIT; its handler did not run there.
    EXPECT_EQ(printedDuringWait, "before\n");
    r.settle(50);
    EXPECT_EQ(r.printed, "before\ntick\n");
    EXPECT_TRUE(r.errors.empty());
}

}  // namespace
}  // namespace zx::test
