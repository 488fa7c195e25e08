// Stand-alone executables made by --bundle: the program runs with its own
// arguments and the resources are read back out of the executable.
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "ProgramRunner.h"
#include "io/ResourceStore.h"

namespace zx::test {
namespace {

// Holds only ZOLTRAVEX_HEADLESS=1, which lets the bundled app run with no display.
QProcessEnvironment headlessBundle()
{
    QProcessEnvironment env;
    env.insert("ZOLTRAVEX_HEADLESS", "1");
    return env;
}

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program prints its argument count and its first two arguments, then writes out.txt
        // in the folder it runs in.
        dir.write("prog.bas",
                  "PRINT PARAM_NUMBER\r\nPRINT PARAM_VALUE$(1)+\"/\"+PARAM_VALUE$(2)\r\n"
                  "FILE_OPEN_WRITE 1,\"out.txt\"\r\nFILE_WRITELN 1,\"from the bundle\"\r\nFILE_CLOSE 1\r\n");
        dir.write("data.txt", "one\r\ntwo\r\n");
        QDir(dir.path()).mkdir("img");
        dir.write("img/Pic.bmp", std::string("BM\0\xff", 4));
    }
    RunResult bundle(const QStringList& resources)
    {
        QStringList args{"--bundle", "prog.bas", "-o", "app"};
        // Each resource needs its own --resource option.
        for (const QString& r : resources) args << "--resource" << r;
        return dir.run(ZX_BINARY, args);
    }
    std::string app() const { return dir.file("app").toStdString(); }

    ProgramDir dir;
};

TEST_F(BundleTest, RunsStandAloneWithItsArguments)
{
    RunResult made = bundle({"data.txt", "./img/Pic.bmp"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // Every argument belongs to the program, options included.
    RunResult r = dir.run(dir.file("app"), {"--help", "two words"}, {}, headlessBundle());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2\n--help/two words\n");
    EXPECT_EQ(dir.read("out.txt"), "from the bundle\r\n");
}

TEST_F(BundleTest, ResourcesAreReadOutOfTheExecutable)
{
    ASSERT_EQ(bundle({"data.txt", "./img/Pic.bmp"}).exitCode, 0);
    const ResourceStore store = ResourceStore::open(app());
    ASSERT_EQ(store.entries().size(), 2u);
    std::string bytes;
    ASSERT_TRUE(store.read("Data.txt", bytes));
    EXPECT_EQ(bytes, "one\r\ntwo\r\n");
    ASSERT_TRUE(store.read("img/pic.BMP", bytes));
    EXPECT_EQ(bytes, std::string("BM\0\xff", 4));
    EXPECT_EQ(store.find("IMG/PIC.BMP")->type, "BITMAP");
    // data.txt is 10 bytes ("one\r\ntwo\r\n" = 3+2+3+2), so Pic.bmp, bundled second, starts at
    // data offset 10.
    EXPECT_EQ(store.find("img/Pic.bmp")->offset, 10u);
}

TEST_F(BundleTest, RefusesUnreadableResources)
{
    RunResult r = bundle({"data.txt", "missing.txt"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("missing.txt"), std::string::npos) << r.err;
    // A failed bundle leaves no partial output file behind.
    EXPECT_FALSE(QFile::exists(dir.file("app")));
    // "./data.txt" names the same resource as "data.txt", so the bundle is refused.
    RunResult twice = bundle({"data.txt", "./data.txt"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_NE(twice.err.find("given twice"), std::string::npos) << twice.err;
}

TEST_F(BundleTest, DamagedBundlesAreRefusedCleanly)
{
    ASSERT_EQ(bundle({"data.txt"}).exitCode, 0);
    const std::string good = dir.read("app");

    // A damaged resource block: no resources, the program still runs.
    std::string noResources = good;
    // `rfind` takes the last marker, the one in the trailer, even if the same bytes occur earlier
    // in the file.
    const size_t marker = noResources.rfind(std::string(kResourceMarker));
    ASSERT_NE(marker, std::string::npos);
    noResources[marker - 16] = '\x7f';  // the data size now points before the file
    noResources[marker - 10] = '\x7f';
    dir.write("app", noResources);
    // Sets the owner execute bit on the rewritten file, so it can be run as a program.
    QFile::setPermissions(dir.file("app"), QFile::permissions(dir.file("app")) | QFileDevice::ExeOwner);
    const ResourceStore store = ResourceStore::open(app());
    EXPECT_TRUE(store.empty());
    EXPECT_TRUE(store.damaged());
    RunResult r = dir.run(dir.file("app"), {"a", "b"}, {}, headlessBundle());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2\na/b\n");

    // A damaged program length: a plain runtime, which reads its own command line.
    std::string noProgram = good;
    noProgram[noProgram.size() - 5] = '\x7f';
    dir.write("app", noProgram);
    RunResult plain = dir.run(dir.file("app"), {"--version"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    // `rfind(..., 0) == 0` checks that the output starts with "zoltravex ".
    EXPECT_EQ(plain.out.rfind("zoltravex ", 0), 0u) << plain.out;
    EXPECT_TRUE(ResourceStore::open(app()).empty());
}

}  // namespace
}  // namespace zx::test
