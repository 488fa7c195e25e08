/*
 * Reads and writes a block of named resources stored in the executable just before its appended
 * program. The block is the data bytes, then an index of entries, then a 20-byte trailer: data
 * size and index size as 8-byte little-endian numbers, then a 4-byte marker. encodeResourceBlock
 * builds the block, ResourceStore::open finds and checks it, and read fetches one entry's bytes
 * from the file on each call. processResources opens the running executable's store on first use
 * and keeps it, and setProcessResources replaces it.
 */
#include "io/ResourceStore.h"

#include <fstream>
#include <memory>
#include <unistd.h>

#include "host/ReadFile.h"
#include "host/Payload.h"

namespace zx {

namespace {

constexpr size_t kTrailerSize = 8 + 8 + 4;

uint64_t readLe(const char* p, int bytes)
{
    uint64_t v = 0;
    // Least significant byte first: bytes 34 12 give 0x1234.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}

void appendLe(std::string& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Parses the index; false when any entry does not fit the data.
bool parseIndex(std::string_view index, uint64_t dataSize, std::vector<ResourceEntry>& entries)
{
    size_t p = 0;
    // take compares against the bytes left instead of adding to p, so a huge length cannot
    // overflow.
    auto take = [&](size_t n) { return index.size() - p >= n; };
    while (p < index.size()) {
        ResourceEntry e;
        if (!take(2)) return false;
        const size_t nameLength = readLe(index.data() + p, 2);
        p += 2;
        // An entry is a 2-byte name length, the name, a 1-byte type length, the type, then an
        // 8-byte offset and an 8-byte size relative to the data start; the extra byte taken here
        // is the type length.
        if (nameLength == 0 || !take(nameLength + 1)) return false;
        e.name.assign(index.substr(p, nameLength));
        p += nameLength;
        const size_t typeLength = static_cast<unsigned char>(index[p++]);
        if (!take(typeLength + 16)) return false;
        e.type.assign(index.substr(p, typeLength));
        p += typeLength;
        e.offset = readLe(index.data() + p, 8);
        e.size = readLe(index.data() + p + 8, 8);
        p += 16;
        // Subtracting avoids overflow in offset + size: with dataSize 100, offset 90 and size 20,
        // 20 > 10 rejects the entry.
        if (e.offset > dataSize || e.size > dataSize - e.offset) return false;
        entries.push_back(std::move(e));
    }
    return true;
}

std::unique_ptr<ResourceStore>& processStoreSlot()
{
    static std::unique_ptr<ResourceStore> store;
    return store;
}

}  // namespace

std::string currentExecutable()
{
    char buffer[4096];
    // readlink adds no terminating null, so the returned count sets the length; a failure gives an
    // empty path.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

ResourceStore ResourceStore::open(const std::string& executablePath)
{
    ResourceStore store;
    auto program = readAppendedProgram(executablePath);
    // Without an appended program, or with no room before it for a trailer, the store is empty and
    // not damaged.
    if (!program || program->startOffset < kTrailerSize) return store;
    std::ifstream file(executablePath, std::ios::binary);
    if (!file) return store;
    const uint64_t end = program->startOffset;
    char trailer[kTrailerSize];
    file.seekg(static_cast<std::streamoff>(end - kTrailerSize));
    if (!file.read(trailer, kTrailerSize)) return store;
    if (std::string_view(trailer + 16, 4) != kResourceMarker) return store;

    // The marker was found, so from here any failed check leaves a store that reports damage and
    // holds no entries.
    store.damaged_ = true;  // until every part has been checked
    const uint64_t dataSize = readLe(trailer, 8);
    const uint64_t indexSize = readLe(trailer + 8, 8);
    const uint64_t room = end - kTrailerSize;
    if (indexSize > room || dataSize > room - indexSize) return store;
    std::string index(static_cast<size_t>(indexSize), '\0');
    file.seekg(static_cast<std::streamoff>(room - indexSize));
    if (!file.read(index.data(), static_cast<std::streamsize>(indexSize))) return store;
    std::vector<ResourceEntry> entries;
    if (!parseIndex(index, dataSize, entries)) return store;

    store.damaged_ = false;
    store.path_ = executablePath;
    store.dataStart_ = room - indexSize - dataSize;
    store.entries_ = std::move(entries);
    return store;
}

const ResourceEntry* ResourceStore::find(std::string_view name) const
{
    if (entries_.empty()) return nullptr;
    // Upper-casing the key makes lookups case-insensitive against the upper-case names
    // encodeResourceBlock writes; the first equal entry wins.
    const std::string key = upper(name);
    for (const ResourceEntry& e : entries_)
        if (e.name == key) return &e;
    return nullptr;
}

bool ResourceStore::read(std::string_view name, std::string& bytes) const
{
    const ResourceEntry* e = find(name);
    if (!e) return false;
    std::ifstream file(path_, std::ios::binary);
    if (!file) return false;
    std::string data(static_cast<size_t>(e->size), '\0');
    // The file is reopened on each read, and bytes is left unchanged when any step fails.
    file.seekg(static_cast<std::streamoff>(dataStart_ + e->offset));
    if (!file.read(data.data(), static_cast<std::streamsize>(data.size()))) return false;
    bytes = std::move(data);
    return true;
}

const ResourceStore& processResources()
{
    auto& slot = processStoreSlot();
    if (!slot) slot = std::make_unique<ResourceStore>(ResourceStore::open(currentExecutable()));
    return *slot;
}

void setProcessResources(ResourceStore store)
{
    processStoreSlot() = std::make_unique<ResourceStore>(std::move(store));
}

bool loadResourceOrFile(const std::string& name, std::string& bytes)
{
    // A resource of that name shadows a file with the same name on disk.
    return processResources().read(name, bytes) || readWholeFile(name, bytes);
}

std::string resourceNameFor(std::string_view path)
{
    while (path.size() > 2 && path.substr(0, 2) == "./") path.remove_prefix(2);
    return upper(path);
}

std::string resourceTypeFor(std::string_view name)
{
    const std::string u = upper(name);
    auto endsWith = [&](std::string_view ext) {
        return u.size() >= ext.size() && u.compare(u.size() - ext.size(), ext.size(), ext) == 0;
    };
    if (endsWith(".BMP")) return "BITMAP";
    if (endsWith(".JPG") || endsWith(".JPEG")) return "JPEG";
    return "RCDATA";
}

bool encodeResourceBlock(const std::vector<std::pair<std::string, std::string>>& resources,
                         std::string& out, std::string& error)
{
    std::string data, index;
    std::vector<std::string> seen;
    for (const auto& [rawName, bytes] : resources) {
        const std::string name = upper(rawName);
        // The name length must fit the 2-byte field of the index.
        if (name.empty() || name.size() > 0xFFFF) {
            error = "resource name \"" + rawName + "\" is empty or too long";
            return false;
        }
        // Duplicates are compared after upper-casing, so "a.bmp" and "A.BMP" clash.
        for (const std::string& s : seen)
            if (s == name) {
                error = "resource " + name + " is given twice";
                return false;
            }
        seen.push_back(name);
        const std::string type = resourceTypeFor(name);
        appendLe(index, name.size(), 2);
        index += name;
        index.push_back(static_cast<char>(type.size()));
        index += type;
        // Offsets count from the start of the data part, which is what parseIndex checks against
        // dataSize.
        appendLe(index, data.size(), 8);
        appendLe(index, bytes.size(), 8);
        data += bytes;
    }
    out = data;
    out += index;
    appendLe(out, data.size(), 8);
    appendLe(out, index.size(), 8);
    out.append(kResourceMarker);
    return true;
}

uint64_t trailingResourceBlockSize(std::string_view bytes)
{
    // Returns the whole block's length so a caller can cut it off the end of bytes; 0 when the
    // marker is absent or the sizes do not fit.
    if (bytes.size() < kTrailerSize || bytes.substr(bytes.size() - 4) != kResourceMarker) return 0;
    const char* trailer = bytes.data() + bytes.size() - kTrailerSize;
    const uint64_t dataSize = readLe(trailer, 8);
    const uint64_t indexSize = readLe(trailer + 8, 8);
    const uint64_t room = bytes.size() - kTrailerSize;
    if (indexSize > room || dataSize > room - indexSize) return 0;
    return dataSize + indexSize + kTrailerSize;
}

}  // namespace zx
