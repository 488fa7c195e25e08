/*
 * Keeps each family's open slots in a map keyed by file number, so only open numbers take room and
 * closeAll walks them in number order. DirectoryListing reads the whole current directory in
 * first() and hands the names out one at a time. FileTables::reset is the start-of-run cleanup of
 * both families and the listing.
 */
#include "io/FileTables.h"

#include <algorithm>
#include <dirent.h>

#include "host/StopSignals.h"

namespace zx {

bool FileFamily::nameInUse(const std::string& name) const
{
    return std::any_of(open_.begin(), open_.end(), [&](const auto& entry) { return entry.second.name == name; });
}

void FileFamily::occupy(int n, const char* mode, const std::string& name, std::FILE* handle)
{
    FileSlot& s = open_[n];
    s.mode = mode;
    s.name = name;
    s.handle = handle;
    if (s.mode == "W") listWrittenStream(handle);
}

bool FileFamily::release(int n)
{
    auto it = open_.find(n);
    // Freeing a slot that is not open counts as success; an open slot is erased whatever the close
    // returns.
    if (it == open_.end()) return true;
    const bool ok = closeStream(it->second.handle) == 0;
    open_.erase(it);
    return ok;
}

void FileFamily::closeAll()
{
    for (auto& [n, s] : open_) closeStream(s.handle);
    open_.clear();
}

void FileFamily::reset()
{
    closeAll();
    bound_ = kStartBound;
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
    // std::sort orders by byte value, so upper-case names come before lower-case ones.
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

void FileTables::closeFiles()
{
    text.closeAll();
    binary.closeAll();
}

void FileTables::reset()
{
    text.reset();
    binary.reset();
    listing.close();
}

}  // namespace zx
