#pragma once
// Reading a whole file: programs (the command line, CHAIN, bundles) and the
// data files that loading statements find on disk.
#include <string>

namespace zx {

// Reads a whole file; false (with errno set) when it cannot be read, as for
// a directory.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace zx
