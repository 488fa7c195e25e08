// The resource store: written by the bundler, read back out of the bundled
// executable, with the disk as fallback and damaged blocks refused.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "app/Bundle.h"
#include "host/ReadFile.h"
#include "host/Payload.h"
#include "io/ResourceStore.h"

namespace zx {
namespace {

// Each test gets a temporary folder holding a pretend runtime, a CRLF program and two resource
// files. The BMP content is built with an explicit length because it holds a NUL byte.
class ResourceStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        write("runtime", kRuntime);
        write("prog.bas", "PRINT 1\r\nPRINT 2\r\n");
        write("data.txt", "line one\r\nline two\r\n");
        write("pic.BMP", std::string("BM\0\x01\x02", 5));
    }
    // The process-wide store is set by StoreFirstThenDisk, so it is reset to an empty store here
    // so that later tests do not see it.
    void TearDown() override { setProcessResources(ResourceStore()); }

    std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
    void write(const std::string& name, const std::string& bytes) const
    {
        // Opens with truncation, so rewriting a shorter file leaves no old tail behind.
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::string bytes;
        readWholeFile(path(name), bytes);
        return bytes;
    }
    // Bundles prog.bas with the given resource files into `out`.
    void bundle(const std::vector<std::string>& resources, const std::string& out = "app",
                const std::string& runtime = "runtime")
    {
        std::vector<std::string> paths;
        for (const std::string& r : resources) paths.push_back(path(r));
        std::string error;
        // An ASSERT inside this helper returns only from the helper. The calling test goes on and
        // fails on whatever the missing bundle leads to next.
        ASSERT_TRUE(writeBundle(path(runtime), path("prog.bas"), paths, path(out), error)) << error;
    }

    // Starts with the ELF magic bytes (0x7f "ELF"), so the runtime part can be recognised at the
    // start of the bundle.
    static constexpr const char* kRuntime = "\x7f" "ELF pretend runtime";
    QTemporaryDir dir_;
};

TEST_F(ResourceStoreTest, ReadsResourcesByUpperCasedName)
{
    bundle({"data.txt", "pic.BMP"});
    const ResourceStore store = ResourceStore::open(path("app"));
    ASSERT_EQ(store.entries().size(), 2u);
    EXPECT_FALSE(store.damaged());
    // Lookup goes through the upper-cased resource name, so "Data.TXT" finds the entry written
    // from "data.txt".
    const ResourceEntry* text = store.find(path("Data.TXT"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->type, "RCDATA");
    EXPECT_EQ(store.find(path("pic.bmp"))->type, "BITMAP");

    std::string bytes;
    ASSERT_TRUE(store.read(path("data.txt"), bytes));
    EXPECT_EQ(bytes, "line one\r\nline two\r\n");
    ASSERT_TRUE(store.read(path("PIC.BMP"), bytes));
    EXPECT_EQ(bytes, std::string("BM\0\x01\x02", 5));
    EXPECT_FALSE(store.read(path("other.txt"), bytes));

    // The program still follows, and the runtime part is untouched.
    auto program = readAppendedProgram(path("app"));
    ASSERT_TRUE(program);
    EXPECT_EQ(program->lines, (std::vector<std::string>{"PRINT 1", "PRINT 2"}));
    // The bundle begins with the runtime's bytes unchanged.
    EXPECT_EQ(read("app").substr(0, std::string(kRuntime).size()), kRuntime);
}

TEST_F(ResourceStoreTest, RebundlingReplacesTheResources)
{
    bundle({"data.txt", "pic.BMP"});
    // Here "app", an existing bundle, is the runtime. The old block and program are replaced, not
    // kept, so only pic.BMP remains.
    bundle({"pic.BMP"}, "app2", "app");
    const ResourceStore store = ResourceStore::open(path("app2"));
    ASSERT_EQ(store.entries().size(), 1u);
    EXPECT_EQ(store.entries()[0].name, resourceNameFor(path("pic.BMP")));
    bundle({"pic.BMP"}, "app3");
    // The rebundled file is byte for byte the same as one bundled from the plain runtime, so
    // nothing of the first bundle survives.
    EXPECT_EQ(read("app2"), read("app3"));
}

TEST_F(ResourceStoreTest, NoResourcesNoBlock)
{
    bundle({});
    const ResourceStore store = ResourceStore::open(path("app"));
    EXPECT_TRUE(store.empty());
    EXPECT_FALSE(store.damaged());
    EXPECT_TRUE(ResourceStore::open(path("runtime")).empty());
    EXPECT_TRUE(ResourceStore::open(path("no such file")).empty());
}

TEST_F(ResourceStoreTest, StoreFirstThenDisk)
{
    bundle({"data.txt"});
    setProcessResources(ResourceStore::open(path("app")));
    write("data.txt", "changed on disk");
    write("disk.txt", "only on disk");
    std::string bytes;
    ASSERT_TRUE(loadResourceOrFile(path("data.txt"), bytes));
    EXPECT_EQ(bytes, "line one\r\nline two\r\n");
    ASSERT_TRUE(loadResourceOrFile(path("disk.txt"), bytes));
    EXPECT_EQ(bytes, "only on disk");
    // On failure `bytes` keeps its earlier value, which this sentinel checks.
    bytes = "unchanged";
    EXPECT_FALSE(loadResourceOrFile(path("nowhere.txt"), bytes));
    EXPECT_EQ(bytes, "unchanged");
    // Names on disk are case-sensitive; only the store ignores the case.
    EXPECT_FALSE(loadResourceOrFile(path("DISK.TXT"), bytes));
}

TEST_F(ResourceStoreTest, DamagedBlocksGiveNoResources)
{
    bundle({"data.txt", "pic.BMP"});
    const std::string good = read("app");
    const size_t payloadStart = readAppendedProgram(path("app"))->startOffset;
    // Per the inline note, the trailer holds two 8-byte sizes and then the marker, ending right
    // where the program payload starts. That makes the marker 20 - 16 = 4 bytes long.
    const size_t trailer = payloadStart - 20;  // u64 data size, u64 index size, marker
    // Writes `v` little-endian, with the lowest byte first.
    auto setLe64 = [](std::string& s, size_t at, uint64_t v) {
        for (int i = 0; i < 8; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        bool flagged;  // a block was seen but refused
    };
    // A broken marker or program length hides the block altogether, so it is not flagged as
    // damaged. Sizes that reach before the file, a block shortened by 10 bytes, or a data size of
    // 3 that entries point past all make the block seen but refused.
    const std::vector<Case> cases = {
        {"marker", [&](std::string& s) { s[payloadStart - 1] = 'X'; }, false},
        {"data size past the start", [&](std::string& s) { setLe64(s, trailer, uint64_t(1) << 40); }, true},
        {"index size past the start", [&](std::string& s) { setLe64(s, trailer + 8, ~uint64_t(0)); }, true},
        {"block cut short", [&](std::string& s) { s.erase(trailer - 30, 10); }, true},
        {"entry past the data", [&](std::string& s) { setLe64(s, trailer, 3); }, true},
        {"program length", [&](std::string& s) { s[s.size() - 8] = '\x7f'; s[s.size() - 5] = '\x7f'; }, false},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        write("damaged", bytes);
        const ResourceStore store = ResourceStore::open(path("damaged"));
        EXPECT_TRUE(store.empty()) << c.name;
        EXPECT_EQ(store.damaged(), c.flagged) << c.name;
        std::string out;
        // A refused block also yields no data through `read`, not only an empty entry list.
        EXPECT_FALSE(store.read(path("data.txt"), out)) << c.name;
    }
}

TEST(ResourceNames, NamesAndTypes)
{
    // A leading "./" is dropped, the case is upper-cased and the "/" between folders is kept.
    EXPECT_EQ(resourceNameFor("./img/Sky.jpg"), "IMG/SKY.JPG");
    EXPECT_EQ(resourceNameFor("data.txt"), "DATA.TXT");
    EXPECT_EQ(resourceTypeFor("a.bmp"), "BITMAP");
    EXPECT_EQ(resourceTypeFor("a.JPEG"), "JPEG");
    EXPECT_EQ(resourceTypeFor("a.jpg"), "JPEG");
    EXPECT_EQ(resourceTypeFor("notes"), "RCDATA");

    std::string block, error;
    // Names equal once upper-cased are refused, and the error names the upper-cased duplicate.
    EXPECT_FALSE(encodeResourceBlock({{"data.txt", "a"}, {"DATA.TXT", "b"}}, block, error));
    EXPECT_NE(error.find("DATA.TXT"), std::string::npos);
    EXPECT_FALSE(encodeResourceBlock({{"", "a"}}, block, error));
    ASSERT_TRUE(encodeResourceBlock({{"a", "xyz"}}, block, error));
    EXPECT_EQ(trailingResourceBlockSize(block), block.size());
    // The block is found at the end of whatever precedes it. A buffer without one gives 0.
    EXPECT_EQ(trailingResourceBlockSize("runtime" + block), block.size());
    EXPECT_EQ(trailingResourceBlockSize("no block here at all"), 0u);
}

}  // namespace
}  // namespace zx
