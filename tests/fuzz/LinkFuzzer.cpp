#include "LinkFuzzer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <memory>
#include <random>
#include <vector>

#include "ProgramGenerator.h"

namespace zx::fuzz {

namespace {

constexpr quint32 kProgram = 40;
constexpr quint32 kLargestFrame = 64u << 20;  // what the runtime still takes

// A frame as an editor writes it, with a length that may lie.
QByteArray frame(quint32 id, const QByteArray& body, quint32 length)
{
    QByteArray f(8, '\0');
    qToLittleEndian<quint32>(id, f.data());
    qToLittleEndian<quint32>(length, f.data() + 4);
    return f + body;
}
QByteArray frame(quint32 id, const QByteArray& body) { return frame(id, body, static_cast<quint32>(body.size())); }

// The probe: an error on a line no fuzzed program reaches, so that its answer
// cannot be confused with another run's.
constexpr int kProbeLine = 4242;
QByteArray probeProgram() { return QByteArray(kProbeLine - 1, '\n') + "NO_SUCH_STATEMENT 1\n"; }

// The steps of one seed.
enum class Step { Program, OtherId, ShortLength, LongLength, Huge, Truncated, Split, Interleaved, Big, Reconnect, Flood };
constexpr const char* kStepNames[] = {"program", "other identifier", "length too short", "length too long",
                                      "huge length", "truncated", "split writes", "interleaved connections",
                                      "big frame", "reconnect", "connection flood"};

std::vector<Step> stepsOf(std::mt19937_64& random)
{
    std::vector<Step> steps(3 + random() % 8);
    for (Step& s : steps) s = static_cast<Step>(random() % std::size(kStepNames));
    return steps;
}

QByteArray someProgram(std::mt19937_64& random)
{
    switch (random() % 4) {
    case 0: return "PRINT \"x\"\r\n";
    case 1: return "FOO BAR\r\n";
    case 2: return "IF 1=1\r\nPRINT 2";
    default: return QByteArray::fromStdString(ProgramGenerator(random()).program(4));
    }
}

QByteArray junk(std::mt19937_64& random, int size)
{
    QByteArray b(size, '\0');
    for (char& c : b) c = static_cast<char>(random());
    return b;
}

class Editor {
public:
    explicit Editor(const QString& name) : name_(name) {}
    std::unique_ptr<QLocalSocket> connect(int timeoutMs)
    {
        auto s = std::make_unique<QLocalSocket>();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            s->connectToServer(name_);
            if (s->waitForConnected(200)) return s;
            QThread::msleep(20);
        }
        return nullptr;
    }

private:
    QString name_;
};

void send(QLocalSocket& s, const QByteArray& bytes)
{
    if (s.state() != QLocalSocket::ConnectedState) return;
    s.write(bytes);
    s.waitForBytesWritten(2000);
}

// Reads and drops what the runtime sent: a runtime blocked on a full socket
// is not what is fuzzed here.
void drain(QLocalSocket& s)
{
    s.waitForReadyRead(10);
    s.readAll();
}

}  // namespace

QString LinkFuzzer::describe(uint64_t seed)
{
    std::mt19937_64 random(seed);
    QString out;
    for (Step s : stepsOf(random)) out += QString(kStepNames[static_cast<int>(s)]) + "\n";
    return out;
}

Outcome LinkFuzzer::run(uint64_t seed, int timeoutMs)
{
    std::mt19937_64 random(seed);
    QTemporaryDir scratch;
    // The socket lives in the scratch directory: a runtime that ends without
    // closing it leaves nothing behind in the temporary directory.
    const QString name = scratch.filePath("link");
    QProcess p;
    p.setWorkingDirectory(scratch.path());
    QProcessEnvironment env = fuzzEnvironment();
    env.insert("ZOLTRAVEX_SOCKET_NAME", name);
    p.setProcessEnvironment(env);
    // Nobody reads the process while frames are sent: its streams go to files.
    const QString errors = scratch.filePath("stderr.txt");
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(errors);
    p.start(binary_, {"--headless"});
    p.closeWriteChannel();
    if (!p.waitForStarted(10000)) return {"crash", "did not start"};
    auto finish = [&](const Outcome& problem) {
        const bool finished = p.state() == QProcess::NotRunning || (!problem.found() && p.waitForFinished(timeoutMs));
        if (!finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        QFile file(errors);
        file.open(QIODevice::ReadOnly);
        const Outcome judged = judge(p, finished, file.readAll(), timeoutMs);
        if (judged.kind == "sanitizer") return judged;
        if (problem.found()) return finished && judged.found() ? judged : problem;
        return judged;
    };

    Editor editor(name);
    std::unique_ptr<QLocalSocket> a = editor.connect(timeoutMs);
    if (!a) return finish({"link", "no editor link"});
    for (Step step : stepsOf(random)) {
        if (p.state() == QProcess::NotRunning) break;
        switch (step) {
        case Step::Program: send(*a, frame(kProgram, someProgram(random))); break;
        case Step::OtherId: {
            const quint32 ids[] = {0, 1, 39, 41, 0x80000028u, 0xFFFFFFFFu};
            send(*a, frame(ids[random() % std::size(ids)], junk(random, static_cast<int>(random() % 64))));
            break;
        }
        case Step::ShortLength: {
            // The rest of the body is read as the next frame's header.
            const QByteArray body = someProgram(random) + junk(random, 16);
            send(*a, frame(kProgram, body, static_cast<quint32>(random() % body.size())));
            break;
        }
        case Step::LongLength: {
            // The frame swallows what follows, until its length is reached.
            const QByteArray body = someProgram(random);
            send(*a, frame(kProgram, body, static_cast<quint32>(body.size() + 1 + random() % 100)));
            send(*a, frame(kProgram, "PRINT 1\r\n"));
            break;
        }
        case Step::Huge: {
            const quint32 lengths[] = {kLargestFrame, kLargestFrame + 1, 0x7FFFFFFFu, 0xFFFFFFFFu};
            send(*a, frame(kProgram, "PRINT 1", lengths[random() % std::size(lengths)]));
            break;
        }
        case Step::Truncated: {
            const QByteArray whole = frame(kProgram, someProgram(random));
            send(*a, whole.left(static_cast<int>(random() % whole.size())));
            if (random() % 2) a = editor.connect(timeoutMs);  // and gone
            break;
        }
        case Step::Split: {
            const QByteArray whole = frame(kProgram, someProgram(random));
            for (int at = 0; at < whole.size();) {
                const int n = 1 + static_cast<int>(random() % 7);
                send(*a, whole.mid(at, n));
                at += n;
                if (random() % 4 == 0) QThread::msleep(5);
            }
            break;
        }
        case Step::Interleaved: {
            // A second editor starts a frame, the first goes on, the second ends its frame.
            const QByteArray first = frame(kProgram, someProgram(random));
            const QByteArray second = frame(kProgram, someProgram(random));
            std::unique_ptr<QLocalSocket> b = editor.connect(timeoutMs);
            if (!b) return finish({"link", "a second editor cannot connect"});
            const int half = static_cast<int>(random() % second.size());
            send(*b, second.left(half));
            send(*a, first);
            send(*b, second.mid(half));
            if (random() % 2) a = std::move(b);
            break;
        }
        case Step::Big: {
            // Just below the limit, with an identifier the runtime ignores or as a program of one long line.
            const int size = static_cast<int>(1 + random() % (4 << 20));
            send(*a, frame(random() % 2 ? 39 : kProgram, "REM " + QByteArray(size, 'x')));
            break;
        }
        case Step::Reconnect: a = editor.connect(timeoutMs); break;
        case Step::Flood:
            for (int i = 0; i < 20; ++i) {
                std::unique_ptr<QLocalSocket> s = editor.connect(timeoutMs);
                if (s && i % 3 == 0) send(*s, frame(kProgram, "PRINT 3"));
            }
            a = editor.connect(timeoutMs);
            break;
        }
        if (!a) return finish({"link", "the editor cannot connect again"});
        drain(*a);
    }

    // A new editor must get its program run and its error back.
    std::unique_ptr<QLocalSocket> probe = editor.connect(timeoutMs);
    if (!probe) return finish({"link", "the editor cannot connect after the fuzzed frames"});
    const QByteArray expected = QByteArray::number(kProbeLine) + "/(32) Illegal Instruction";
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    bool answered = false;
    while (!answered && clock.elapsed() < timeoutMs && p.state() != QProcess::NotRunning) {
        // A program sent while another one runs is ignored: send it until one is taken.
        send(*probe, frame(kProgram, probeProgram()));
        for (int i = 0; i < 10 && !answered; ++i) {
            probe->waitForReadyRead(50);
            received += probe->readAll();
            answered = received.contains(expected);
        }
    }
    if (!answered) return finish({"link", "the runtime no longer answers its editor"});
    send(*probe, frame(kProgram, "TERMINATE\r\n"));
    return finish({});
}

}  // namespace zx::fuzz
