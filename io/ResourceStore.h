#pragma once
// The program's resource store: data files (text, BMP and JPEG pictures)
// carried inside a stand-alone executable, in one block right before the
// appended program. Loading statements look here first, by the upper-cased
// file name, and only then on disk.
//
// Block layout, read from its end (which is where the appended program starts):
//   data      the resources' bytes, one after another
//   index     per entry: u16 name length, name, u8 type length, type,
//             u64 offset (from the start of data), u64 size
//   trailer   u64 data size, u64 index size, marker "ZXR1"
// All numbers little-endian. The reader never trusts the file: anything that
// does not add up gives an empty store.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zx {

inline constexpr std::string_view kResourceMarker = "ZXR1";

// The path of the running executable; empty when it cannot be read.
std::string currentExecutable();

struct ResourceEntry {
    std::string name;   // upper-cased file name, as the program writes it
    std::string type;   // "RCDATA", "BITMAP" or "JPEG"
    uint64_t offset = 0;
    uint64_t size = 0;
};

class ResourceStore {
public:
    ResourceStore() = default;  // an empty store

    // The store of the executable at `path`; empty when it carries none or
    // when its block is damaged (see damaged()).
    static ResourceStore open(const std::string& executablePath);

    // Reads resource `name` (compared upper-cased); false when there is none
    // or when it cannot be read.
    bool read(std::string_view name, std::string& bytes) const;
    const ResourceEntry* find(std::string_view name) const;
    const std::vector<ResourceEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // A block marker was present but the block could not be trusted.
    bool damaged() const { return damaged_; }

private:
    std::string path_;
    uint64_t dataStart_ = 0;  // file offset of the block's data
    std::vector<ResourceEntry> entries_;
    bool damaged_ = false;
};

// The resources of the running executable, read on first use.
const ResourceStore& processResources();
// Replaces the process store (tests, or a runtime that knows better).
void setProcessResources(ResourceStore store);

// What loading statements call: the resource `name` of the running executable
// (upper-cased name), else the disk file `name` as given. False when both fail.
bool loadResourceOrFile(const std::string& name, std::string& bytes);

// ---- writing (the --bundle tool) -------------------------------------------

// The resource name under which a file given as `path` is stored: the path as
// written, without a leading "./", upper-cased.
std::string resourceNameFor(std::string_view path);
// "BITMAP" for .BMP, "JPEG" for .JPG and .JPEG, else "RCDATA".
std::string resourceTypeFor(std::string_view name);
// Encodes (name, bytes) pairs as a resource block. Fails on an empty or
// duplicate name or a name longer than 65535 bytes.
bool encodeResourceBlock(const std::vector<std::pair<std::string, std::string>>& resources,
                         std::string& out, std::string& error);
// The size of the resource block that ends `bytes` (the executable without its
// appended program); 0 when there is none.
uint64_t trailingResourceBlockSize(std::string_view bytes);

}  // namespace zx
