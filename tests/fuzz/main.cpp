// zx_fuzz: runs generated programs through the runtime and reports every
// crash, sanitizer report, hang, or line on standard error that is not one of
// the language's numbered messages. Each finding is kept as a program, with
// a smaller one that shows the same fault.
//
//   zx_fuzz --binary PATH [--seeds FIRST-LAST] [--sweep] [--statements N]
//           [--timeout-ms N] [--findings DIR] [--minutes N] [--dump DIR]
//           [--replay FILE.bas]...
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "ProgramGenerator.h"

namespace {

struct Options {
    QString binary;
    uint64_t firstSeed = 1, lastSeed = 0;
    bool sweep = false;
    int statements = 40;
    int timeoutMs = 20000;
    QString findings = "fuzz-findings";
    double minutes = 0;  // 0: no time bound
    QString dump;        // writes every program there, and runs none
    QStringList replay;  // program files to run instead of generated ones
};

// What went wrong in one run, or an empty kind.
struct Outcome {
    QString kind;    // "crash", "hang", "sanitizer", "stderr"
    QString detail;  // the first offending line
    bool operator==(const Outcome& o) const { return kind == o.kind && detail == o.detail; }
};

Outcome runOnce(const Options& o, const std::string& program)
{
    QTemporaryDir scratch;
    QFile file(scratch.filePath("prog.bas"));
    file.open(QIODevice::WriteOnly);
    file.write(program.data(), static_cast<qint64>(program.size()));
    file.close();
    QDir(scratch.path()).mkdir("sub");
    QProcess p;
    p.setWorkingDirectory(scratch.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (!env.contains("ASAN_OPTIONS")) env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.start(o.binary, {"--headless", "prog.bas"});
    p.closeWriteChannel();
    if (!p.waitForStarted(10000)) return {"crash", "did not start"};
    if (!p.waitForFinished(o.timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        return {"hang", QString("no end after %1 ms").arg(o.timeoutMs)};
    }
    const QString err = QString::fromLatin1(p.readAllStandardError());
    static const QRegularExpression numbered(R"(^\(\d+\) )");
    for (const QString& line : err.split('\n', Qt::SkipEmptyParts)) {
        if (line.contains("AddressSanitizer") || line.contains("runtime error:") || line.contains("LeakSanitizer"))
            return {"sanitizer", line.trimmed()};
    }
    if (p.exitStatus() == QProcess::CrashExit || (p.exitCode() != 0 && p.exitCode() != 1))
        return {"crash", QString("exit status %1, %2").arg(p.exitCode()).arg(err.section('\n', -2).trimmed())};
    for (const QString& line : err.split('\n', Qt::SkipEmptyParts))
        if (!numbered.match(line).hasMatch()) return {"stderr", line.trimmed()};
    return {};
}

std::vector<std::string> splitLines(const std::string& s)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Removes chunks of lines, halving their size, while the same fault shows.
std::string minimise(const Options& o, const std::string& program, const Outcome& fault)
{
    std::vector<std::string> lines = splitLines(program);
    for (size_t chunk = lines.size() / 2; chunk >= 1; chunk /= 2) {
        for (size_t at = 0; at < lines.size();) {
            std::vector<std::string> shorter(lines.begin(), lines.begin() + static_cast<long>(at));
            shorter.insert(shorter.end(), lines.begin() + static_cast<long>(std::min(at + chunk, lines.size())),
                           lines.end());
            if (runOnce(o, joinLines(shorter)) == fault) lines = std::move(shorter);
            else at += chunk;
        }
    }
    return joinLines(lines);
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--binary") o.binary = QString::fromStdString(value());
        else if (a == "--seeds") {
            const std::string v = value();
            const size_t dash = v.find('-');
            o.firstSeed = std::stoull(v.substr(0, dash));
            o.lastSeed = dash == std::string::npos ? o.firstSeed : std::stoull(v.substr(dash + 1));
        } else if (a == "--sweep") o.sweep = true;
        else if (a == "--statements") o.statements = std::stoi(value());
        else if (a == "--timeout-ms") o.timeoutMs = std::stoi(value());
        else if (a == "--findings") o.findings = QString::fromStdString(value());
        else if (a == "--minutes") o.minutes = std::stod(value());
        else if (a == "--dump") o.dump = QString::fromStdString(value());
        else if (a == "--replay") o.replay << QString::fromStdString(value());
        else return false;
    }
    return !o.binary.isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    try {
        if (!parse(argc, argv, o)) throw std::invalid_argument("usage");
    } catch (const std::exception&) {
        std::fprintf(stderr, "usage: zx_fuzz --binary PATH [--seeds FIRST-LAST] [--sweep] [--statements N] "
                             "[--timeout-ms N] [--findings DIR] [--minutes N] [--dump DIR] [--replay FILE.bas]...\n");
        return 2;
    }
    std::vector<std::pair<QString, std::string>> programs;  // name, text
    if (o.sweep) {
        int n = 0;
        for (std::string& p : zx::fuzz::ProgramGenerator::sweep())
            programs.emplace_back(QString("sweep-%1").arg(++n), std::move(p));
    }
    for (const QString& path : o.replay) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "zx_fuzz: cannot read %s\n", qPrintable(path));
            return 2;
        }
        programs.emplace_back(QFileInfo(path).completeBaseName(), f.readAll().toStdString());
    }
    for (uint64_t seed = o.firstSeed; seed <= o.lastSeed; ++seed)
        programs.emplace_back(QString("seed-%1").arg(seed), zx::fuzz::ProgramGenerator(seed).program(o.statements));

    if (!o.dump.isEmpty()) {
        QDir().mkpath(o.dump);
        for (const auto& [name, program] : programs) {
            QFile f(QDir(o.dump).filePath(name + ".bas"));
            if (f.open(QIODevice::WriteOnly)) f.write(program.data(), static_cast<qint64>(program.size()));
        }
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    int ran = 0, found = 0;
    QDir().mkpath(o.findings);
    for (const auto& [name, program] : programs) {
        if (o.minutes > 0 && clock.elapsed() > o.minutes * 60000) break;
        ++ran;
        const Outcome fault = runOnce(o, program);
        if (fault.kind.isEmpty()) continue;
        ++found;
        const QString base = QDir(o.findings).filePath(name);
        QFile whole(base + ".bas");
        if (whole.open(QIODevice::WriteOnly)) whole.write(program.data(), static_cast<qint64>(program.size()));
        whole.close();
        const std::string small = minimise(o, program, fault);
        QFile least(base + ".min.bas");
        if (least.open(QIODevice::WriteOnly)) least.write(small.data(), static_cast<qint64>(small.size()));
        std::printf("FINDING %s: %s: %s\n  kept as %s.min.bas\n", qPrintable(name), qPrintable(fault.kind),
                    qPrintable(fault.detail), qPrintable(base));
        std::fflush(stdout);
    }
    std::printf("zx_fuzz: %d programs in %.0f s, %d findings\n", ran, clock.elapsed() / 1000.0, found);
    return found ? 1 : 0;
}
