#pragma once
// The trace file: one CR LF record per executed line, error and switch.
#include <cstdio>
#include <string>
#include <string_view>

namespace zx {

class Trace {
public:
    ~Trace() { close(); }
    bool isOn() const { return file_ != nullptr; }
    // Creates or truncates the file; false when it cannot be created.
    bool open(const std::string& path);
    // Writes "date|time" followed by `record`.
    void write(std::string_view record);
    void writeLine(int sourceLine);
    void close();

private:
    std::FILE* file_ = nullptr;
};

}  // namespace zx
