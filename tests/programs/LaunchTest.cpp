// EXECUTE and EXECUTE_WAIT through the real binary, starting scripts the
// tests write; a fake xdg-open on PATH records what it was asked to open.
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

// A program directory with scripts in it and a bin directory in front of PATH.
class LaunchDir : public ProgramDir {
public:
    // Sets up two helper directories beside the program: bin is reached only through the PATH that
    // runLaunching builds, and sub is reached only by a relative path. Each recorder writes $PWD
    // first and then one argument a line, so its file always starts with the directory it ran in.
    LaunchDir()
    {
        QDir(path()).mkpath("bin");
        QDir(path()).mkpath("sub");
        // Records its directory and its arguments, one a line.
        script("record.sh", "printf '%s\\n' \"$PWD\" \"$@\" > \"$PWD/record.txt\"\n");
        // Since this one writes to "$PWD/record.txt" and not beside itself, the expected file for
        // "sub/record.sh x" lands in the program directory, not in sub.
        script("sub/record.sh", "printf '%s\\n' \"$PWD\" \"$@\" > \"$PWD/record.txt\"\n");
        // Found only by PATH lookup, and it writes tool.txt, so its output cannot be mistaken for
        // a recorder's.
        script("bin/zx-tool", "printf '%s\\n' \"$PWD\" \"$@\" > \"$PWD/tool.txt\"\n");
        // What xdg-open was asked to open.
        script("bin/xdg-open", "printf '%s\\n' \"$@\" > '" + file("opened.txt").toStdString() + "'\n");
    }
    // Prepends the shebang and grants the owner read, write and execute. Without the execute bit
    // the launch would fail for the wrong reason.
    void script(const QString& name, const std::string& body) const
    {
        write(name, "#!/bin/sh\n" + body);
        QFile(file(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A null pathDirs, the default `{}`, puts bin in front of the inherited PATH. Any other value
    // replaces PATH, so "/nonexistent" hides the fake xdg-open.
    RunResult runLaunching(const std::string& source, const QString& pathDirs = {}) const
    {
        write("prog.bas", source);
        QProcessEnvironment env;
        env.insert("PATH", pathDirs.isNull() ? file("bin") + ":" + qEnvironmentVariable("PATH") : pathDirs);
        return run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);
    }
    // A file that a detached program writes, once it is there (a few seconds at most).
    std::string awaited(const QString& name) const
    {
        // Polls every 20 ms for up to 5 s, because EXECUTE returns before the started program has
        // written anything.
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(file(name)) && clock.elapsed() < 5000) QThread::msleep(20);
        // The file can exist before printf has finished writing to it.
        QThread::msleep(50);  // written in one go by printf, but let it finish
        return read(name);
    }
};

// Splices CHR$(34) into the BASIC literal, because the command is itself inside double quotes.
// Inside "./record.sh a " + quoted("b c") + "  d", the runtime receives ./record.sh a "b c"  d.
std::string quoted(const std::string& s) { return "\" + CHR$(34) + \"" + s + "\" + CHR$(34) + \""; }

TEST(Launch, ExecuteWaitRunsTheProgramWithItsWordsAndDirectory)
{
    struct Case { const char* name; std::string command; QString file; std::string recorded; };
    const std::vector<Case> cases = {
        {"no parameters", "./record.sh", "record.txt", "\n"},
        {"a bare name in the current directory", "record.sh one", "record.txt", "\none\n"},
        {"words split as a shell would", "./record.sh a " + quoted("b c") + "  d", "record.txt", "\na\nb c\nd\n"},
        {"a path to a subdirectory", "sub/record.sh x", "record.txt", "\nx\n"},
        {"a program on PATH", "zx-tool -v " + quoted("two words"), "tool.txt", "\n-v\ntwo words\n"},
    };
    // A fresh LaunchDir per case, so a record.txt left by an earlier case cannot satisfy a later
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchDir dir;
        // PRINT "after" proves the program goes on once the launched script has ended.
        const RunResult r = dir.runLaunching("EXECUTE_WAIT \"" + c.command + "\"\nPRINT \"after\"");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "after\n");
        // The program inherits the runtime's directory.
        EXPECT_EQ(dir.read(c.file), dir.path().toStdString() + c.recorded);
    }
}

TEST(Launch, ExecuteWaitReturnsOnlyAfterTheEndAndSharesTheStreams)
{
    LaunchDir dir;
    dir.script("slow.sh", "sleep 0.6\necho \"from the script\"\n");
    QElapsedTimer clock;
    clock.start();
    const RunResult r = dir.runLaunching("PRINT \"before\"\nEXECUTE_WAIT \"./slow.sh\"\nPRINT \"after\"");
    // slow.sh sleeps 0.6 s, so a shorter run means EXECUTE_WAIT did not wait.
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_EQ(r.err, "");
    // The script's line falls between "before" and "after" in one stream, so the child writes to
    // the runtime's standard output.
    EXPECT_EQ(r.out, "before\nfrom the script\nafter\n");
}

TEST(Launch, ExecuteStartsAndGoesOn)
{
    LaunchDir dir;
    dir.script("slow.sh", "sleep 2\nprintf '%s\\n' \"$@\" > \"$PWD/late.txt\"\n");
    QElapsedTimer clock;
    clock.start();
    const RunResult r = dir.runLaunching("EXECUTE \"./slow.sh " + quoted("a b") + " c\"\nPRINT \"going on\"");
    // The script sleeps 2 s, so finishing sooner shows EXECUTE did not wait.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "going on\n");
    // The quoted "a b" arrives as one argument and c as another.
    EXPECT_EQ(dir.awaited("late.txt"), "a b\nc\n");
}

TEST(Launch, DocumentsAndUrlsOpenWithXdgOpen)
{
    struct Case { const char* name; std::string command; std::string opened; };
    // Words after a document are dropped, and "-notes.txt" reaches xdg-open as "./-notes.txt", so
    // it cannot be read as an option.
    const std::vector<Case> cases = {
        {"a document", "notes.txt", "notes.txt\n"},
        {"a document with parameters", "notes.txt ignored", "notes.txt\n"},
        {"a directory", "sub", "sub\n"},
        {"a document named like an option", "-notes.txt", "./-notes.txt\n"},
        {"a URL", "https://example.org/a?b=c", "https://example.org/a?b=c\n"},
        {"a mail address", "mailto:ada@example.org", "mailto:ada@example.org\n"},
    };
    for (const Case& c : cases) {
        for (const char* statement : {"EXECUTE", "EXECUTE_WAIT"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + statement);
            LaunchDir dir;
            dir.write("notes.txt", "not a program\n");
            dir.write("-notes.txt", "not a program either\n");
            const RunResult r = dir.runLaunching(std::string(statement) + " \"" + c.command + "\"");
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(dir.awaited("opened.txt"), c.opened);
        }
    }
}

TEST(Launch, NothingThatCanStartGives97)
{
    const std::string err97 = "(97) Impossible to Execute. Line : 1\n";
    struct Case { const char* name; std::string command; QString path; };
    const std::vector<Case> cases = {
        {"an unknown command", "zx-no-such-command", {}},
        {"an unknown command with parameters", "zx-no-such-command a b", {}},
        {"an empty command", "", {}},
        {"a command starting with a space", " ./record.sh", {}},
        {"a missing file in a directory", "sub/none.sh", {}},
        {"an executable the system cannot run", "./broken.sh", {}},
        {"a document without xdg-open", "notes.txt", "/nonexistent"},
    };
    for (const Case& c : cases) {
        for (const char* statement : {"EXECUTE", "EXECUTE_WAIT"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + statement);
            LaunchDir dir;
            dir.write("notes.txt", "text\n");
            // script makes broken.sh executable, and then write replaces its body with an
            // interpreter line naming a program that does not exist.
            dir.script("broken.sh", "");
            dir.write("broken.sh", "#!/no/such/interpreter\n");
            const RunResult r = dir.runLaunching(std::string(statement) + " \"" + c.command + "\"\nPRINT \"not here\"", c.path);
            // Nothing is printed and the exit code is 1, so error 97 stops the program before
            // PRINT "not here".
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, err97);
            EXPECT_EQ(r.exitCode, 1);
        }
    }
    LaunchDir dir;
    // With a handler set, 97 is catchable like any other error: the jump to E prints it.
    const RunResult r = dir.runLaunching("LABEL E\nON_ERROR_GOTO E\nEXECUTE_WAIT \"zx-none\"\nE:\nPRINT ERROR_NUMBER");
    EXPECT_EQ(r.out, "97\n");
}

// A program started by EXECUTE that ends is reaped: none stays a zombie child
// of the runtime, which a program started later counts.
TEST(Launch, NoZombiesAreLeft)
{
    LaunchDir dir;
    dir.script("quick.sh", "exit 0\n");
    // Runs ps for the children of its parent, the runtime, and counts those in state Z. grep -c
    // writes 0 when there are none.
    dir.script("zombies.sh", "ps -o stat= --ppid \"$PPID\" | grep -c Z > \"$PWD/zombies.txt\"\n");
    // Two detached and one waited quick.sh. The 500 ms WAIT gives the detached ones time to end
    // before the count is taken.
    const RunResult r = dir.runLaunching("EXECUTE \"./quick.sh\"\nEXECUTE \"./quick.sh\"\nEXECUTE_WAIT \"./quick.sh\"\n"
                                         "WAIT 500\nEXECUTE_WAIT \"./zombies.sh\"");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.read("zombies.txt"), "0\n");
}

}  // namespace
}  // namespace zx::test
