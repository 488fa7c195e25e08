// The scheduler's transitions on a real runtime without windows: handlers
// queued, deferred, chained through RETURN and merged; runs requested,
// chained and started; a device statement that waits while handlers run.
#include <functional>
#include <gtest/gtest.h>

#include "RecordingFrontend.h"
#include "host/LineInfo.h"

namespace zx {
namespace {

// Records what the scheduler asks of the window layer; a wait for messages
// calls `onWait` (where a test lets a notification arrive).
class SchedulingFrontend : public test::RecordingFrontend {
public:
    int dispatchRequests = 0, waits = 0, interrupts = 0, closes = 0;
    std::function<void()> onWait;
    void dispatchSoon() override { ++dispatchRequests; }
    void waitForMessages(int) override
    {
        ++waits;
        if (onWait) onWait();
    }
    void interruptWaits() override { ++interrupts; }
    void closeMainWindow() override { ++closes; }
};

// A device whose wait ends after a number of passes: EXECUTE_WAIT n waits
// for n passes, as a launched program would run for a while.
int passesLeft = 0;

void deviceWait(Runtime& rt, LineInfo& line)
{
    double n;
    if (!rt.numericArg(line, 0, n, errors::NotCorrectArithmeticExpression)) return;
    passesLeft = static_cast<int>(n);
    rt.scheduler().waitUntil([] { return passesLeft-- <= 0; });
}

class DeviceModule : public Module {
public:
    const char* name() const override { return "test device"; }
    void addStatements(StatementTable& t) override { t.add(Stmt::K_EXECUTE_WAIT, deviceWait); }
};

struct ScheduledRun {
    SchedulingFrontend frontend;
    Runtime rt{frontend};
    Scheduler& scheduler = rt.scheduler();

    ScheduledRun()
    {
        installModules(rt, nullptr);
        rt.install(std::make_unique<DeviceModule>());
        rt.standAlone = true;
    }
    ScheduledRun& run(const std::string& source)
    {
        rt.loadSource(source);
        rt.runProgram();
        return *this;
    }
    // Queues the handler at `name` where none may start (it stays queued).
    void queueWhileDeferred(const char* name)
    {
        scheduler.defer();
        scheduler.queueHandler(label(name));
        scheduler.undefer();
    }
    // Handlers may start again: those queued meanwhile run.
    void release()
    {
        scheduler.undefer();
        scheduler.runQueuedHandlers();
    }
    int label(const char* name) const
    {
        int line = -1;
        EXPECT_TRUE(rt.labels.Is_Label(name, line)) << name;
        return line;
    }
};

const char* const kTwoHandlers = "LABEL A\nLABEL B\nEND\nA:\nPRINT \"a\"\nRETURN\nB:\nPRINT \"b\"\nRETURN";

TEST(Scheduler, AHandlerQueuedAfterEndRunsAtOnce)
{
    ScheduledRun r;
    r.run(kTwoHandlers);
    EXPECT_FALSE(r.scheduler.runActive());
    r.scheduler.queueHandler(r.label("B"));
    EXPECT_EQ(r.frontend.printed, "b\n");
    EXPECT_FALSE(r.scheduler.inHandler());
    EXPECT_FALSE(r.scheduler.handlerBusy());
    EXPECT_TRUE(r.scheduler.stopped());
    EXPECT_EQ(r.frontend.dispatchRequests, 0);
}

TEST(Scheduler, DeferredHandlersWaitThenChainThroughReturn)
{
    ScheduledRun r;
    r.run(kTwoHandlers);
    r.scheduler.defer();
    r.scheduler.defer();
    r.scheduler.queueHandler(r.label("B"));
    r.scheduler.queueHandler(r.label("A"));
    r.scheduler.undefer();  // deferring nests: still deferred
    r.scheduler.runQueuedHandlers();
    EXPECT_EQ(r.frontend.printed, "");
    EXPECT_EQ(r.scheduler.pendingHandlers(), 2);
    EXPECT_EQ(r.frontend.dispatchRequests, 2);  // retried once the window loop has control
    r.release();
    EXPECT_EQ(r.frontend.printed, "b\na\n");
    EXPECT_EQ(r.scheduler.pendingHandlers(), 0);
}

TEST(Scheduler, EndInAHandlerLeavesTheRestQueued)
{
    ScheduledRun r;
    r.run("LABEL E\nLABEL A\nEND\nE:\nPRINT \"e\"\nEND\nA:\nPRINT \"a\"\nRETURN");
    r.scheduler.defer();
    r.scheduler.queueHandler(r.label("E"));
    r.scheduler.queueHandler(r.label("A"));
    r.release();
    EXPECT_EQ(r.frontend.printed, "e\n");
    EXPECT_EQ(r.scheduler.pendingHandlers(), 1);
    r.scheduler.runQueuedHandlers();
    EXPECT_EQ(r.frontend.printed, "e\na\n");
}

TEST(Scheduler, TicksOfOneTimerMergeWhileItsHandlerWaits)
{
    ScheduledRun r;
    r.run(kTwoHandlers);
    r.scheduler.defer();
    r.scheduler.queueHandler(r.label("A"), 1);
    r.scheduler.queueHandler(r.label("A"), 1);
    r.scheduler.queueHandler(r.label("B"), 2);
    r.scheduler.queueHandler(r.label("A"), 1);
    EXPECT_EQ(r.scheduler.pendingHandlers(), 2);
    r.release();
    EXPECT_EQ(r.frontend.printed, "a\nb\n");
}

TEST(Scheduler, ReturnOutsideAHandlerIsStillAnError)
{
    ScheduledRun r;
    r.run("RETURN");
    ASSERT_EQ(r.frontend.errors.size(), 1u);
    EXPECT_EQ(r.frontend.errors[0].rfind("(83)", 0), 0u) << r.frontend.errors[0];
}

TEST(Scheduler, RunsAreRequestedOneAtATime)
{
    ScheduledRun r;
    EXPECT_TRUE(r.scheduler.requestRun());
    EXPECT_TRUE(r.scheduler.runActive());
    EXPECT_FALSE(r.scheduler.requestRun());  // an editor never starts two runs
    EXPECT_TRUE(r.scheduler.takeStart());
    EXPECT_FALSE(r.scheduler.takeStart());
    r.run("PRINT 1");
    EXPECT_FALSE(r.scheduler.runActive());
    EXPECT_TRUE(r.scheduler.requestRun());
}

TEST(Scheduler, ARunStartsAfresh)
{
    ScheduledRun r;
    r.run(kTwoHandlers);
    r.queueWhileDeferred("A");
    r.run("PRINT 2");
    EXPECT_EQ(r.scheduler.pendingHandlers(), 0);
    EXPECT_EQ(r.frontend.printed, "2\n");
}

TEST(Scheduler, ChainEndsTheRunAndDropsItsHandlers)
{
    ScheduledRun r;
    r.run(kTwoHandlers);
    r.queueWhileDeferred("A");
    r.scheduler.chain();
    EXPECT_TRUE(r.scheduler.stopped());
    EXPECT_TRUE(r.scheduler.startPending());
    EXPECT_EQ(r.scheduler.pendingHandlers(), 0);
    r.scheduler.queueHandler(r.label("B"));
    EXPECT_EQ(r.scheduler.pendingHandlers(), 0);
    EXPECT_EQ(r.frontend.printed, "");
    // Closing FORM0 now closes it at once: no handler of that program runs.
    r.scheduler.close(r.label("A"));
    EXPECT_EQ(r.frontend.closes, 1);
    EXPECT_EQ(r.frontend.printed, "");
}

TEST(Scheduler, ADeviceWaitEndsWhenItsDeviceIsDone)
{
    ScheduledRun r;
    r.run("PRINT \"before\"\nEXECUTE_WAIT 3\nPRINT \"after\"");
    EXPECT_EQ(r.frontend.printed, "before\nafter\n");
    EXPECT_EQ(r.frontend.waits, 3);
}

TEST(Scheduler, HandlersRunWhileADeviceWaits)
{
    ScheduledRun r;
    // A click arrives during the second pass: its handler runs inside the
    // wait, and, as after any statement that lets a handler in, the run ends.
    r.frontend.onWait = [&r] {
        if (r.frontend.waits == 2) r.scheduler.queueHandler(r.label("H"));
    };
    r.run("LABEL H\nPRINT \"before\"\nEXECUTE_WAIT 100\nPRINT \"after\"\nEND\nH:\nPRINT \"handler\"\nRETURN");
    EXPECT_EQ(r.frontend.printed, "before\nhandler\n");
    EXPECT_EQ(r.frontend.waits, 2);
    EXPECT_TRUE(r.frontend.errors.empty());
}

TEST(Scheduler, ADeviceWaitKeepsDeferredHandlersQueued)
{
    ScheduledRun r;
    r.frontend.onWait = [&r] {
        if (r.frontend.waits == 1) r.scheduler.queueHandler(r.label("H"));
    };
    r.scheduler.defer();  // as INKEY$ or a repaint pass would
    r.run("LABEL H\nEXECUTE_WAIT 2\nPRINT \"after\"\nEND\nH:\nPRINT \"handler\"\nRETURN");
    EXPECT_EQ(r.frontend.printed, "after\n");
    EXPECT_EQ(r.scheduler.pendingHandlers(), 1);
    r.release();
    EXPECT_EQ(r.frontend.printed, "after\nhandler\n");
}

TEST(Scheduler, ClosingFormZeroEndsADeviceWaitAndRunsTheCloseHandler)
{
    ScheduledRun r;
    r.frontend.onWait = [&r] {
        if (r.frontend.waits == 1) r.scheduler.close(r.label("C"));
    };
    r.run("LABEL C\nEXECUTE_WAIT 100\nPRINT \"after\"\nEND\nC:\nPRINT \"closing\"\nRETURN");
    EXPECT_EQ(r.frontend.interrupts, 1);
    EXPECT_TRUE(r.scheduler.closing());
    // The close handler ran at the end of that pass; then the window closed.
    EXPECT_EQ(r.frontend.printed, "closing\n");
    EXPECT_EQ(r.frontend.closes, 1);
    // Nothing else starts while FORM0 closes.
    r.scheduler.queueHandler(r.label("C"));
    EXPECT_EQ(r.scheduler.pendingHandlers(), 0);
}

}  // namespace
}  // namespace zx
