/*
 * Holds the usage text and the parser that turns argv[1..] into a CommandLine. Options are read
 * until the first argument that is not an option, or until "--". The next argument becomes the
 * program file, and all that follow are the program's own arguments. The parser then checks that
 * --bundle, -o and --resource are used together.
 */
#include "app/CommandLine.h"

namespace zx {

const char* usageText()
{
    return "Usage: zoltravex [OPTIONS] [FILE.bas [ARGS...]]\n"
           "       zoltravex --bundle FILE.bas -o OUT [--resource PATH]...\n"
           "\n"
           "Runs a ZOLTRAVEX program. Without a program file the runtime waits for\n"
           "programs from the editor.\n"
           "\n"
           "Options:\n"
           "  --headless          show no window: printed text goes to standard output,\n"
           "                      errors to standard error, and the process exits when\n"
           "                      the program's run ends (status 1 after an error)\n"
           "  --screenshot PNG    when the run ends, save a picture of the windows\n"
           "  --bundle FILE.bas   write a stand-alone executable (with -o OUT)\n"
           "  --resource PATH     with --bundle: store a data file inside the executable;\n"
           "                      the program's loading statements find it by PATH\n"
           "  --help              show this help\n"
           "  --version           show the version\n"
           "\n"
           "Arguments after FILE.bas belong to the program (PARAM_NUMBER, PARAM_VALUE$).\n";
}

bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error)
{
    size_t i = 0;
    // Takes the argument after the option by advancing the shared index i, so the loop does not
    // read it again. It fails when the option is the last argument.
    auto needValue = [&](const std::string& option, std::string& value) {
        if (i + 1 >= args.size()) {
            error = "option " + option + " needs a value";
            return false;
        }
        value = args[++i];
        return true;
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--version") out.version = true;
        else if (a == "--headless") out.headless = true;
        else if (a == "--screenshot") { if (!needValue(a, out.screenshot)) return false; }
        else if (a == "--bundle") { out.bundle = true; if (!needValue(a, out.programFile)) return false; }
        else if (a == "-o") { if (!needValue(a, out.bundleOutput)) return false; }
        else if (a == "--resource") {
            std::string path;
            if (!needValue(a, path)) return false;
            out.resources.push_back(path);
        }
        else if (a == "--") { ++i; break; }
        else if (a.size() > 1 && a[0] == '-') { error = "unknown option " + a; return false; }
        else break;
    }
    // Options after the program file are not parsed. For example, "--headless game.bas -x" gives
    // programFile "game.bas" and programArgs {"-x"}.
    if (i < args.size()) {
        if (out.bundle) {
            error = "unexpected argument " + args[i];
            return false;
        }
        out.programFile = args[i++];
        out.programArgs.assign(args.begin() + static_cast<long>(i), args.end());
    }
    if (out.bundle && out.bundleOutput.empty()) {
        error = "--bundle needs -o OUT";
        return false;
    }
    // -o and --resource mean nothing without --bundle, so they are refused here rather than
    // ignored.
    if (!out.bundle && (!out.bundleOutput.empty() || !out.resources.empty())) {
        error = "-o and --resource go with --bundle";
        return false;
    }
    return true;
}

}  // namespace zx
