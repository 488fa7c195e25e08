/*
 * Keeps one trace file handle. Opening truncates the file. Each record is prefixed with
 * "date|time" and ended with CR LF, and closing goes through closeStream and clears the handle.
 */
#include "host/Trace.h"

#include "host/HostFunctions.h"

#include "host/ReadFile.h"
#include "host/StopSignals.h"

namespace zx {

namespace {

std::string stamp() { return currentDateText() + '|' + currentTimeText(); }

}  // namespace

bool Trace::open(const std::string& path)
{
    // Reopening first closes any trace already open.
    close();
    if (!isUsableFileName(path)) return false;
    file_ = std::fopen(path.c_str(), "wb");
    listWrittenStream(file_);
    return file_ != nullptr;
}

void Trace::write(std::string_view record)
{
    // With no file open, records are silently dropped.
    if (!file_) return;
    std::string line = stamp();
    line.append(record);
    line.append("\r\n");
    std::fwrite(line.data(), 1, line.size(), file_);
}

void Trace::writeLine(int sourceLine)
{
    write("->line=" + std::to_string(sourceLine));
}

void Trace::close()
{
    closeStream(file_);
    file_ = nullptr;
}

}  // namespace zx
