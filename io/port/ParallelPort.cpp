// The port library is the file named by ZOLTRAVEX_PORT_LIBRARY, else
// libinpout32.so next to the running executable, else whatever the dynamic
// linker finds under that name. It stays loaded while the port is on.
#include "io/port/ParallelPort.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "host/LineInfo.h"
#include "host/Runtime.h"
#include "io/ResourceStore.h"
#include "io/outside/SharedObject.h"
#include "values/Details.h"
#include "values/ErrorNumbers.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"
#include "values/NumberText.h"

namespace zx {

namespace {

constexpr const char* kLibraryName = "libinpout32.so";
constexpr int kHighestPort = 1000;

using Out32 = void (*)(short, short);
using Inp32 = short (*)(short);
using IsDriverOpen = int (*)();

std::string portLibraryPath()
{
    const char* chosen = std::getenv("ZOLTRAVEX_PORT_LIBRARY");
    if (chosen && *chosen) return chosen;
    const std::string executable = currentExecutable();
    const size_t slash = executable.rfind('/');
    if (slash != std::string::npos) {
        const std::string beside = executable.substr(0, slash + 1) + kLibraryName;
        struct stat info;
        if (::stat(beside.c_str(), &info) == 0) return beside;
    }
    return kLibraryName;
}

class PortState : public RuntimeExtension {
public:
    explicit PortState(Runtime&) {}

    bool on() const { return out_ != nullptr; }

    // Loads the library and finds its exports; false (all unloaded) when any
    // step fails or the library says its driver is not ready.
    bool switchOn()
    {
        if (!library_.open(portLibraryPath())) return false;
        out_ = reinterpret_cast<Out32>(library_.symbol("Out32"));
        in_ = reinterpret_cast<Inp32>(library_.symbol("Inp32"));
        const auto ready = reinterpret_cast<IsDriverOpen>(library_.symbol("IsInpOutDriverOpen"));
        if (!out_ || !in_ || (ready && ready() == 0)) {
            switchOff();
            return false;
        }
        return true;
    }

    void switchOff()
    {
        out_ = nullptr;
        in_ = nullptr;
        library_.close();
    }

    void write(int port, int value) const { out_(static_cast<short>(port), static_cast<short>(value)); }
    int read(int port) const { return in_(static_cast<short>(port)); }

private:
    SharedObject library_;
    Out32 out_ = nullptr;
    Inp32 in_ = nullptr;
};

// `x` rounded (ties to even) within [low, high]; false outside, also for
// numbers too large to round and for NaN.
bool roundedWithin(double x, int low, int high, int& out)
{
    if (!(x > -1073741824.0 && x < 1073741824.0)) return false;  // beyond +-2^30
    const int r = roundToInt32(x);
    if (r < low || r > high) return false;
    out = r;
    return true;
}

void parallelOn(Runtime& rt, LineInfo&)
{
    PortState& port = rt.extension<PortState>();
    if (port.on()) {
        rt.reportError(errors::PortAlreadyOn);
        return;
    }
    if (!port.switchOn()) rt.reportError(errors::PortLibraryNotReady);
}

void parallelOff(Runtime& rt, LineInfo&)
{
    PortState& port = rt.extension<PortState>();
    if (!port.on()) {
        rt.reportError(errors::PortAlreadyOff);
        return;
    }
    port.switchOff();
}

void parallelOut(Runtime& rt, LineInfo& line)
{
    PortState& port = rt.extension<PortState>();
    if (!port.on()) {
        rt.reportError(errors::PortNotOn);
        return;
    }
    double p, v;
    if (!rt.numericArg(line, 0, p, errors::NotCorrectArithmeticExpression)) return;
    if (!rt.numericArg(line, 1, v, errors::NotCorrectArithmeticExpression)) return;
    int address, value;
    if (!roundedWithin(p, 0, kHighestPort, address)) {
        rt.reportError(errors::PortNumberOutOfRange);
        return;
    }
    if (!roundedWithin(v, 0, 255, value)) {
        rt.reportError(errors::ValueNotIn0To255);
        return;
    }
    port.write(address, value);
}

// PARALLEL_INP(p): the port's range is tested before rounding, so 1000.4 is
// refused where PARALLEL_OUT would take it.
bool parallelInp(const PortState& port, FunctionCall& call)
{
    if (!port.on()) return call.fail(details::ParallelPortNotOn);
    const double p = call.number(0);
    if (!(p >= 0 && p <= kHighestPort)) return call.fail(details::PortOutOfRange);
    return call.returnNumber(port.read(call.rounded(0)));
}

class PortModule : public Module {
public:
    const char* name() const override { return "port"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_PARALLEL_ON, parallelOn);
        t.add(Stmt::K_PARALLEL_OUT, parallelOut);
        t.add(Stmt::K_PARALLEL_OFF, parallelOff);
    }
    void addFunctions(Runtime& rt) override
    {
        const PortState& port = rt.extension<PortState>();
        rt.evaluator().defineFunction("PARALLEL_INP", "N", false,
                                      [&port](FunctionCall& call) { return parallelInp(port, call); });
    }
    void resetForRun(Runtime& rt) override { rt.extension<PortState>().switchOff(); }
    void endProcess(Runtime& rt) override { rt.extension<PortState>().switchOff(); }
};

}  // namespace

std::unique_ptr<Module> makePortModule() { return std::make_unique<PortModule>(); }

}  // namespace zx
