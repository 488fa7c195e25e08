#pragma once
// Files by name: which names the system can take, and reading a whole file
// (programs for the command line, CHAIN and bundles, and the data files that
// loading statements find on disk).
#include <string>
#include <string_view>

namespace zx {

// Whether the system can take `name` as a file name as it is: not empty and
// without a NUL byte (which would silently cut it short).
inline bool isUsableFileName(std::string_view name)
{
    return !name.empty() && name.find('\0') == std::string_view::npos;
}

// Reads a whole file; false (with errno set) when it cannot be read, as for
// a directory.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace zx
