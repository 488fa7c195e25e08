#include "host/PluginLibrary.h"

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

#include "io/ResourceStore.h"

namespace zx {

namespace {

bool fileExists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool standAloneLooksWithTheRuntime = false;

// Where the library may be: the file its environment variable names, alone,
// when it is set; else beside the running executable, then for stand-alone
// executables where zoltravex was built and where it is installed.
std::vector<std::string> candidates(const PluginLibrary& library)
{
    if (const char* chosen = std::getenv(library.environment); chosen && *chosen) return {chosen};
    std::vector<std::string> paths;
    const std::string executable = currentExecutable();
    const size_t slash = executable.rfind('/');
    if (slash != std::string::npos) paths.push_back(executable.substr(0, slash + 1) + library.file);
    if (standAloneLooksWithTheRuntime)
        for (const char* dir : {ZX_BUILT_BIN_DIR, ZX_INSTALLED_BIN_DIR})
            paths.push_back(std::string(dir) + "/" + library.file);
    return paths;
}

}  // namespace

void lookForPluginsWithTheRuntime()
{
    standAloneLooksWithTheRuntime = true;
}

void* loadPluginEntry(const PluginLibrary& library)
{
    const std::vector<std::string> paths = candidates(library);
    std::string path;
    for (const std::string& candidate : paths)
        if (fileExists(candidate)) {
            path = candidate;
            break;
        }
    if (path.empty()) {
        std::fprintf(stderr, "zoltravex: %s %s is missing; %s\n", library.what,
                     paths.empty() ? library.file : paths.front().c_str(), library.consequence);
        return nullptr;
    }
    // The library is linked to be bound whole as it loads (-z now), so that a
    // symbol missing in this executable fails here; the libraries it needs
    // bind their functions as they are first called, which saves a fifth of
    // the cost of loading.
    void* handle = ::dlopen(path.c_str(), RTLD_LAZY | (library.global ? RTLD_GLOBAL : RTLD_LOCAL));
    void* entry = handle ? ::dlsym(handle, library.entry) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        std::fprintf(stderr, "zoltravex: cannot load %s %s: %s; %s\n", library.what, path.c_str(),
                     why ? why : "no entry point", library.consequence);
        if (handle) ::dlclose(handle);
    }
    return entry;
}

}  // namespace zx
