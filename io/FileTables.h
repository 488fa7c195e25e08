#pragma once
// The numbered file slots of a run: one family of text files and one of
// binary files, each with its own numbering, bound and open handles, plus the
// shared directory listing of FILE_FIND_FIRST$ / FILE_FIND_NEXT$.
#include <cstdio>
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

class FileFamily {
public:
    static constexpr int kStartBound = 5;

    FileFamily() { reset(); }
    ~FileFamily() { closeAll(); }
    FileFamily(const FileFamily&) = delete;
    FileFamily& operator=(const FileFamily&) = delete;

    int bound() const { return bound_; }
    bool inRange(int n) const { return n >= 1 && n <= bound_; }
    // Open statements raise the bound to n and grow the table (to n + 2 entries).
    void raiseBound(int n);
    FileSlot& slot(int n) { return slots_[static_cast<size_t>(n)]; }
    // Whether a slot of this family is open on exactly this name.
    bool nameInUse(const std::string& name) const;
    // Takes slot n for an open handle.
    void occupy(int n, const char* mode, const std::string& name, std::FILE* handle);
    // Frees slot n and closes its file; false when closing lost data.
    bool release(int n);
    // Closes every file and returns to the starting bound.
    void reset();

private:
    void closeAll();
    int bound_ = kStartBound;
    std::vector<FileSlot> slots_;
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
};

}  // namespace zx
