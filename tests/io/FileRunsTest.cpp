// File slots across runs of one runtime.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/host/RecordingFrontend.h"

namespace zx {
namespace {

TEST(FileRuns, FilesLeftOpenAreClosedByTheNextRun)
{
    QTemporaryDir dir;
    const std::string name = "\"" + dir.filePath("left.txt").toStdString() + "\"";
    test::ProgramRun run("FILE_OPEN_WRITE 7," + name + "\nFILE_WRITELN 7,\"kept\"\nFILEBIN_OPEN_WRITE 1," + name);
    EXPECT_EQ(run.firstError(), "");

    // The new run starts with bound 5 and free slots, and nothing written was lost.
    run.runtime.loadSource("DIM A$\nFILE_OPEN_READ 1," + name + "\nFILE_READLN 1,A$\nPRINT A$\nFILE_CLOSE 7");
    run.runtime.runProgram();
    EXPECT_EQ(run.frontend.printed, "kept\n");
    EXPECT_EQ(run.firstError(), "(78) FILE Number Out Of Range. Line : 5");
}

}  // namespace
}  // namespace zx
