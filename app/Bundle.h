#pragma once
// Writing stand-alone executables: a copy of the runtime with a program appended.
#include <string>
#include <vector>

namespace zx {

// Copies the runtime part of `runtimeExecutable` (without any program or
// resources it already carries) to `output`, appends the files `resources` as
// its resource store (named by resourceNameFor) and the program of
// `programFile`, and makes the result executable. False with a message on failure.
bool writeBundle(const std::string& runtimeExecutable, const std::string& programFile,
                 const std::vector<std::string>& resources, const std::string& output,
                 std::string& error);

}  // namespace zx
