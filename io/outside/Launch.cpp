#include "io/outside/Launch.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <optional>
#include <string>

#include "host/LineInfo.h"
#include "host/Runtime.h"
#include "host/Scheduler.h"
#include "io/outside/ProgramLauncher.h"
#include "values/ErrorNumbers.h"

namespace zx {

namespace {

// Without a descriptor that wakes the wait when the program ends, the wait
// looks at the program this often.
constexpr int kPollMs = 10;
// With one, the window messages alone set the pace.
constexpr int kWakeMs = 250;

bool planCommand(Runtime& rt, LineInfo& line, LaunchPlan& plan)
{
    std::string command;
    if (!rt.stringArg(line, 0, command, errors::NotCorrectStringExpression)) return false;
    if (planLaunch(command, plan)) return true;
    rt.reportError(errors::CannotExecute);
    return false;
}

void execute(Runtime& rt, LineInfo& line)
{
    LaunchPlan plan;
    if (planCommand(rt, line, plan) && !launchDetached(plan)) rt.reportError(errors::CannotExecute);
}

// Waits with the windows alive and handlers running; closing FORM0 ends the
// wait and leaves the program running.
void executeWait(Runtime& rt, LineInfo& line)
{
    LaunchPlan plan;
    if (!planCommand(rt, line, plan)) return;
    LaunchedProgram program;
    if (!program.start(plan)) {
        rt.reportError(errors::CannotExecute);
        return;
    }
    std::optional<QSocketNotifier> wake;
    if (program.endDescriptor() >= 0 && QAbstractEventDispatcher::instance())
        wake.emplace(program.endDescriptor(), QSocketNotifier::Read);
    rt.scheduler().waitUntil([&program] { return program.ended(); }, wake ? kWakeMs : kPollMs);
}

class LaunchModule : public Module {
public:
    const char* name() const override { return "launch"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_EXECUTE, execute);
        t.add(Stmt::K_EXECUTE_WAIT, executeWait);
    }
};

}  // namespace

std::unique_ptr<Module> makeLaunchModule() { return std::make_unique<LaunchModule>(); }

}  // namespace zx
