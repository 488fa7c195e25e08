// The spreadsheet statements on a real LibreOffice Calc, through the real
// runtime and its bridge. Calc starts slowly, so each test starts it once and
// checks several things. Every run gets a temporary folder as TMPDIR: the
// office's profile is made there, so "no soffice remains" is "no process
// names that folder" and "its profile was removed" is "the folder holds none".
#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <unistd.h>
#include <gtest/gtest.h>
#include <string>

#include "ProgramRunner.h"
#include "app/EditorLink.h"

namespace zx::test {
namespace {

// Why the spreadsheet cannot be tested here, or empty.
std::string calcMissing()
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        return "LibreOffice Calc is not installed (no soffice on PATH): the Calc tests are skipped";
    if (!QFileInfo(ZX_CALC_BRIDGE).isExecutable()) return "zoltravex-calc was not built: the Calc tests are skipped";
    return {};
}

#define SKIP_WITHOUT_CALC()                                            \
    do {                                                               \
        const std::string why = calcMissing();                         \
        if (!why.empty()) GTEST_SKIP() << why;                         \
    } while (0)

// The processes whose command line names `text`.
QList<int> processesNaming(const QString& text)
{
    QList<int> found;
    const QByteArray needle = text.toLocal8Bit();
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool numeric = false;
        const int pid = entry.toInt(&numeric);
        if (!numeric || pid == static_cast<int>(::getpid())) continue;
        QFile f("/proc/" + entry + "/cmdline");
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle)) found << pid;
    }
    return found;
}

// Calc's profiles left in the folder.
QStringList profilesIn(const QString& dir)
{
    return QDir(dir).entryList({"zoltravex-calc-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// Waits up to `ms` until no process names `dir` and no profile is left in it.
void expectOfficeGone(const QString& dir, int ms = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while ((!processesNaming(dir).isEmpty() || !profilesIn(dir).isEmpty()) && clock.elapsed() < ms)
        QThread::msleep(100);
    EXPECT_TRUE(processesNaming(dir).isEmpty()) << "an soffice outlived the runtime";
    EXPECT_TRUE(profilesIn(dir).isEmpty()) << "Calc's temporary profile was left behind";
}

QProcessEnvironment tmpdirIn(const ProgramDir& dir)
{
    QProcessEnvironment env;
    env.insert("TMPDIR", dir.path());
    return env;
}

// A runtime on a program that waits at INPUT: the test acts on Calc meanwhile.
class InteractiveRun {
public:
    InteractiveRun(const ProgramDir& dir, const std::string& source)
    {
        dir.write("prog.bas", source);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", dir.path());
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.start(ZX_BINARY, {"--headless", "prog.bas"});
    }
    ~InteractiveRun()
    {
        if (process.state() != QProcess::NotRunning) process.kill(), process.waitForFinished(5000);
    }
    // Waits until the program has printed `line`.
    bool waitFor(const QByteArray& line, int ms = 90000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!out.contains(line + "\n") && clock.elapsed() < ms) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
            if (process.state() == QProcess::NotRunning) break;
        }
        return out.contains(line + "\n");
    }
    void type(const QByteArray& line) { process.write(line + "\n"); process.waitForBytesWritten(1000); }
    RunResult finish(int ms = 60000)
    {
        RunResult r;
        r.finished = process.waitForFinished(ms);
        r.out = (out + process.readAllStandardOutput()).toStdString();
        r.err = process.readAllStandardError().toStdString();
        r.exitCode = r.finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return r;
    }
    QProcess process;
    QByteArray out;
};

// The processes below `root`, children first.
QList<int> descendantsOf(int root)
{
    QList<int> found;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool numeric = false;
        const int pid = entry.toInt(&numeric);
        if (!numeric) continue;
        QFile f("/proc/" + entry + "/stat");
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = f.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == root) found << pid << descendantsOf(pid);
    }
    return found;
}

QString commandOf(int pid)
{
    QFile f("/proc/" + QString::number(pid) + "/comm");
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
}

// One Calc for the main paths: the errors before a workbook, in the order of
// the checks; a fixture .xlsx opened, written (text, number, formula, a range)
// and read back, closed (saved), reopened and read; a new workbook closed
// unsaved with a note; a save that fails; the stop.
TEST(Calc, WorkbooksErrorsAndSaving)
{
    SKIP_WITHOUT_CALC();
    ProgramDir dir;
    QFile::copy(ZX_CALC_FIXTURE, dir.file("book.xlsx"));
    QDir(dir.path()).mkdir("sub");
    QFile::copy(ZX_CALC_FIXTURE, dir.file("sub/other.xlsx"));
    QFile::setPermissions(dir.file("book.xlsx"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(dir.file("sub/other.xlsx"), QFile::ReadOwner | QFile::WriteOwner);
    dir.write("notes.txt", "not a workbook\n");
    const std::string program = R"(LABEL E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15
DIM A$
EXCEL_START
ON_ERROR_GOTO E1
EXCEL_START
E1:
PRINT "start again: "; ERROR_NUMBER
ON_ERROR_GOTO E2
EXCEL_WRITE "A1", "1"
E2:
PRINT "write without workbook: "; ERROR_NUMBER
ON_ERROR_GOTO E3
A$ = EXCEL_READ$("A1")
E3:
PRINT "read without workbook: "; ERROR_TYPE$
ON_ERROR_GOTO E4
EXCEL_FILE_NEW "one"
E4:
PRINT "number not a number: "; ERROR_NUMBER
ON_ERROR_GOTO E5
EXCEL_FILE_NEW 0
E5:
PRINT "number 0: "; ERROR_NUMBER
ON_ERROR_GOTO E6
EXCEL_FILE_CLOSE 3
E6:
PRINT "close beyond the bound: "; ERROR_NUMBER
ON_ERROR_GOTO E7
EXCEL_FILE_CLOSE 1
E7:
PRINT "close a free slot: "; ERROR_NUMBER
ON_ERROR_GOTO E8
EXCEL_FILE_OPEN 1, "missing.xlsx"
E8:
PRINT "open a missing file: "; ERROR_NUMBER
ON_ERROR_GOTO E9
EXCEL_FILE_OPEN 1, "notes.txt"
E9:
PRINT "open a text: "; ERROR_NUMBER
OFF_ERROR_GOTO
EXCEL_FILE_OPEN 1, "book.xlsx"
PRINT EXCEL_READ$("A1"); "|"; EXCEL_READ$("B1"); "|"; EXCEL_READ$("b2")
EXCEL_WRITE "C1", "Written Text"
EXCEL_WRITE "C2", "2.5"
EXCEL_WRITE "C3", "=B1*C2"
EXCEL_WRITE "D1:D2", "7"
PRINT EXCEL_READ$("C1"); "|"; EXCEL_READ$("C2"); "|"; EXCEL_READ$("C3"); "|"; EXCEL_READ$("D2"); "|"; EXCEL_READ$("E9"); "|"
EXCEL_FILE_CLOSE 1
EXCEL_FILE_OPEN 1, "book.xlsx"
PRINT EXCEL_READ$("C1"); "|"; EXCEL_READ$("C3"); "|"; EXCEL_READ$("D1")
EXCEL_FILE_CLOSE 1
EXCEL_FILE_NEW 3
ON_ERROR_GOTO E10
EXCEL_FILE_NEW 3
E10:
PRINT "slot 3 again: "; ERROR_NUMBER
ON_ERROR_GOTO E11
EXCEL_WRITE "NO SUCH CELL", "1"
E11:
PRINT "a reference Calc refuses: "; ERROR_NUMBER
ON_ERROR_GOTO E12
A$ = EXCEL_READ$("A1:")
E12:
PRINT "reading it: "; ERROR_TYPE$
EXCEL_WRITE "A1", "=1/0"
PRINT EXCEL_READ$("A1")
EXCEL_FILE_CLOSE 3
EXCEL_FILE_OPEN 2, "sub/other.xlsx"
EXCEL_WRITE "A1", "changed"
FILE_RENAME "sub", "moved"
FILE_OPEN_WRITE 9, "sub"
FILE_CLOSE 9
ON_ERROR_GOTO E13
EXCEL_FILE_CLOSE 2
E13:
PRINT "a save that fails: "; ERROR_NUMBER
OFF_ERROR_GOTO
PRINT "still open: "; EXCEL_READ$("A1")
ON_ERROR_GOTO E14
EXCEL_STOP
E14:
PRINT "stop with a save that fails: "; ERROR_NUMBER
ON_ERROR_GOTO E15
EXCEL_STOP
E15:
PRINT "stop again: "; ERROR_NUMBER
)";
    dir.write("prog.bas", program);
    const RunResult r = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, tmpdirIn(dir), 180000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.out,
              "start again: 110\n"
              "write without workbook: 112\n"
              "read without workbook: Not Correct String Expression : No FILE Opened\n"
              "number not a number: 55\n"
              "number 0: 78\n"
              "close beyond the bound: 78\n"
              "close a free slot: 93\n"
              "open a missing file: 99\n"
              "open a text: 99\n"
              "fixture|12|0.5\n"
              "Written Text|2.5|30|7||\n"
              "Written Text|30|7\n"
              "slot 3 again: 122\n"
              "a reference Calc refuses: 48\n"
              "reading it: Not Correct String Expression : Error in Function\n"
              "#DIV/0!\n"
              "a save that fails: 105\n"
              "still open: changed\n"
              "stop with a save that fails: 105\n"
              "stop again: 107\n");
    EXPECT_EQ(r.err, "zoltravex-calc: \"Untitled 1\" had no file and was closed without saving\n");
    EXPECT_EQ(r.exitCode, 0);
    expectOfficeGone(dir.path());

    // The saved file is still an .xlsx (a zip archive) with the new cells.
    const std::string saved = dir.read("book.xlsx");
    EXPECT_EQ(saved.substr(0, 2), "PK");
    const RunResult csv = dir.run("soffice",
                                  {"-env:UserInstallation=file://" + dir.file("convert-profile"), "--headless",
                                   "--convert-to", "csv", "--outdir", dir.file("csv"), "book.xlsx"},
                                  {}, tmpdirIn(dir), 120000);
    ASSERT_TRUE(csv.finished);
    EXPECT_EQ(dir.read("csv/book.csv"), "fixture,12,Written Text,7\n"
                                        "line two,0.5,2.5,7\n"
                                        ",,30,\n");
    EXPECT_EQ(dir.read("moved/other.xlsx").substr(0, 2), "PK");
}

// examples/sheet.bas fills its workbook and reads the formula's total; at the
// end of the headless run its new workbook is closed with a note.
TEST(Calc, SheetExampleAddsUpItsOrder)
{
    SKIP_WITHOUT_CALC();
    ProgramDir dir;
    const RunResult r = dir.run(ZX_BINARY, {"--headless", ZX_EXAMPLES_DIR "/sheet.bas"}, {}, tmpdirIn(dir), 120000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.out, "Total 13.3, copied to the clipboard\n");
    EXPECT_EQ(r.err, "zoltravex-calc: \"Untitled 1\" had no file and was closed without saving\n");
    EXPECT_EQ(r.exitCode, 0);
    expectOfficeGone(dir.path());
}

// Two runs over the editor link: Calc and its workbook stay from one run to
// the next, the workbook numbers start anew, and EXCEL_START gives 110.
TEST(Calc, CalcOutlivesARunButNotItsNumbers)
{
    SKIP_WITHOUT_CALC();
    ProgramDir dir;
    const QString socketName = dir.file("link");
    QProcess runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", dir.path());
    env.insert("ZOLTRAVEX_SOCKET_NAME", socketName);
    runtime.setProcessEnvironment(env);
    runtime.setWorkingDirectory(dir.path());
    runtime.start(ZX_BINARY, {"--headless"});
    QLocalSocket editor;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && editor.state() != QLocalSocket::ConnectedState) {
        editor.connectToServer(socketName);
        if (!editor.waitForConnected(200)) QThread::msleep(50);
    }
    ASSERT_EQ(editor.state(), QLocalSocket::ConnectedState);
    // Standard output is not flushed between runs: each run writes a file.
    auto runUntil = [&](const QByteArray& program, const QString& file, const std::string& last) {
        editor.write(encodeFrame(kProgramFrame, program));
        editor.flush();
        QElapsedTimer wait;
        wait.start();
        while (dir.read(file).find(last) == std::string::npos && wait.elapsed() < 60000) QThread::msleep(100);
        return dir.read(file);
    };
    EXPECT_EQ(runUntil("EXCEL_START\nEXCEL_FILE_NEW 1\nEXCEL_WRITE \"A1\", \"kept\"\n"
                       "FILE_OPEN_WRITE 1, \"one.txt\"\nFILE_WRITELN 1, \"first\"\nFILE_CLOSE 1\n",
                       "one.txt", "first"),
              "first\r\n");
    EXPECT_EQ(runUntil("LABEL E1\nDIM N\nON_ERROR_GOTO E1\nEXCEL_START\nE1:\nN = ERROR_NUMBER\n"
                       "FILE_OPEN_WRITE 1, \"two.txt\"\nFILE_WRITELN 1, STR$(N)\nFILE_WRITELN 1, EXCEL_READ$(\"A1\")\n"
                       "EXCEL_FILE_NEW 1\nFILE_WRITELN 1, \"second\"\nFILE_CLOSE 1\n",
                       "two.txt", "second"),
              "110\r\nkept\r\nsecond\r\n");
    runtime.terminate();
    EXPECT_TRUE(runtime.waitForFinished(30000));
    expectOfficeGone(dir.path());
}

TEST(Calc, WithoutSofficeOnPathIs111)
{
    if (!QFileInfo(ZX_CALC_BRIDGE).isExecutable()) GTEST_SKIP() << "zoltravex-calc was not built";
    ProgramDir dir;
    QDir(dir.path()).mkdir("empty");
    QProcessEnvironment env = tmpdirIn(dir);
    env.insert("PATH", dir.file("empty"));
    dir.write("prog.bas", "EXCEL_START\n");
    const RunResult r = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.err, "zoltravex-calc: soffice was not found on PATH\n(111) Impossible To Run Excel. Line : 1\n");
    EXPECT_EQ(r.exitCode, 1);
}

// Calc or the bridge killed under a running program: the next statement gives
// 111, the spreadsheet counts as stopped (107), and nothing of Calc remains.
TEST(Calc, CalcOrBridgeGoneIs111AndCountsAsStopped)
{
    SKIP_WITHOUT_CALC();
    for (const QString victim : {"soffice.bin", "zoltravex-calc"}) {
        SCOPED_TRACE(victim.toStdString());
        ProgramDir dir;
        InteractiveRun run(dir, "LABEL E1, E2\nDIM A$\nEXCEL_START\nEXCEL_FILE_NEW 1\nPRINT \"started\"\n"
                                "INPUT A$\nON_ERROR_GOTO E1\nEXCEL_WRITE \"A1\", \"1\"\nE1:\n"
                                "PRINT \"write: \"; ERROR_NUMBER\nON_ERROR_GOTO E2\nEXCEL_WRITE \"A1\", \"1\"\nE2:\n"
                                "PRINT \"then: \"; ERROR_NUMBER\n");
        ASSERT_TRUE(run.waitFor("started"));
        int killed = 0;
        for (int pid : descendantsOf(static_cast<int>(run.process.processId())))
            if (commandOf(pid) == victim.left(15)) ::kill(pid, SIGKILL), ++killed;
        EXPECT_EQ(killed, 1);
        run.type("go");
        const RunResult r = run.finish();
        EXPECT_EQ(r.out, "started\ngo\nwrite: 111\nthen: 107\n");
        EXPECT_EQ(r.exitCode, 0);
        expectOfficeGone(dir.path());
    }
}

// A runtime killed outright: the bridge still saves the changed workbook back
// into its file, then ends Calc and removes its profile.
TEST(Calc, NoSofficeOutlivesAKilledRuntime)
{
    SKIP_WITHOUT_CALC();
    ProgramDir dir;
    QFile::copy(ZX_CALC_FIXTURE, dir.file("book.xlsx"));
    QFile::setPermissions(dir.file("book.xlsx"), QFile::ReadOwner | QFile::WriteOwner);
    const std::string before = dir.read("book.xlsx");
    InteractiveRun run(dir, "DIM A$\nEXCEL_START\nEXCEL_FILE_OPEN 1, \"book.xlsx\"\nEXCEL_WRITE \"A1\", \"x\"\n"
                            "PRINT \"started\"\nINPUT A$\n");
    ASSERT_TRUE(run.waitFor("started"));
    EXPECT_FALSE(processesNaming(dir.path()).isEmpty());
    ::kill(static_cast<pid_t>(run.process.processId()), SIGKILL);
    run.finish();
    expectOfficeGone(dir.path(), 30000);
    const std::string after = dir.read("book.xlsx");
    EXPECT_EQ(after.substr(0, 2), "PK");
    EXPECT_NE(after, before) << "the changed workbook was not saved";
}

}  // namespace
}  // namespace zx::test
