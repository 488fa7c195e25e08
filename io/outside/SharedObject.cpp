#include "io/outside/SharedObject.h"

#include <dlfcn.h>

namespace zx {

bool SharedObject::open(const std::string& name)
{
    close();
    // A name with a NUL inside would load something else than it says.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    handle_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

void SharedObject::close()
{
    if (handle_) ::dlclose(handle_);
    handle_ = nullptr;
}

void* SharedObject::symbol(const std::string& name) const
{
    if (!handle_ || name.find('\0') != std::string::npos) return nullptr;
    return ::dlsym(handle_, name.c_str());
}

}  // namespace zx
