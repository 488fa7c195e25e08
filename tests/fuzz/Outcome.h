#pragma once
// What one fuzzed run of the runtime did wrong, if anything: a crash, a
// sanitizer report, a hang, or a line on standard error that is not one of the
// language's numbered messages.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace zx::fuzz {

struct Outcome {
    QString kind;    // "crash", "hang", "sanitizer", "stderr", "link"; empty: nothing wrong
    QString detail;  // the first offending line
    bool found() const { return !kind.isEmpty(); }
    bool operator==(const Outcome& o) const { return kind == o.kind && detail == o.detail; }
};

// The environment every fuzzed run gets: headless, no leak report.
QProcessEnvironment fuzzEnvironment();

// Judges a process that has ended (or was killed after `timeoutMs`, when
// `finished` is false) by its exit and what it wrote on standard error.
Outcome judge(const QProcess& process, bool finished, const QByteArray& standardError, int timeoutMs);

}  // namespace zx::fuzz
