#include "io/FileTables.h"

#include <algorithm>
#include <dirent.h>

namespace zx {

void FileFamily::raiseBound(int n)
{
    if (n > bound_) bound_ = n;
    if (slots_.size() < static_cast<size_t>(bound_) + 2) slots_.resize(static_cast<size_t>(bound_) + 2);
}

bool FileFamily::nameInUse(const std::string& name) const
{
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const FileSlot& s) { return s.inUse() && s.name == name; });
}

void FileFamily::occupy(int n, const char* mode, const std::string& name, std::FILE* handle)
{
    FileSlot& s = slot(n);
    s.mode = mode;
    s.name = name;
    s.handle = handle;
}

bool FileFamily::release(int n)
{
    FileSlot& s = slot(n);
    const bool ok = !s.handle || std::fclose(s.handle) == 0;
    s = FileSlot();
    return ok;
}

void FileFamily::closeAll()
{
    for (FileSlot& s : slots_) {
        if (s.handle) std::fclose(s.handle);
        s = FileSlot();
    }
}

void FileFamily::reset()
{
    closeAll();
    bound_ = kStartBound;
    slots_.assign(static_cast<size_t>(kStartBound) + 2, FileSlot());
}

std::string DirectoryListing::first()
{
    close();
    active = true;
    if (DIR* dir = ::opendir(".")) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return following();
}

std::string DirectoryListing::following()
{
    if (!active || next >= names.size()) return "_";
    return names[next++];
}

void DirectoryListing::close()
{
    names.clear();
    next = 0;
    active = false;
}

void FileTables::reset()
{
    text.reset();
    binary.reset();
    listing.close();
}

}  // namespace zx
