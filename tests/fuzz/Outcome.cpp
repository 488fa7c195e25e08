/*
 * Sets up and judges each fuzzed run of the runtime. fuzzEnvironment gives the child the system
 * environment with an offscreen display and, unless the caller set ASAN_OPTIONS, leak detection
 * off. judge then checks a finished or killed process in a fixed order: sanitizer report, hang,
 * crash, and finally unnumbered standard error.
 */
#include "Outcome.h"

#include <QRegularExpression>

namespace zx::fuzz {

QProcessEnvironment fuzzEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (!env.contains("ASAN_OPTIONS")) env.insert("ASAN_OPTIONS", "detect_leaks=0");
    return env;
}

Outcome judge(const QProcess& p, bool finished, const QByteArray& standardError, int timeoutMs)
{
    const QString err = QString::fromLatin1(standardError);
    const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Sanitizer lines are checked before the hang and exit tests, so a report from a process
        // that was killed still counts as a sanitizer finding.
        if (line.contains("AddressSanitizer") || line.contains("runtime error:") || line.contains("LeakSanitizer"))
            return {"sanitizer", line.trimmed()};
    }
    if (!finished) return {"hang", QString("no end after %1 ms").arg(timeoutMs)};
    // Exit codes 0 and 1 are both accepted.
    if (p.exitStatus() == QProcess::CrashExit || (p.exitCode() != 0 && p.exitCode() != 1))
        return {"crash", QString("exit status %1, %2").arg(p.exitCode()).arg(err.section('\n', -2).trimmed())};
    // Only lines that start like "(32) Illegal Instruction", with a parenthesised number and a
    // space, count as the language's own messages.
    static const QRegularExpression numbered(R"(^\(\d+\) )");
    for (const QString& line : lines)
        if (!numbered.match(line).hasMatch()) return {"stderr", line.trimmed()};
    return {};
}

}  // namespace zx::fuzz
