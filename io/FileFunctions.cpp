// The file module: its functions, system variables and reset before a run.
#include <cstdio>
#include <sys/stat.h>

#include "io/FileStatementSupport.h"
#include "io/FileStatements.h"
#include "io/FileSystemQueries.h"
#include "io/FileTables.h"
#include "io/TextLines.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"

namespace zx {

namespace {

// The open slot of file number argument 0, or null after failing the call.
FileSlot* openSlot(FunctionCall& call, FileFamily& family)
{
    const int n = fileNumberOf(call.number(0));
    if (!family.inRange(n)) {
        call.fail(details::FileOutOfRange);
        return nullptr;
    }
    FileSlot* s = family.find(n);
    if (!s) call.fail(details::FileNotDefined);
    return s;
}

void defineFunctions(Runtime& rt)
{
    Evaluator& e = rt.evaluator();
    e.defineFunction("FILE_EOF", "N", false, [&rt](FunctionCall& call) {
        FileSlot* s = openSlot(call, rt.extension<FileTables>().text);
        if (!s) return false;
        // A file being written is always at its end; it is not read to find out.
        return call.returnNumber(s->mode != "R" || atEnd(s->handle) ? 1 : 0);
    });
    e.defineFunction("FILEBIN_POS", "N", false, [&rt](FunctionCall& call) {
        FileSlot* s = openSlot(call, rt.extension<FileTables>().binary);
        return s && call.returnNumber(static_cast<double>(ftello(s->handle)));
    });
    e.defineFunction("FILEBIN_SIZE", "N", false, [&rt](FunctionCall& call) {
        FileSlot* s = openSlot(call, rt.extension<FileTables>().binary);
        if (!s) return false;
        struct stat st {};
        if (::fstat(fileno(s->handle), &st) != 0) return call.fail(details::ErrorInFunction);
        return call.returnNumber(static_cast<double>(st.st_size));
    });
    e.defineFunction("FILE_EXISTS", "T", false, [](FunctionCall& call) {
        return call.returnNumber(fileExists(call.text(0)) ? 1 : 0);
    });
    e.defineFunction("DIR_EXISTS", "T", false, [](FunctionCall& call) {
        return call.returnNumber(directoryExists(call.text(0)) ? 1 : 0);
    });
}

// The file family: text and binary files, directories and their listing.
class FileModule : public Module {
public:
    const char* name() const override { return "files"; }
    void addStatements(StatementTable& t) override
    {
        registerTextFileStatements(t);
        registerBinaryFileStatements(t);
        registerFileSystemStatements(t);
    }
    void addFunctions(Runtime& rt) override { defineFunctions(rt); }
    bool systemString(Runtime& rt, SystemVariable v, std::string& out) override
    {
        switch (v) {
        case SystemVariable::DIR_CURRENT_S:
            out = currentDirectory();
            return true;
        case SystemVariable::FILE_FIND_FIRST_S:
            out = rt.extension<FileTables>().listing.first();
            return true;
        case SystemVariable::FILE_FIND_NEXT_S:
            out = rt.extension<FileTables>().listing.following();
            return true;
        default:
            return false;
        }
    }
    // Files left open by the previous run are closed.
    void resetForRun(Runtime& rt) override { rt.extension<FileTables>().reset(); }
    void endProcess(Runtime& rt) override { rt.extension<FileTables>().closeFiles(); }
};

}  // namespace

std::unique_ptr<Module> makeFileModule() { return std::make_unique<FileModule>(); }

}  // namespace zx
