// Events on real widgets: handlers after END, the queue, timers, keys, the
// mouse values, and notifications that arrive while handlers must wait.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/EventRouter.h"
#include "gui/KeyCodes.h"

namespace zx::test {
namespace {

TEST(Events, ClickRunsItsHandlerAfterEnd)
{
    GuiRun r;
    // The handler only runs once the main run has reached END and the click arrives.
    r.run("BUTTON 1\nLABEL CLIC\nON_CLICK 1,CLIC\nEND\nCLIC:\nPRINT 5*2\nRETURN");
    ASSERT_TRUE(r.errors.empty());
    EXPECT_EQ(r.printed, "");
    QTest::mouseClick(r.widget(1), Qt::LeftButton);
    EXPECT_EQ(r.printed, "10\n");
    // CLICKED reads once: the first reading gives 1 and clears it, so the next gives 0.
    EXPECT_EQ(r.number("NUMBER_CLICK"), 1);
    EXPECT_EQ(r.number("CLICKED(1)"), 1);
    EXPECT_EQ(r.number("CLICKED(1)"), 0);
}

TEST(Events, SecondQuickClickIsQueuedAndRunsFromReturn)
{
    GuiRun r;
    r.run("BUTTON 1\nLABEL H\nON_CLICK 1,H\nEND\nH:\nWAIT 100\nPRINT NUMBER_EVENTS\nRETURN");
    QWidget* button = r.widget(1);
    // The second click arrives while the first handler lets messages through.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    QTest::mouseClick(button, Qt::LeftButton);
    // The first handler sees the second click waiting (NUMBER_EVENTS 1). The second handler runs
    // only after the first one's RETURN and sees an empty queue.
    EXPECT_EQ(r.printed, "1\n0\n");
}

TEST(Events, TimerTickInsideWaitEndsTheMainRun)
{
    GuiRun r;
    // The 30 ms tick runs its handler during the first WAIT. After RETURN the main run does not go
    // on, so "main" is never printed. TIMER_OFF stops further ticks.
    r.run("TIMER 1\nTIMER_INTERVAL 1,30\nLABEL T\nON_TIMER 1,T\nWAIT 100\nWAIT 100\nPRINT \"main\"\nEND\n"
          "T:\nTIMER_OFF 1\nPRINT \"tick\"\nRETURN");
    EXPECT_EQ(r.printed, "tick\n");
    EXPECT_TRUE(r.errors.empty());
}

// DISPLAY after THEN lets a queued tick run its handler, whose one-line IFs
// run their THEN text as anywhere else (a one-line IF inside a THEN text
// only has its condition evaluated).
TEST(Events, AHandlerStartedFromAThenTextRunsItsOneLineIfs)
{
    GuiRun r;
    // The empty loop gives the 1 ms timer time to queue a tick before DISPLAY lets it run. Only
    // "tick" is expected, because the nested one-line IF never prints.
    r.run("DIM I%\nTIMER 1\nTIMER_INTERVAL 1,1\nLABEL T\nON_TIMER 1,T\nFOR I% = 1 TO 300000\nNEXT I%\n"
          "IF 1 = 1 THEN DISPLAY\nEND\n"
          "T:\nTIMER_OFF 1\nIF 1 = 1 THEN PRINT \"tick\"\nIF 1 = 1 THEN IF 1 = 1 THEN PRINT \"nested\"\nRETURN");
    EXPECT_EQ(r.printed, "tick\n");
    EXPECT_TRUE(r.errors.empty());
}

TEST(Events, OffClickKeepsRecordingClicks)
{
    GuiRun r;
    r.run("BUTTON 1\nLABEL C\nON_CLICK 1,C\nOFF_CLICK 1\nEND\nC:\nPRINT \"ran\"\nRETURN");
    QTest::mouseClick(r.widget(1), Qt::LeftButton);
    r.settle();
    EXPECT_EQ(r.printed, "");
    // No handler is set, so NUMBER_CLICK reads -1, while CLICKED still records the click.
    EXPECT_EQ(r.number("NUMBER_CLICK"), -1);
    EXPECT_EQ(r.number("CLICKED(1)"), 1);
}

TEST(Events, NotificationDuringAStatementWaitsForEnd)
{
    GuiRun r;
    // TEXT changes the edit box: its handler does not cut into the statements
    // that follow, it runs once the run has ended.
    r.run("EDIT 1\nDIM A\nLABEL H\nON_CHANGE 1,H\nTEXT 1,\"x\"\nA=5\nEND\nH:\nPRINT NUMBER_CHANGE\nPRINT A\nRETURN");
    EXPECT_EQ(r.printed, "");
    r.settle();
    // The handler prints 5, which shows that A=5 ran before it even though the change came first.
    EXPECT_EQ(r.printed, "1\n5\n");
}

TEST(Events, DeferredHandlersRunLaterInArrivalOrder)
{
    GuiRun r;
    r.run("BUTTON 1\nBUTTON 2\nLABEL A\nLABEL B\nON_CLICK 1,A\nON_CLICK 2,B\nEND\nA:\nPRINT \"a\"\nRETURN\nB:\nPRINT \"b\"\nRETURN");
    // While deferred, clicks only queue their handlers. Undeferring and settling runs them in
    // arrival order, so button 2's handler runs before button 1's.
    r.rt.scheduler().defer();  // as while repaints are let through
    QTest::mouseClick(r.widget(2), Qt::LeftButton);
    QTest::mouseClick(r.widget(1), Qt::LeftButton);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(r.number("NUMBER_EVENTS"), 2);
    r.rt.scheduler().undefer();
    r.settle();
    EXPECT_EQ(r.printed, "b\na\n");
}

TEST(Events, AThousandQueuedHandlersRunOneAfterTheOther)
{
    GuiRun r;
    r.run("DIM N\nBUTTON 1\nLABEL H\nON_CLICK 1,H\nEND\nH:\nN=N+1\nRETURN");
    r.rt.scheduler().defer();
    // Unlike timer ticks, a thousand clicks on one object stay a thousand separate entries.
    // runQueuedHandlers drains all of them.
    for (int i = 0; i < 1000; ++i) r.state().router().click(1);
    r.rt.scheduler().undefer();
    r.rt.scheduler().runQueuedHandlers();
    EXPECT_EQ(r.number("N"), 1000);
    EXPECT_EQ(r.number("NUMBER_EVENTS"), 0);
}

TEST(Events, TicksOfATimerMergeWhileItsHandlerWaits)
{
    GuiRun r;
    r.run("DIM N\nBUTTON 2\nTIMER 1\nTIMER_INTERVAL 1,1\nLABEL T\nLABEL C\nON_TIMER 1,T\nON_CLICK 2,C\nEND\n"
          "T:\nN=N+1\nPRINT \"tick\"\nRETURN\nC:\nPRINT \"click\"\nRETURN");
    // Dozens of ticks while no handler may start: one entry, and the click
    // that came after it stays after it.
    r.rt.scheduler().defer();
    // Waits up to about 3 seconds, in 10 ms settles, for the first tick to be queued.
    for (int i = 0; i < 300 && r.rt.scheduler().pendingHandlers() == 0; ++i) r.settle(10);  // a busy machine ticks late
    r.settle(40);
    r.state().router().click(2);
    r.settle(40);
    // The merged tick counts once, plus the click.
    EXPECT_EQ(r.number("NUMBER_EVENTS"), 2);
    auto* timer = qobject_cast<QTimer*>(r.state().objects.find(1)->element.data());
    ASSERT_NE(timer, nullptr);
    // Stopped so that no new tick is queued while the queue is drained, which would add more
    // "tick" lines.
    timer->stop();
    r.rt.scheduler().undefer();
    r.rt.scheduler().runQueuedHandlers();
    EXPECT_EQ(r.printed, "tick\nclick\n");
    // Once its handler has started, the timer's next tick queues it again.
    r.rt.scheduler().defer();
    // Two ticks while deferred merge into one entry again, so N rises only to 2.
    r.state().router().timerTick(1);
    r.state().router().timerTick(1);
    EXPECT_EQ(r.number("NUMBER_EVENTS"), 1);
    r.rt.scheduler().undefer();
    r.rt.scheduler().runQueuedHandlers();
    EXPECT_EQ(r.number("N"), 2);
}

TEST(Events, AHandlerQueuedWhileNoneCouldStartRunsAfterTheRun)
{
    GuiRun r;
    // The click arrives while INKEY$ lets messages through, where no handler
    // may start; a later pass does not start it either; the end of the run does.
    bool clicked = false;
    QTimer clicker;
    clicker.setInterval(0);
    // Runs on every event-loop pass until button 1 exists with its click handler set, then clicks
    // it once. That moment falls inside one of the INKEY$ readings.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        GuiObject* o = r.state().objects.find(1);
        if (!o || o->rec.onClickLine == -1) return;
        clicker.stop();
        clicked = true;
        QTest::mouseClick(r.widget(1), Qt::LeftButton);
    });
    clicker.start();
    r.run("DIM A$\nBUTTON 1\nLABEL C\nON_CLICK 1,C\nA$=INKEY$\nA$=INKEY$\nA$=INKEY$\nEND\n"
          "C:\nPRINT \"clicked\"\nRETURN");
    ASSERT_TRUE(clicked);
    // The handler has not run when run returns. It runs during the later settle.
    EXPECT_EQ(r.printed, "");
    r.settle();
    EXPECT_EQ(r.printed, "clicked\n");
}

TEST(Events, EndInAHandlerLeavesTheRestQueued)
{
    GuiRun r;
    r.run("BUTTON 1\nLABEL H\nON_CLICK 1,H\nEND\nH:\nPRINT \"h\"\nEND");
    r.rt.scheduler().defer();
    r.state().router().click(1);
    r.state().router().click(1);
    r.rt.scheduler().undefer();
    r.rt.scheduler().runQueuedHandlers();
    // END in the first handler stops the draining, so the second click's entry is still counted in
    // NUMBER_EVENTS.
    EXPECT_EQ(r.printed, "h\n");
    EXPECT_EQ(r.number("NUMBER_EVENTS"), 1);
}

TEST(Events, KeyCodesAndModifierValues)
{
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code, special;
    };
    // The expected special values run: Shift 1, Alt 2, Control 3, Shift+Alt 4, Shift+Control 5,
    // Alt+Control 6. Keypad 5 has its own code, 101.
    const std::vector<KeyCase> cases = {
        {Qt::Key_A, Qt::NoModifier, 65, 0},       {Qt::Key_Z, Qt::NoModifier, 90, 0},
        {Qt::Key_5, Qt::NoModifier, 53, 0},       {Qt::Key_Left, Qt::NoModifier, 37, 0},
        {Qt::Key_Down, Qt::NoModifier, 40, 0},    {Qt::Key_F1, Qt::NoModifier, 112, 0},
        {Qt::Key_Return, Qt::NoModifier, 13, 0},  {Qt::Key_Escape, Qt::NoModifier, 27, 0},
        {Qt::Key_A, Qt::ShiftModifier, 65, 1},    {Qt::Key_A, Qt::AltModifier, 65, 2},
        {Qt::Key_A, Qt::ControlModifier, 65, 3},  {Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier, 65, 4},
        {Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, 65, 5},
        {Qt::Key_A, Qt::AltModifier | Qt::ControlModifier, 65, 6},
        {Qt::Key_5, Qt::KeypadModifier, 101, 0},
    };
    GuiRun r;
    r.run("LABEL U\nLABEL D\nON_KEY_UP 0,U\nON_KEY_DOWN 0,D\nEND\nU:\nRETURN\nD:\nRETURN");
    QWidget* main = r.widget(0);
    for (const KeyCase& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers);
        QApplication::sendEvent(main, &press);
        QApplication::sendEvent(main, &release);
        EXPECT_EQ(r.number("KEY_DOWN_CODE"), c.code) << c.key;
        EXPECT_EQ(r.number("KEY_UP_CODE"), c.code) << c.key;
        EXPECT_EQ(r.number("KEY_UP_SPECIAL"), c.special) << c.key << " " << int(c.modifiers);
        EXPECT_EQ(r.number("KEY_DOWN_SPECIAL"), c.special) << c.key;
    }
    // Both values name FORM0, the object that received the events.
    EXPECT_EQ(r.number("NUMBER_KEY_UP"), 0);
    EXPECT_EQ(r.number("NUMBER_KEY_DOWN"), 0);
    // A held left button counts on key down only.
    EXPECT_EQ(modifierValue(Qt::NoModifier, true, true), 4);
    EXPECT_EQ(modifierValue(Qt::NoModifier, true, false), 0);
    EXPECT_EQ(modifierValue(Qt::ShiftModifier, true, true), 4);
}

TEST(Events, KeysOnAControlAndTypedCharacters)
{
    GuiRun r;
    r.run("EDIT 3\nLABEL K\nON_KEY_DOWN 3,K\nEND\nK:\nPRINT KEY_DOWN_CODE\nRETURN");
    r.widget(3)->setFocus();
    QTest::keyClick(r.widget(3), Qt::Key_B);
    // The handler sees B as 66, and the edit box still receives the typed character.
    EXPECT_EQ(r.printed, "66\n");
    EXPECT_EQ(r.number("NUMBER_KEY_DOWN"), 3);
    EXPECT_EQ(r.widgetAs<QLineEdit>(3)->text(), "b");
    // A character typed into FORM0 is INKEY$'s, once.
    QTest::keyClick(r.widget(0), Qt::Key_Q);
    EXPECT_EQ(r.text("INKEY$"), "q");
    EXPECT_EQ(r.text("INKEY$"), "");
    // SCANCODE: the key pressed since the last reading.
    QTest::keyClick(r.widget(0), Qt::Key_W);
    EXPECT_EQ(r.number("SCANCODE"), 87);
    EXPECT_EQ(r.number("SCANCODE"), 0);
}

TEST(Events, KeysAFocusedControlIgnoresStayWithIt)
{
    GuiRun r;
    // COMMAND_TARGET_IS 3 places EDIT 4 on form 3, so form 3's key handler could be reached from a
    // control of its own.
    r.run("EDIT 1\nCOMBO 2\nFORM 3\nCOMMAND_TARGET_IS 3\nEDIT 4\nDIM N, F\nLABEL K\nLABEL FK\n"
          "ON_KEY_DOWN 0,K\nON_KEY_UP 0,K\nON_KEY_DOWN 3,FK\nEND\nK:\nN=N+1\nRETURN\nFK:\nF=F+1\nRETURN");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    const Qt::Key ignored[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_F2, Qt::Key_Return,
                               Qt::Key_Escape, Qt::Key_Shift, Qt::Key_Control};
    for (int n : {1, 2, 4}) {
        r.widget(n)->setFocus();
        // These keys on a focused edit, combo or form 3's edit reach no key handler and add
        // nothing to INKEY$.
        for (Qt::Key key : ignored) QTest::keyClick(r.widget(n), key);
    }
    r.settle();
    EXPECT_EQ(r.number("N"), 0);
    EXPECT_EQ(r.number("F"), 0);
    EXPECT_EQ(r.number("NUMBER_KEY_DOWN"), -1);
    EXPECT_EQ(r.number("NUMBER_KEY_UP"), -1);
    EXPECT_EQ(r.text("INKEY$"), "");
    // Keys pressed on the window itself are FORM0's.
    QTest::keyClick(r.widget(0), Qt::Key_Return);
    // One Return on FORM0 runs K twice, once for key down and once for key up.
    EXPECT_EQ(r.number("N"), 2);
    EXPECT_EQ(r.number("ASC(INKEY$)"), 13);
}

TEST(Events, MouseValuesStayWithTheirObject)
{
    GuiRun r;
    r.run("PICTURE 1\nLEFT 1,100\nTOP 1,50\nPROGRESS_BAR 2\nTOP 2,200\nALPHA 3\nTOP 3,300\n"
          "DIM N\nLABEL C\nON_CLICK 0,C\nEND\nC:\nN=N+1\nRETURN");
    // Local position (5,6) on the picture, which lies at left 100 and top 50 in the window.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 6), QPointF(105, 56), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(r.widget(1), &move);
    EXPECT_EQ(r.number("MOUSE_X_POSITION(1)"), 5);
    EXPECT_EQ(r.number("MOUSE_Y_POSITION(1)"), 6);
    EXPECT_EQ(r.number("MOUSE_X_POSITION(0)"), 0);
    EXPECT_EQ(r.number("MOUSE_Y_POSITION(0)"), 0);
    // A progress bar has no click of its own: clicking it clicks nothing else.
    QTest::mouseClick(r.widget(2), Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
    QTest::mouseClick(r.widget(3), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    r.settle();
    EXPECT_EQ(r.number("N"), 0);
    EXPECT_EQ(r.number("CLICKED(0)"), 0);
    EXPECT_EQ(r.number("MOUSE_LEFT_DOWN(0)"), 0);
    EXPECT_EQ(r.number("MOUSE_LEFT_DOWN(2)"), 1);
    EXPECT_EQ(r.number("MOUSE_X_LEFT_DOWN(2)"), 30);
    EXPECT_EQ(r.number("CLICKED(3)"), 1);
    // The window's own client area is FORM0's.
    QTest::mouseClick(r.state().frontend->mainWindow().client(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    EXPECT_EQ(r.number("N"), 1);
    EXPECT_EQ(r.number("MOUSE_X_LEFT_DOWN(0)"), 400);
}

TEST(Events, MouseValuesAreRecordedAndReadOnce)
{
    GuiRun r;
    r.run("PICTURE 1\nLEFT 1,10");
    QWidget* picture = r.widget(1);
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, QPoint(9, 10));
    // Each mouse value reads once. The right button was pressed but never released, so
    // MOUSE_RIGHT_UP reads 0.
    EXPECT_EQ(r.number("MOUSE_LEFT_DOWN(1)"), 1);
    EXPECT_EQ(r.number("MOUSE_LEFT_DOWN(1)"), 0);
    EXPECT_EQ(r.number("MOUSE_X_LEFT_DOWN(1)"), 5);
    EXPECT_EQ(r.number("MOUSE_Y_LEFT_DOWN(1)"), 6);
    EXPECT_EQ(r.number("MOUSE_LEFT_UP(1)"), 1);
    EXPECT_EQ(r.number("MOUSE_X_LEFT_UP(1)"), 7);
    EXPECT_EQ(r.number("MOUSE_RIGHT_DOWN(1)"), 1);
    EXPECT_EQ(r.number("MOUSE_Y_RIGHT_DOWN(1)"), 10);
    EXPECT_EQ(r.number("MOUSE_RIGHT_UP(1)"), 0);
    // A click on the picture is its click, not FORM0's.
    EXPECT_EQ(r.number("CLICKED(1)"), 1);
    EXPECT_EQ(r.number("CLICKED(0)"), 0);
}

TEST(Events, ClosingAFormRunsItsHandlerAndHidesIt)
{
    GuiRun r;
    r.run("FORM 2\nLABEL C\nON_CLOSE 2,C\nEND\nC:\nPRINT \"closed\"\nRETURN");
    // Closing runs the handler at once and leaves the form hidden rather than deleted.
    r.widget(2)->close();
    EXPECT_EQ(r.printed, "closed\n");
    EXPECT_FALSE(r.widget(2)->isVisible());
    EXPECT_EQ(r.number("SHOW(2)"), 0);
}

TEST(Events, AHandlerMayDeleteTheObjectThatRanIt)
{
    GuiRun r;
    // Button 1 is placed on form 2, and its own handler deletes form 2. Afterwards no error is
    // recorded and the button is gone too.
    r.run("FORM 2\nCOMMAND_TARGET_IS 2\nBUTTON 1\nCOMMAND_TARGET_IS 0\nLABEL C\nON_CLICK 1,C\nEND\nC:\nDELETE 2\nRETURN");
    QTest::mouseClick(r.widget(1), Qt::LeftButton);
    r.settle();
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.number("NUMBER_OBJECTS"), 0);
    EXPECT_EQ(r.widget(1), nullptr);
}

TEST(Events, MenuItemClick)
{
    GuiRun r;
    r.run("MAIN_MENU 1\nSUB_MENU 2\nPARENT 2,1\nLABEL M\nON_CLICK 2,M\nEND\nM:\nPRINT CAPTION$(2)+\"!\"\nRETURN");
    auto* action = qobject_cast<QAction*>(r.state().objects.find(2)->element.data());
    ASSERT_NE(action, nullptr);
    // The handler reads CAPTION$ when it runs, so it sees the text set just before the trigger.
    action->setText("Open");
    action->trigger();
    EXPECT_EQ(r.printed, "Open!\n");
}

}  // namespace
}  // namespace zx::test
