/*
 * Runs the zoltravex binary as a child process in a temporary ProgramDir and checks its command
 * line. Help and version exit 0. Usage errors and unreadable program files exit 2 with a message
 * that starts with "zoltravex: ". Headless runs print program output to standard output and error
 * reports to standard error, exiting 1 after an untrapped error. Program arguments follow the
 * program file and are read with PARAM_NUMBER and PARAM_VALUE$.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

TEST(CommandLine, HelpVersionAndUsageErrors)
{
    ProgramDir dir;
    RunResult help = dir.run(ZX_BINARY, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: zoltravex"), std::string::npos);
    RunResult version = dir.run(ZX_BINARY, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "zoltravex 0.9.21i4\n");
    // Exit status 2 is kept for command-line problems, apart from the 1 that a failing program
    // gives.
    for (const QStringList& bad : {QStringList{"--frobnicate"}, QStringList{"--screenshot"},
                                   QStringList{"--bundle", "x.bas"}, QStringList{"-o", "x"}}) {
        RunResult r = dir.run(ZX_BINARY, bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_NE(r.err.find("zoltravex: "), std::string::npos);
    }
    // A program file that does not exist is also a usage error, and the message names the file.
    RunResult missing = dir.run(ZX_BINARY, {"--headless", "missing.bas"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("missing.bas"), std::string::npos);
}

TEST(CommandLine, DirectoriesGivenAsFiles)
{
    ProgramDir dir;
    dir.write("prog.bas", "PRINT 1");
    // A directory with a .bas name is refused in every mode with the same message as an unreadable
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("adir.bas"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("res"));
    struct Case {
        QStringList args;
        std::string err;
    };
    const std::string cannotRead = "zoltravex: cannot read program file adir.bas\n";
    for (const Case& c : std::vector<Case>{
             {{"--headless", "adir.bas"}, cannotRead},
             {{"adir.bas"}, cannotRead},
             {{"--bundle", "adir.bas", "-o", "app"}, cannotRead},
             {{"--bundle", "prog.bas", "-o", "app", "--resource", "res"},
              "zoltravex: --resource res: is a directory, not a file\nTry 'zoltravex --help' for more information.\n"},
         }) {
        const RunResult r = dir.run(ZX_BINARY, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
    }
    // No case, including the bundle ones, leaves an "app" file behind.
    EXPECT_FALSE(QFile::exists(dir.file("app")));
}

// Without XDG_RUNTIME_DIR, even where no private runtime directory can be
// made, standard error carries only the runtime's own messages.
TEST(CommandLine, NoLibraryChatterWithoutRuntimeDirectory)
{
    for (bool obstacle : {false, true}) {
        ProgramDir dir;
        QTemporaryDir tmp;
        if (obstacle) {
            // With TMPDIR pointing at `tmp`, a plain file at zoltravex-xdg-<uid> takes the place
            // where a private runtime directory would go.
            QFile blocker(tmp.filePath(QStringLiteral("zoltravex-xdg-%1").arg(::getuid())));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        QProcess p;
        QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
        all.remove("XDG_RUNTIME_DIR");
        // The offscreen platform lets the binary start without a display.
        all.insert("QT_QPA_PLATFORM", "offscreen");
        all.insert("TMPDIR", tmp.path());
        p.setProcessEnvironment(all);
        p.setWorkingDirectory(dir.path());
        p.start(ZX_BINARY, {"--headless", ZX_CORPUS_DIR "/../../examples/hello.bas"});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        // Standard error must be exactly empty in both rounds, and the round is named in the
        // failure message.
        EXPECT_EQ(p.readAllStandardError().toStdString(), "") << "obstacle " << obstacle;
        EXPECT_NE(p.readAllStandardOutput().toStdString().find("Hello"), std::string::npos);
    }
}

TEST(CommandLine, HeadlessRunsPrintAndReportErrors)
{
    // Each row gives a name, the source, the expected standard output, standard error and exit
    // status. A structure error is reported without a line and exits 1. A trailing ";" keeps the
    // next PRINT on the same line. A STOP prompt in a headless run is shown on standard output and
    // the program continues.
    expectPrograms({
        {"print", "PRINT \"Hello\"\nPRINT 1+2", "Hello\n3\n", "", 0},
        {"stay on line", "PRINT \"a\";\nPRINT \"b\"", "ab\n", "", 0},
        {"untrapped error", "PRINT \"x\"\nFOO BAR\nPRINT \"never\"", "x\n",
         "(32) Illegal Instruction. Line : 2\n", 1},
        {"structure error", "IF 1=1\nPRINT 1", "", "(6) More IF than END_IF\n", 1},
        {"empty program", "", "", "", 0},
        {"french", "ERROR_FRENCH\nDIM A\nA=", "", "(29) Expression Arithm\xc3\xa9tique Incorrecte : . Line : 3\n", 1},
        {"end keeps exit 0", "PRINT 1\nEND\nPRINT 2", "1\n", "", 0},
        {"stop answered yes", "PRINT 1\nSTOP\nPRINT 2", "1\nSTOP at line 2. Continue or Not ?\n2\n", "", 0},
        {"utf8 source", "PRINT \"caf\xc3\xa9\"", "caf\xc3\xa9\n", "", 0},
    });
}

TEST(CommandLine, ProgramArguments)
{
    ProgramDir dir;
    // Arguments are numbered from 1, so PARAM_VALUE$(2) is "two".
    RunResult r = dir.runProgram("PRINT PARAM_NUMBER\nPRINT PARAM_VALUE$(2)", {}, {"one", "two"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2\ntwo\n");
}

}  // namespace
}  // namespace zx::test
