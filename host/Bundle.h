#pragma once
// Writing stand-alone executables: a copy of the runtime with a program appended.
#include <string>

namespace zx {

// Copies the runtime part of `runtimeExecutable` (without any program it
// already carries) to `output`, appends the program of `programFile` and makes
// the result executable. False with a message on failure.
bool writeBundle(const std::string& runtimeExecutable, const std::string& programFile,
                 const std::string& output, std::string& error);

// Reads a whole file; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace zx
