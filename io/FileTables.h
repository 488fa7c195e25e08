#pragma once
// The numbered file slots of a run: one family of text files and one of
// binary files, each with its own numbering, bound and open handles, plus the
// shared directory listing of FILE_FIND_FIRST$ / FILE_FIND_NEXT$.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "host/Runtime.h"

namespace zx {

struct FileSlot {
    std::string mode;  // "R" or "W"; empty while the slot is free
    std::string name;  // the name the slot was opened with
    std::FILE* handle = nullptr;
    bool inUse() const { return !mode.empty(); }
};

// Slots cost nothing until a file is open in them: only open slots are held,
// so a program may use file number 2147483647 without a table of that size.
class FileFamily {
public:
    static constexpr int kStartBound = 5;

    FileFamily() = default;
    ~FileFamily() { closeAll(); }
    FileFamily(const FileFamily&) = delete;
    FileFamily& operator=(const FileFamily&) = delete;

    int bound() const { return bound_; }
    bool inRange(int n) const { return n >= 1 && n <= bound_; }
    // Open statements raise the bound to n.
    void raiseBound(int n) { if (n > bound_) bound_ = n; }
    // The open slot n, or null when it is free.
    FileSlot* find(int n)
    {
        auto it = open_.find(n);
        return it == open_.end() ? nullptr : &it->second;
    }
    // Whether a slot of this family is open on exactly this name.
    bool nameInUse(const std::string& name) const;
    // Takes slot n for an open handle; a handle for writing is listed for the stop signals.
    void occupy(int n, const char* mode, const std::string& name, std::FILE* handle);
    // Frees slot n and closes its file; false when closing lost data.
    bool release(int n);
    // Closes every file and returns to the starting bound.
    void reset();
    // Closes every file (the process ends).
    void closeAll();

private:
    int bound_ = kStartBound;
    std::map<int, FileSlot> open_;
};

// Entries of the current directory other than "." and "..", in name order.
struct DirectoryListing {
    std::vector<std::string> names;
    size_t next = 0;
    bool active = false;
    // Starts a new listing; "_" when there is no entry.
    std::string first();
    // The next entry; "_" when there is none or no listing was started.
    std::string following();
    void close();
};

struct FileTables : RuntimeExtension {
    explicit FileTables(Runtime&) {}
    FileFamily text;
    FileFamily binary;
    DirectoryListing listing;
    std::string scratch;  // reused buffer of the reading and writing statements

    // Start of a run: files the previous run left open are closed.
    void reset();
    // The process ends: every open file is closed.
    void closeFiles();
};

}  // namespace zx
