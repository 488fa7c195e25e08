// zx_fuzz: runs generated programs, damaged stand-alone executables and
// hostile editor-link sessions through the runtime and reports every crash,
// sanitizer report, hang, or line on standard error that is not one of the
// language's numbered messages. A program finding is kept as a program, with
// a smaller one that shows the same fault; a bundle or link finding is
// replayed from its seed.
//
//   zx_fuzz --binary PATH [--sweep] [--seeds FIRST-LAST] [--bundles FIRST-LAST]
//           [--links FIRST-LAST] [--statements N] [--timeout-ms N]
//           [--findings DIR] [--minutes N] [--minimise-minutes N] [--dump DIR]
//           [--replay FILE.bas]...
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BundleFuzzer.h"
#include "LinkFuzzer.h"
#include "Outcome.h"
#include "ProgramGenerator.h"

namespace {

using zx::fuzz::Outcome;

// An inclusive range of seeds. The defaults (first 1, last 0) make size() zero, so a kind whose
// option is not given runs nothing. For example, "5-7" gives size 3, and "4" gives size 1.
struct Range {
    uint64_t first = 1, last = 0;  // empty while last < first
    uint64_t size() const { return last >= first ? last - first + 1 : 0; }
};

struct Options {
    QString binary;
    Range seeds, bundles, links;
    bool sweep = false;
    int statements = 40;
    int timeoutMs = 20000;
    QString findings = "fuzz-findings";
    double minutes = 0;          // 0: no time bound
    double minimiseMinutes = 5;  // per finding
    QString dump;                // writes every program there, and runs none
    QStringList replay;          // program files to run instead of generated ones
};

// Each run gets a fresh temporary directory holding prog.bas and an empty "sub" directory. The
// binary runs there headless with the fuzz environment. The directory is removed when this
// returns, so a program only ever writes into scratch space.
Outcome runProgram(const Options& o, const std::string& program)
{
    QTemporaryDir scratch;
    QFile file(scratch.filePath("prog.bas"));
    file.open(QIODevice::WriteOnly);
    file.write(program.data(), static_cast<qint64>(program.size()));
    file.close();
    QDir(scratch.path()).mkdir("sub");
    QProcess p;
    p.setWorkingDirectory(scratch.path());
    p.setProcessEnvironment(zx::fuzz::fuzzEnvironment());
    p.start(o.binary, {"--headless", "prog.bas"});
    // With standard input closed, a program that reads input gets end of input instead of blocking
    // until the timeout.
    p.closeWriteChannel();
    if (!p.waitForStarted(10000)) return {"crash", "did not start"};
    const bool finished = p.waitForFinished(o.timeoutMs);
    // After a timeout the process is killed and reaped before the scratch directory goes. judge
    // then receives finished as false together with the timeout.
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    return zx::fuzz::judge(p, finished, p.readAllStandardError(), o.timeoutMs);
}

// A final newline adds no empty element, while blank lines inside are kept: "a\n\nb\n" gives "a",
// "", "b". An empty string gives no lines.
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

// Every line gets a newline, so a program without a final newline gains one, and a split followed
// by a join otherwise returns the same text.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Removes chunks of lines, halving their size, while the same fault shows and
// time is left.
std::string minimise(const Options& o, const std::string& program, const Outcome& fault)
{
    QElapsedTimer clock;
    clock.start();
    auto timeLeft = [&] { return clock.elapsed() < o.minimiseMinutes * 60000; };
    std::vector<std::string> lines = splitLines(program);
    // Chunk sizes halve from half the program: 10 lines try chunks of 5, 2, then 1. A program of
    // zero or one line starts at chunk 0 and is returned as it is. Reaching chunk 0 ends the loop.
    for (size_t chunk = lines.size() / 2; chunk >= 1 && timeLeft(); chunk /= 2) {
        // at moves on only when a removal changes the outcome. After a removal that keeps the
        // fault, the same position is tried again on the lines that moved up.
        for (size_t at = 0; at < lines.size() && timeLeft();) {
            // shorter is the lines before at plus those after at+chunk. The min keeps a short last
            // chunk from running past the end.
            std::vector<std::string> shorter(lines.begin(), lines.begin() + static_cast<long>(at));
            shorter.insert(shorter.end(), lines.begin() + static_cast<long>(std::min(at + chunk, lines.size())),
                           lines.end());
            // Every attempt is a full run that can take up to timeoutMs. The time bound is only
            // checked between attempts.
            if (runProgram(o, joinLines(shorter)) == fault) lines = std::move(shorter);
            else at += chunk;
        }
    }
    return joinLines(lines);
}

// The result is false if the file cannot be opened or written. The callers here ignore it.
bool writeFile(const QString& path, const std::string& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), static_cast<qint64>(bytes.size())) >= 0;
}

// "3-9" gives 3 to 9, "4" gives 4 to 4, and "9-3" gives an empty range. A value that is not a
// number makes stoull throw, which main reports as usage.
Range parseRange(const std::string& v)
{
    const size_t dash = v.find('-');
    Range r;
    r.first = std::stoull(v.substr(0, dash));
    r.last = dash == std::string::npos ? r.first : std::stoull(v.substr(dash + 1));
    return r;
}

// value() consumes the next argument. A missing one gives "", which makes the number parsers throw
// or leaves a path empty. Any unknown argument fails, and so does a command line without --binary.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--binary") o.binary = QString::fromStdString(value());
        else if (a == "--seeds") o.seeds = parseRange(value());
        else if (a == "--bundles") o.bundles = parseRange(value());
        else if (a == "--links") o.links = parseRange(value());
        else if (a == "--sweep") o.sweep = true;
        else if (a == "--statements") o.statements = std::stoi(value());
        else if (a == "--timeout-ms") o.timeoutMs = std::stoi(value());
        else if (a == "--findings") o.findings = QString::fromStdString(value());
        else if (a == "--minutes") o.minutes = std::stod(value());
        else if (a == "--minimise-minutes") o.minimiseMinutes = std::stod(value());
        else if (a == "--dump") o.dump = QString::fromStdString(value());
        else if (a == "--replay") o.replay << QString::fromStdString(value());
        else return false;
    }
    // Runs start in scratch directories: a relative path would not be found there.
    if (!o.binary.isEmpty()) o.binary = QFileInfo(o.binary).absoluteFilePath();
    return !o.binary.isEmpty();
}

// One run of the fuzzer: its name, how to run it, and how to keep what it found.
struct Job {
    // A label used in the report and as the base file name of what is kept.
    QString name;
    std::function<Outcome()> run;
    // Called only for a run whose outcome is a finding. base is the path in the findings directory
    // without a suffix.
    std::function<void(const Outcome&, const QString& base)> keep;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    try {
        // A false result and any exception from the number parsers both end in the usage text and
        // exit code 2.
        if (!parse(argc, argv, o)) throw std::invalid_argument("usage");
    } catch (const std::exception&) {
        std::fprintf(stderr, "usage: zx_fuzz --binary PATH [--sweep] [--seeds FIRST-LAST] [--bundles FIRST-LAST] "
                             "[--links FIRST-LAST] [--statements N] [--timeout-ms N] [--findings DIR] "
                             "[--minutes N] [--minimise-minutes N] [--dump DIR] [--replay FILE.bas]...\n");
        return 2;
    }

    // Fixed programs first: the replayed files and the sweep.
    std::vector<std::pair<QString, std::string>> fixed;
    // Each replay file becomes a fixed program named after its base name. One unreadable file
    // stops everything before any run.
    for (const QString& path : o.replay) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "zx_fuzz: cannot read %s\n", qPrintable(path));
            return 2;
        }
        fixed.emplace_back(QFileInfo(path).completeBaseName(), f.readAll().toStdString());
    }
    if (o.sweep) {
        int n = 0;
        for (std::string& p : zx::fuzz::ProgramGenerator::sweep())
            fixed.emplace_back(QString("sweep-%1").arg(++n), std::move(p));
    }
    // Dumping adds the seeded programs, writes every fixed and seeded program as NAME.bas, and
    // exits without running any of them. Bundle and link ranges are not used here.
    if (!o.dump.isEmpty()) {
        QDir().mkpath(o.dump);
        for (uint64_t s = 0; s < o.seeds.size(); ++s)
            fixed.emplace_back(QString("seed-%1").arg(o.seeds.first + s),
                               zx::fuzz::ProgramGenerator(o.seeds.first + s).program(o.statements));
        for (const auto& [name, program] : fixed) writeFile(QDir(o.dump).filePath(name + ".bas"), program);
        return 0;
    }

    // Made only when a bundle range is given. A failed prepare exits with 2 before any run.
    std::optional<zx::fuzz::BundleFuzzer> bundles;
    if (o.bundles.size()) {
        QString error;
        if (!bundles.emplace().prepare(o.binary, error)) {
            std::fprintf(stderr, "zx_fuzz: cannot make a bundle to damage: %s\n", qPrintable(error));
            return 2;
        }
    }
    zx::fuzz::LinkFuzzer links(o.binary);

    // The shared text keeps the program that actually ran, so keep can write and minimise exactly
    // that one. make is called inside run, so a program is generated only when its job's turn
    // comes.
    auto programJob = [&](const QString& name, std::function<std::string()> make) {
        auto text = std::make_shared<std::string>();
        return Job{name,
                   [&o, text, make] {
                       *text = make();
                       return runProgram(o, *text);
                   },
                   [&o, text](const Outcome& fault, const QString& base) {
                       writeFile(base + ".bas", *text);
                       // Minimising reruns the program repeatedly, for up to minimiseMinutes per
                       // finding.
                       writeFile(base + ".min.bas", minimise(o, *text, fault));
                       std::printf("  kept as %s.bas, the smallest as %s.min.bas\n", qPrintable(base),
                                   qPrintable(base));
                   }};
    };
    // Jobs are made when their turn comes; the seeded kinds take turns, so a
    // time bound leaves none of them out.
    const uint64_t rounds = std::max({o.seeds.size(), o.bundles.size(), o.links.size()});
    // Counts every job, including those a time bound stops before they run, for the closing
    // summary.
    const size_t total = fixed.size() + static_cast<size_t>(o.seeds.size() + o.bundles.size() + o.links.size());
    size_t nextFixed = 0;
    uint64_t round = 0;
    int turn = 0;
    // Fixed programs come first, in order. After that each round offers a seed job, a bundle job
    // and a link job for index round, skipping any kind whose range is shorter. round and turn
    // persist between calls, so each call resumes at the next turn. For example, seeds 1-3 with
    // links 10-11 give seed-1, link-10, seed-2, link-11, seed-3.
    auto nextJob = [&]() -> std::optional<Job> {
        if (nextFixed < fixed.size()) {
            const size_t i = nextFixed++;
            // The lambda holds fixed by reference and an index. fixed lives until main returns,
            // after the last job.
            return programJob(fixed[i].first, [&fixed, i] { return fixed[i].second; });
        }
        for (; round < rounds; turn = 0, ++round) {
            while (turn < 3) {
                const int kind = turn++;
                if (kind == 0 && round < o.seeds.size()) {
                    const uint64_t seed = o.seeds.first + round;
                    return programJob(QString("seed-%1").arg(seed), [&o, seed] {
                        return zx::fuzz::ProgramGenerator(seed).program(o.statements);
                    });
                }
                if (kind == 1 && round < o.bundles.size()) {
                    const uint64_t seed = o.bundles.first + round;
                    // A bundle run gets three times the timeout of a program run.
                    return Job{QString("bundle-%1").arg(seed), [&, seed] {
                                   // A damaged length can make the whole executable its
                                   // program: tens of megabytes to read and check.
                                   return bundles->run(seed, 3 * o.timeoutMs);
                               },
                               [&, seed](const Outcome&, const QString& base) {
                                   // The damaged tail is made again from its seed, so it matches
                                   // the bundle that produced the finding.
                                   writeFile(base + ".tail", bundles->damagedTail(seed));
                                   std::printf("  its damaged tail kept as %s.tail; replay with --bundles %llu\n",
                                               qPrintable(base), static_cast<unsigned long long>(seed));
                               }};
                }
                if (kind == 2 && round < o.links.size()) {
                    const uint64_t seed = o.links.first + round;
                    return Job{QString("link-%1").arg(seed), [&, seed] { return links.run(seed, o.timeoutMs); },
                               [seed](const Outcome&, const QString& base) {
                                   writeFile(base + ".steps", zx::fuzz::LinkFuzzer::describe(seed).toStdString());
                                   std::printf("  its steps kept as %s.steps; replay with --links %llu\n",
                                               qPrintable(base), static_cast<unsigned long long>(seed));
                               }};
                }
            }
        }
        // Reached once every round has been offered. This ends the loop below.
        return std::nullopt;
    };

    QElapsedTimer clock;
    clock.start();
    int ran = 0, found = 0;
    QDir().mkpath(o.findings);
    // The time bound is checked before each job starts. A job already running, and the minimising
    // after it, can go past the bound.
    while (std::optional<Job> job = nextJob()) {
        if (o.minutes > 0 && clock.elapsed() > o.minutes * 60000) break;
        ++ran;
        const Outcome fault = job->run();
        if (!fault.found()) continue;
        ++found;
        std::printf("FINDING %s: %s: %s\n", qPrintable(job->name), qPrintable(fault.kind), qPrintable(fault.detail));
        // Flushed so the finding is visible before keep starts a possibly long minimisation.
        std::fflush(stdout);
        job->keep(fault, QDir(o.findings).filePath(job->name));
        std::fflush(stdout);
    }
    std::printf("zx_fuzz: %d of %zu runs in %.0f s, %d findings\n", ran, total, clock.elapsed() / 1000.0, found);
    // The exit code is 1 if anything was found and 0 otherwise. Usage and setup errors exit with
    // 2.
    return found ? 1 : 0;
}
