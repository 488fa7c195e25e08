#include "io/midi/OnDemandLibrary.h"

#include <cstdio>
#include <dlfcn.h>

namespace zx {

OnDemandLibrary::OnDemandLibrary(const char* soname) : soname_(soname)
{
    handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = ::dlerror();
        missing_ = soname_ + " (" + (reason ? reason : "it cannot be loaded") + ")";
    }
}

void* OnDemandLibrary::symbol(const char* name)
{
    if (!handle_) return nullptr;
    void* found = ::dlsym(handle_, name);
    // The first function missing is the one named: any one makes the library unusable.
    if (!found && missing_.empty()) missing_ = soname_ + " (it has no function " + name + ")";
    return found;
}

void reportMissingMidiLibrary(const std::string& missing)
{
    std::fprintf(stderr, "zoltravex: MIDI cannot use %s\n", missing.c_str());
    std::fflush(stderr);
}

}  // namespace zx
