/*
 * Builds a stand-alone executable by concatenating three parts into the output file: the runtime's
 * own bytes, a resource block made from the given files, and the encoded program payload.
 * readWholeFile loads every input. Before writing, writeBundle strips any program and resource
 * block that the runtime copy already carries, so bundling from a bundled executable does not
 * stack payloads. Any failure leaves a readable message in `error` and returns false before the
 * output is opened, except when the write itself fails.
 */
#include "host/Bundle.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/Payload.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "io/ResourceStore.h"

namespace zx {

bool readWholeFile(const std::string& path, std::string& bytes)
{
    // O_CLOEXEC keeps the descriptor from leaking into any process started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // A directory is refused with errno set to EISDIR, so that the callers' strerror text
    // describes the failure.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return false;
    }
    std::string data;
    // st_size is only a reliable length for regular files. Other files (pipes, devices) are read
    // without reserving space.
    if (S_ISREG(st.st_mode)) data.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) data.append(buffer, static_cast<size_t>(n));
        else if (n == 0) break;
        else if (errno != EINTR) {
            // close may change errno, so the read error is saved and put back for the caller's
            // message.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
    }
    ::close(fd);
    // On any failure `bytes` is left untouched; it is replaced only after a complete read.
    bytes = std::move(data);
    return true;
}

namespace {

// The resource block of the files `paths`; empty when there are none.
bool resourceBlockOf(const std::vector<std::string>& paths, std::string& block, std::string& error)
{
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
    if (auto carried = parseAppendedProgram(runtime)) {
        // Cutting at the carried program's start offset leaves the runtime followed by its old
        // resource block. The second resize then removes that block, whose size
        // trailingResourceBlockSize reads from the end.
        runtime.resize(carried->startOffset);
        runtime.resize(runtime.size() - trailingResourceBlockSize(runtime));
    }
    std::string resources;
    if (!resourceBlockOf(resourcePaths, resources, error)) return false;

    std::string payload;
    int badLine = 0;
    // A positive badLine names the line that cannot be encoded. 0 means the whole program was too
    // large.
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
    // The parts must be written in this order: runtime, resources, then the payload at the very
    // end.
    out.write(runtime.data(), static_cast<std::streamsize>(runtime.size()));
    out.write(resources.data(), static_cast<std::streamsize>(resources.size()));
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    out.close();
    if (!out) {
        error = "cannot write " + output;
        return false;
    }
    ::chmod(output.c_str(), 0755);
    return true;
}

}  // namespace zx
