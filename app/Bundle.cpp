/*
 * Builds a stand-alone executable from three parts written in order: the bare runtime, a resource
 * block and the encoded program. writeBundle reads the runtime and the program file, then cuts any
 * program and resource block the runtime already carries. resourceBlockOf reads every resource
 * file and encodes them into one block. Each failure puts a message in `error` and returns false;
 * nothing is written until every part has been built.
 */
#include "app/Bundle.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/Payload.h"
#include "host/ReadFile.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "io/ResourceStore.h"

namespace zx {

namespace {

// The resource block of the files `paths`; empty when there are none.
bool resourceBlockOf(const std::vector<std::string>& paths, std::string& block, std::string& error)
{
    // Cleared first so an empty path list leaves an empty block, which adds no bytes to the
    // output.
    block.clear();
    if (paths.empty()) return true;
    std::vector<std::pair<std::string, std::string>> resources;
    for (const std::string& path : paths) {
        std::string bytes;
        if (!readWholeFile(path, bytes)) {
            error = "cannot read the resource " + path + ": " + std::strerror(errno);
            return false;
        }
        resources.emplace_back(resourceNameFor(path), std::move(bytes));
    }
    return encodeResourceBlock(resources, block, error);
}

}  // namespace

bool writeBundle(const std::string& runtimeExecutable, const std::string& programFile,
                 const std::vector<std::string>& resourcePaths, const std::string& output,
                 std::string& error)
{
    std::string program;
    if (!readWholeFile(programFile, program)) {
        error = "cannot read " + programFile + ": " + std::strerror(errno);
        return false;
    }
    std::string runtime;
    if (!readWholeFile(runtimeExecutable, runtime)) {
        error = "cannot read the runtime " + runtimeExecutable;
        return false;
    }
    // Bundling from a bundle: the carried program starts at startOffset, and its resource block
    // ends there. For example, with a program at 900 and a 100-byte block, the runtime is cut to
    // 900 bytes, then to 800.
    if (auto carried = parseAppendedProgram(runtime)) {
        runtime.resize(carried->startOffset);
        runtime.resize(runtime.size() - trailingResourceBlockSize(runtime));
    }
    std::string resources;
    if (!resourceBlockOf(resourcePaths, resources, error)) return false;

    std::string payload;
    int badLine = 0;
    // encodePayload sets badLine above 0 for a line with a character it cannot carry; left at 0,
    // the failure is the program's size.
    if (!encodePayload(splitSourceText(program), payload, badLine)) {
        error = badLine > 0 ? programFile + ":" + std::to_string(badLine)
                                  + ": this line holds a character (0x00 or 0x17) that cannot be bundled"
                            : programFile + ": the program is too large to bundle";
        return false;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + output + ": " + std::strerror(errno);
        return false;
    }
    out.write(runtime.data(), static_cast<std::streamsize>(runtime.size()));
    out.write(resources.data(), static_cast<std::streamsize>(resources.size()));
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    out.close();
    // Checked after close so that an error raised while flushing the last bytes is also reported.
    if (!out) {
        error = "cannot write " + output;
        return false;
    }
    ::chmod(output.c_str(), 0755);
    return true;
}

}  // namespace zx
