#include "io/FileStatementSupport.h"

#include "host/ArgSplit.h"
#include "host/Runtime.h"
#include "io/FileTables.h"
#include "values/Details.h"
#include "values/NumberText.h"
#include "values/VariableTarget.h"

namespace zx {

namespace {

// Marks a line whose file-name argument was put back into its written case.
struct WrittenFileName : StatementData {};

bool startsWith(const std::string& s, std::string_view prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool fileNumberArg(Runtime& rt, LineInfo& line, int slot, int& n)
{
    double v;
    if (!rt.numericArg(line, slot, v, 55)) return false;
    n = roundToInt32(v);
    return true;
}

bool wholeArg(Runtime& rt, LineInfo& line, int slot, int& out)
{
    double v;
    if (!rt.numericArg(line, slot, v, 29)) return false;
    out = roundToInt32(v);
    return true;
}

bool textArg(Runtime& rt, LineInfo& line, int slot, std::string& out) { return rt.stringArg(line, slot, out, 52); }

void keepWrittenFileName(LineInfo& line, int slot)
{
    if (line.data) return;
    line.data = std::make_unique<WrittenFileName>();
    if (!line.keyword || line.keyword->written) return;
    const size_t blank = line.upper.find(' ');
    if (blank == std::string::npos) return;
    ArgSlots written;
    const int count = static_cast<int>(line.keyword->mode) - 1;
    if (Separe_Expression(std::string_view(line.written).substr(blank + 1), count, written))
        line.args[static_cast<size_t>(slot)] = written[static_cast<size_t>(slot)];
}

int targetFailure(Runtime& rt, const VariableTarget& t, int wrongKind)
{
    const int language = rt.messageLanguage();
    if (t.message.empty()) return wrongKind;
    if (startsWith(t.message, details::TargetIllegalName.in(language))) return 27;
    if (startsWith(t.message, details::TargetNotDefined.in(language))) return 28;
    if (startsWith(t.message, details::TargetIndexOutOfRange.in(language))) return 30;
    if (startsWith(t.message, details::TargetBadIndexList.in(language))) return 31;
    return 29;
}

bool claimFileSlot(Runtime& rt, LineInfo& line, FileFamily& family, int& n, std::string& name)
{
    keepWrittenFileName(line, 1);
    if (!fileNumberArg(rt, line, 0, n)) return false;
    if (n < 1) {
        rt.reportError(78);
        return false;
    }
    family.raiseBound(n);
    if (family.slot(n).inUse()) {
        rt.reportError(122);
        return false;
    }
    if (!textArg(rt, line, 1, name)) return false;
    if (family.nameInUse(name)) {
        rt.reportError(122);
        return false;
    }
    return true;
}

bool checkRange(Runtime& rt, bool inRange)
{
    if (!inRange) rt.reportError(78);
    return inRange;
}

}  // namespace zx
