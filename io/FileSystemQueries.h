#pragma once
// Questions about names in the file system. Names are used as given.
#include <string>

namespace zx {

// Anything of that name (file, directory, device ...).
bool pathExists(const std::string& name);
// A file that is not a directory.
bool fileExists(const std::string& name);
bool directoryExists(const std::string& name);
// The current directory; empty when it cannot be told.
std::string currentDirectory();

}  // namespace zx
