/*
 * Evaluates and checks the arguments of the file statements, reporting each failure as a runtime
 * error before returning false. claimFileSlot restores the name argument's written case before any
 * evaluation, then checks number, bound, free slot and name in that order. openFileStream and
 * flushAfterWriting wrap the C stream calls, and closeFileStatement frees a slot through its
 * FileFamily.
 */
#include "io/FileStatementSupport.h"

#include <sys/stat.h>

#include "host/ArgSplit.h"
#include "host/ReadFile.h"
#include "host/Runtime.h"
#include "io/FileTables.h"
#include "values/Details.h"
#include "values/NumberText.h"
#include "values/VariableTarget.h"

namespace zx {

namespace {

// Marks a line whose argument was put back into its written case.
struct WrittenArgument : StatementData {};

bool startsWith(const std::string& s, std::string_view prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool fileNumberArg(Runtime& rt, LineInfo& line, int slot, int& n)
{
    double v;
    if (!rt.numericArg(line, slot, v, errors::FileNumberExpression)) return false;
    n = fileNumberOf(v);
    return true;
}

// The bounds sit half a unit outside the 32-bit range so values just inside it, such as
// 2147483647.4, still reach roundToInt32, while 1e10 or -3e9 become 0, which inRange rejects.
int fileNumberOf(double v)
{
    // Numbers beyond 32 bits would wrap around: they become 0, out of range.
    return v > -2147483648.5 && v < 2147483647.5 ? roundToInt32(v) : 0;
}

bool wholeArg(Runtime& rt, LineInfo& line, int slot, int& out)
{
    double v;
    if (!rt.numericArg(line, slot, v, errors::NotCorrectArithmeticExpression)) return false;
    out = roundToInt32(v);
    return true;
}

bool textArg(Runtime& rt, LineInfo& line, int slot, std::string& out) { return rt.stringArg(line, slot, out, errors::NotCorrectStringExpression); }

void keepWrittenArgument(LineInfo& line, int slot)
{
    // line.data is set before any early return, so the work below runs at most once per line even
    // when it does not apply.
    if (line.data) return;
    line.data = std::make_unique<WrittenArgument>();
    // Otherwise the written text after the first blank is split again into one fewer arguments
    // than the keyword's mode value, and only argument slot is replaced.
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
    // An empty message means the name resolved to a variable of the wrong shape; other messages
    // are told apart by their opening words in the current message language, and any unmatched one
    // counts as an arithmetic error.
    if (t.message.empty()) return wrongKind;
    if (startsWith(t.message, details::TargetIllegalName.in(language))) return errors::IllegalVariableName;
    if (startsWith(t.message, details::TargetNotDefined.in(language))) return errors::NotDefinedVariable;
    if (startsWith(t.message, details::TargetIndexOutOfRange.in(language))) return errors::ArrayIndexOutOfRange;
    if (startsWith(t.message, details::TargetBadIndexList.in(language))) return errors::NotCorrectIndexExpression;
    return errors::NotCorrectArithmeticExpression;
}

bool claimFileSlot(Runtime& rt, LineInfo& line, FileFamily& family, int& n, std::string& name)
{
    // Runs before argument 1 is evaluated, so the file name keeps its written case.
    keepWrittenArgument(line, 1);
    if (!fileNumberArg(rt, line, 0, n)) return false;
    if (n < 1) {
        rt.reportError(errors::FileNumberOutOfRange);
        return false;
    }
    // The bound is raised before the slot and name checks, so it stays raised when a later check
    // fails.
    family.raiseBound(n);
    if (family.find(n)) {
        rt.reportError(errors::FileAlreadyUsed);
        return false;
    }
    if (!textArg(rt, line, 1, name)) return false;
    if (family.nameInUse(name)) {
        rt.reportError(errors::FileAlreadyUsed);
        return false;
    }
    return true;
}

void closeFileStatement(Runtime& rt, LineInfo& line, FileFamily& family)
{
    int n;
    if (!fileNumberArg(rt, line, 0, n)) return;
    if (!checkRange(rt, family.inRange(n))) return;
    if (!family.find(n)) {
        rt.reportError(errors::FileNumberNotDefined);
        return;
    }
    // release erases the slot even when closing fails, so the number is free again after error
    // 105.
    if (!family.release(n)) rt.reportError(errors::CannotSaveFile);
}

std::FILE* openFileStream(const std::string& name, const char* mode)
{
    if (!isUsableFileName(name)) return nullptr;
    std::FILE* file = std::fopen(name.c_str(), mode);
    if (!file) return nullptr;
    // A directory opens for reading, but it is no file.
    struct stat st {};
    // fstat on the opened descriptor checks the object actually opened, and a failed fstat is
    // treated like a directory.
    if (::fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

bool flushAfterWriting(Runtime& rt, std::FILE* file, bool written)
{
    // Written bytes reach the disk at the end of the statement that wrote
    // them: nothing waits in a buffer for a close that may never come, and a
    // full disk is reported on the line that wrote.
    const bool ok = std::fflush(file) == 0 && written;
    if (!ok) {
        // Clearing the stream's error flag keeps this failure from staying set on the handle after
        // it has been reported.
        std::clearerr(file);
        rt.reportError(errors::CannotSaveFile);
    }
    return ok;
}

bool checkRange(Runtime& rt, bool inRange)
{
    if (!inRange) rt.reportError(errors::FileNumberOutOfRange);
    return inRange;
}

}  // namespace zx
