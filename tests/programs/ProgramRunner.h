#pragma once
// Runs the real zoltravex binary on a .bas program in a temporary directory.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zx::test {

struct RunResult {
    std::string out;
    std::string err;
    int exitCode = -1;
    bool finished = false;
};

class ProgramDir {
public:
    ProgramDir() { dir_.setAutoRemove(true); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Writes a file (bytes as given) into the directory.
    void write(const QString& name, const std::string& bytes) const
    {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string read(const QString& name) const
    {
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }

    // Runs `executable` with `arguments` in this directory, feeding `input`.
    RunResult run(const QString& executable, const QStringList& arguments, const std::string& input = {},
                  const QProcessEnvironment& extra = {}, int timeoutMs = 30000) const
    {
        QProcess p;
        p.setWorkingDirectory(path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const QString& k : extra.keys()) env.insert(k, extra.value(k));
        p.setProcessEnvironment(env);
        p.start(executable, arguments);
        RunResult r;
        if (!p.waitForStarted(10000)) return r;
        if (!input.empty()) p.write(input.data(), static_cast<qint64>(input.size()));
        p.closeWriteChannel();
        r.finished = p.waitForFinished(timeoutMs);
        if (!r.finished) p.kill(), p.waitForFinished(2000);
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        r.exitCode = r.finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return r;
    }

    // `executable` copied into this directory without the libraries of its
    // own that it looks for beside itself, except the windows' (unless
    // `withoutWindows`), which it needs to show any.
    QString lonelyCopy(const QString& executable, bool withoutWindows = false) const
    {
        const QFileInfo original(executable);
        const QString copy = file(original.fileName());
        if (!QFile::exists(copy)) QFile::copy(executable, copy);
        const QString windows = original.dir().filePath(QStringLiteral("libzoltravex-gui.so"));
        if (!withoutWindows && QFile::exists(windows)) QFile::copy(windows, file(QStringLiteral("libzoltravex-gui.so")));
        return copy;
    }

    // Writes `source` as prog.bas and runs it with --headless.
    RunResult runProgram(const std::string& source, const std::string& input = {},
                         const QStringList& programArgs = {}) const
    {
        write("prog.bas", source);
        return run(ZX_BINARY, QStringList{"--headless", "prog.bas"} + programArgs, input);
    }

private:
    QTemporaryDir dir_;
};

// One program with what it must print and how it must end.
struct ProgramCase {
    const char* name;
    std::string source;
    std::string out;
    std::string err;
    int exitCode = 0;
    std::string input = {};
};

// What a program states it must do, in its own comment lines:
//   REM expect: TEXT    a line the program prints (standard output)
//   REM error: TEXT     a line on standard error (an error report)
//   REM exit: N         the exit status (default: 1 with an error line, else 0)
//   REM input: TEXT     a line typed at the program's INPUT
struct Expectation {
    std::string out, err, input;
    int exitCode = -1;
};
Expectation readExpectation(const std::string& source);

// Runs every case and compares standard output, standard error and exit status.
void expectPrograms(const std::vector<ProgramCase>& cases);

// What a tool (readelf, nm) writes on standard output.
// `source` run as prog.bas (headless unless `arguments` say otherwise) with
// the dynamic loader's trace of the files it opens on standard error.
struct LoaderTracedRun {
    RunResult result;
    bool opened(const std::string& file) const { return result.err.find(file) != std::string::npos; }
};
inline LoaderTracedRun runTracingTheLoader(const std::string& source,
                                           const QStringList& arguments = {"--headless", "prog.bas"},
                                           QProcessEnvironment env = {})
{
    ProgramDir dir;
    dir.write("prog.bas", source);
    env.insert("LD_DEBUG", "files");
    LoaderTracedRun run{dir.run(ZX_BINARY, arguments, {}, env)};
    if (!run.opened("libQt6Core")) ADD_FAILURE() << "no loader trace";
    return run;
}

inline std::string toolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

}  // namespace zx::test
