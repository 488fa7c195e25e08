#include "BundleFuzzer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <random>

#include "host/Payload.h"
#include "io/ResourceStore.h"

namespace zx::fuzz {

namespace {

// What the bundle runs: both resources loaded. No jumps, so that no damage
// can turn it into a program that loops; its first error ends it.
constexpr const char* kBundledProgram =
    "MEMO 1\r\nFILE_LOAD 1,\"data.txt\"\r\nIMAGE 2\r\nFILE_LOAD 2,\"pic.bmp\"\r\nPRINT \"bundled\"\r\n";

// A 2x2 24-bit BMP.
std::string smallBitmap()
{
    std::string b = "BM";
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    le(70, 4), le(0, 4), le(54, 4);                      // file size, reserved, pixel offset
    le(40, 4), le(2, 4), le(2, 4), le(1, 2), le(24, 2);  // info header: size, 2x2, 1 plane, 24 bits
    le(0, 4), le(16, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
    b += std::string("\x00\x00\xff\xff\xff\xff\x00\x00", 8);  // two rows of two pixels, padded to 8
    b += std::string("\xff\x00\x00\x00\xff\x00\x00\x00", 8);
    return b;
}

bool writeFile(const QString& path, const std::string& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void setLe(std::string& s, size_t at, int width, uint64_t value)
{
    for (int i = 0; i < width && at + static_cast<size_t>(i) < s.size(); ++i)
        s[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t readLe(const std::string& s, size_t at, int width)
{
    uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

bool BundleFuzzer::prepare(const QString& binary, QString& error)
{
    if (!dir_.isValid()) {
        error = "no temporary directory";
        return false;
    }
    QDir here(dir_.path());
    if (!writeFile(here.filePath("prog.bas"), kBundledProgram) || !writeFile(here.filePath("data.txt"), "one\r\ntwo\r\n")
        || !writeFile(here.filePath("pic.bmp"), smallBitmap())
        || !writeFile(here.filePath("plain.bas"), "PRINT \"plain runtime\"\r\n")) {
        error = "cannot write into " + dir_.path();
        return false;
    }
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    p.setProcessEnvironment(fuzzEnvironment());
    p.start(binary, {"--bundle", "prog.bas", "-o", "app", "--resource", "data.txt", "--resource", "pic.bmp"});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        error = "--bundle failed: " + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    // From now on the resources exist only inside the bundle.
    QFile::remove(here.filePath("data.txt"));
    QFile::remove(here.filePath("pic.bmp"));
    QFile app(here.filePath("app"));
    if (!app.open(QIODevice::ReadOnly)) {
        error = "no bundle written";
        return false;
    }
    const std::string bytes = app.readAll().toStdString();
    const auto program = parseAppendedProgram(bytes);
    const uint64_t block = program ? trailingResourceBlockSize(std::string_view(bytes).substr(0, program->startOffset)) : 0;
    if (!program || block == 0) {
        error = "the bundle has no program or no resources";
        return false;
    }
    runtimeSize_ = static_cast<qint64>(program->startOffset - block);
    tail_ = bytes.substr(static_cast<size_t>(runtimeSize_));

    // The numbers of the tail: index fields, the block's trailer, the program's length.
    const size_t trailer = static_cast<size_t>(block) - 20;
    const uint64_t dataSize = readLe(tail_, trailer, 8);
    const uint64_t indexSize = readLe(tail_, trailer + 8, 8);
    for (size_t p = static_cast<size_t>(dataSize); p < dataSize + indexSize;) {
        fields_.push_back({p, 2});
        p += 2 + readLe(tail_, p, 2);
        fields_.push_back({p, 1});
        p += 1 + readLe(tail_, p, 1);
        fields_.push_back({p, 8});
        fields_.push_back({p + 8, 8});
        p += 16;
    }
    fields_.push_back({trailer, 8});
    fields_.push_back({trailer + 8, 8});
    fields_.push_back({tail_.size() - 8, 4});

    // Undamaged, it loads both resources from inside itself.
    QProcess check;
    check.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = fuzzEnvironment();
    env.insert("ZOLTRAVEX_HEADLESS", "1");
    check.setProcessEnvironment(env);
    check.start(here.filePath("app"), QStringList());
    if (!check.waitForFinished(120000) || check.exitCode() != 0 || check.readAllStandardOutput() != "bundled\n") {
        error = "the undamaged bundle does not run: " + QString::fromLocal8Bit(check.readAllStandardError());
        return false;
    }
    return true;
}

std::string BundleFuzzer::damagedTail(uint64_t seed) const
{
    std::mt19937_64 random(seed);
    auto pick = [&](uint64_t n) { return n ? random() % n : 0; };
    std::string t = tail_;
    const uint64_t fileSize = static_cast<uint64_t>(runtimeSize_) + t.size();
    // Numbers at and around every size a reader compares with.
    auto boundary = [&](uint64_t right) -> uint64_t {
        const uint64_t values[] = {0, 1, 7, 8, 20, right - 1, right + 1, right * 2, fileSize - 8, fileSize,
                                   fileSize + 1, t.size(), 0x7FFFFFFF, 0xFFFFFFFF, uint64_t(1) << 40,
                                   ~uint64_t(0), uint64_t(1) << 63, random()};
        return values[pick(std::size(values))];
    };
    const int changes = 1 + static_cast<int>(pick(3));
    // Numbers and bytes first, while the layout is known; then the tail's length.
    for (int i = 0; i < changes; ++i) {
        switch (pick(4)) {
        case 0: {
            const Field f = fields_[pick(fields_.size())];
            setLe(t, f.at, f.width, boundary(readLe(t, f.at, f.width)));
            break;
        }
        case 1: t[pick(t.size())] ^= static_cast<char>(1 << pick(8)); break;
        case 2: {
            // A program byte that unscrambles to NUL, CR, LF or a high byte.
            const char bytes[] = {0x17, 0x17 ^ '\r', 0x17 ^ '\n', static_cast<char>(0x17 ^ 0xFF), 0x00};
            const size_t payloadStart = t.size() - 8 - static_cast<size_t>(readLe(tail_, tail_.size() - 8, 4));
            t[payloadStart + pick(t.size() - 8 - payloadStart)] = bytes[pick(std::size(bytes))];
            break;
        }
        default: break;
        }
    }
    switch (pick(5)) {
    case 0: t.resize(pick(t.size())); break;                           // cut short
    case 1: t.erase(pick(t.size()), 1 + pick(64)); break;              // a piece missing
    case 2: {                                                          // something in between
        const std::string inserts[] = {std::string(kPayloadMarker), std::string(kResourceMarker),
                                       std::string(8, '\xff'), std::string(300, '\x17'),
                                       std::string(4096, 'A'), std::string(1, '\0')};
        t.insert(pick(t.size() + 1), inserts[pick(std::size(inserts))]);
        break;
    }
    default: break;
    }
    return t;
}

Outcome BundleFuzzer::run(uint64_t seed, int timeoutMs)
{
    const QString path = QDir(dir_.path()).filePath("app");
    {
        // The runtime's bytes stay; only the tail is written anew.
        const std::string tail = damagedTail(seed);
        QFile app(path);
        if (!app.resize(runtimeSize_) || !app.open(QIODevice::Append)
            || app.write(tail.data(), static_cast<qint64>(tail.size())) != static_cast<qint64>(tail.size()))
            return {"crash", "cannot write the damaged bundle"};
    }
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = fuzzEnvironment();
    env.insert("ZOLTRAVEX_HEADLESS", "1");
    p.setProcessEnvironment(env);
    // A bundle that is not recognised is a plain runtime: it runs plain.bas.
    p.start(path, {"--headless", "plain.bas"});
    p.closeWriteChannel();
    if (!p.waitForStarted(10000)) return {"crash", "did not start"};
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    return judge(p, finished, p.readAllStandardError(), timeoutMs);
}

}  // namespace zx::fuzz
