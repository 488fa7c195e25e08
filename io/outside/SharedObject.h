#pragma once
// One shared object opened with dlopen, closed when replaced or destroyed.
#include <string>

namespace zx {

class SharedObject {
public:
    SharedObject() = default;
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;
    ~SharedObject() { close(); }

    // Opens `name` as dlopen finds it (a path, or a bare name by the linker's
    // search), closing what was open before. False when it does not load.
    bool open(const std::string& name);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    // The export `name`; null when missing or when nothing is open.
    void* symbol(const std::string& name) const;

private:
    void* handle_ = nullptr;
};

}  // namespace zx
