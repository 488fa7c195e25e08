#pragma once
// The runtime's command line.
#include <string>
#include <vector>

namespace zx {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string screenshot;              // --screenshot FILE.png
    std::string programFile;             // FILE.bas, empty in editor-link mode
    std::vector<std::string> programArgs;
    // --bundle FILE.bas -o OUT [--resource PATH]...
    bool bundle = false;
    std::string bundleOutput;
    std::vector<std::string> resources;
};

// Parses argv[1..]; on a usage error returns false with a message.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

const char* usageText();

}  // namespace zx
