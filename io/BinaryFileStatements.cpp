// Binary files: byte streams with a read/write position.
#include <cstdio>

#include "io/FileStatementSupport.h"
#include "io/FileStatements.h"
#include "io/FileSystemQueries.h"
#include "io/FileTables.h"
#include "io/HexText.h"
#include "values/Names.h"
#include "values/NumberText.h"
#include "values/VariableStore.h"
#include "values/VariableTarget.h"

namespace zx {

namespace {

// Bounds the HEXA count and sizes the stack buffers of both HEXA statements.
constexpr int kMaxHexaCount = 2000;

FileFamily& binaries(Runtime& rt) { return rt.extension<FileTables>().binary; }

void openBinary(Runtime& rt, LineInfo& line, bool forWriting)
{
    FileFamily& family = binaries(rt);
    int n;
    std::string name;
    if (!claimFileSlot(rt, line, family, n, name)) return;
    // Writing keeps an existing file's bytes and overwrites them in place.
    std::FILE* file = openFileStream(name, forWriting ? "r+b" : "rb");
    // Writing first tries to open an existing file without truncating it. Only a missing file that
    // is not a directory is then created. Reading never creates a file.
    if (!file && forWriting && !directoryExists(name)) file = openFileStream(name, "w+b");
    if (!file) {
        rt.reportError(errors::FileDoesNotExist);
        return;
    }
    // The one-letter mode stored here is what binarySlot compares against.
    family.occupy(n, forWriting ? "W" : "R", name, file);
}

void fileBinOpenRead(Runtime& rt, LineInfo& line) { openBinary(rt, line, false); }
void fileBinOpenWrite(Runtime& rt, LineInfo& line) { openBinary(rt, line, true); }

void fileBinClose(Runtime& rt, LineInfo& line) { closeFileStatement(rt, line, binaries(rt)); }

// Range (78) then mode (`modeError`) of binary file n; a mode of 0 only
// asks for a slot in use (108).
FileSlot* binarySlot(Runtime& rt, int n, char mode, int modeError)
{
    FileFamily& family = binaries(rt);
    if (!checkRange(rt, family.inRange(n))) return nullptr;
    FileSlot* s = family.find(n);
    // A mode of 0 accepts a slot opened either way; otherwise the slot's mode must be exactly that
    // one letter.
    const bool ok = s && (mode == 0 || (s->mode.size() == 1 && s->mode[0] == mode));
    if (!ok) {
        rt.reportError(modeError);
        return nullptr;
    }
    return s;
}

FileSlot* binarySlotArg(Runtime& rt, LineInfo& line, char mode, int modeError)
{
    int n;
    if (!fileNumberArg(rt, line, 0, n)) return nullptr;
    return binarySlot(rt, n, mode, modeError);
}

bool writeBytes(Runtime& rt, std::FILE* file, const void* bytes, size_t count)
{
    // Passes whether every byte was written on to flushAfterWriting and returns its result.
    return flushAfterWriting(rt, file, std::fwrite(bytes, 1, count, file) == count);
}

void fileBinRead(Runtime& rt, LineInfo& line)
{
    FileSlot* s = binarySlotArg(rt, line, 'R', errors::FileNotOpenForReading);
    if (!s) return;
    const VariableTarget target = parseVariableTarget(rt.evaluator(), line.args[1]);
    if (!target.ok) {
        rt.reportError(targetFailure(rt, target, errors::NotDefinedVariable));
        return;
    }
    // fgetc gives 0 to 255 or EOF, and each read advances the file position by one byte.
    const int byte = std::fgetc(s->handle);
    // Past the end nothing is stored; a string target takes nothing either.
    if (byte != EOF && !isStringKind(target.kind)) storeNumber(rt.store(), target, byte);
}

void fileBinWrite(Runtime& rt, LineInfo& line)
{
    FileSlot* s = binarySlotArg(rt, line, 'W', errors::FileNotOpenForWriting);
    if (!s) return;
    int value;
    if (!wholeArg(rt, line, 1, value)) return;
    // For example, 256 or -1 is refused before anything is written.
    if (value < 0 || value > 255) {
        rt.reportError(errors::ValueNotIn0To255);
        return;
    }
    const unsigned char byte = static_cast<unsigned char>(value);
    writeBytes(rt, s->handle, &byte, 1);
}

void fileBinPosition(Runtime& rt, LineInfo& line)
{
    FileSlot* s = binarySlotArg(rt, line, 0, errors::FileNumberNotDefined);
    if (!s) return;
    double v;
    if (!rt.numericArg(line, 1, v, errors::NotCorrectArithmeticExpression)) return;
    int64_t position;
    // A value too large to round to 64 bits is reported as negative too.
    if (!roundToInt64(v, position) || position < 0) {
        rt.reportError(errors::NegativeValue);
        return;
    }
    // A failed seek reports a save error for a file opened for writing, and the negative-value
    // error otherwise.
    if (fseeko(s->handle, static_cast<off_t>(position), SEEK_SET) != 0) rt.reportError(s->mode == "W" ? errors::CannotSaveFile : errors::NegativeValue);
}

// The number and count of the HEXA and BLOCK statements: n (55) then c (29).
bool numberAndCount(Runtime& rt, LineInfo& line, int& n, int& count)
{
    // The count is evaluated only when the file number succeeded.
    return fileNumberArg(rt, line, 0, n) && wholeArg(rt, line, 1, count);
}

void fileBinHexaRead(Runtime& rt, LineInfo& line)
{
    int n, count;
    if (!numberAndCount(rt, line, n, count)) return;
    FileSlot* s = binarySlot(rt, n, 'R', errors::FileNotOpenForReading);
    if (!s) return;
    // The count range is checked after the slot, so a closed file is reported before a bad count.
    if (count < 1 || count > kMaxHexaCount) {
        rt.reportError(errors::ValueNotIn1To2000);
        return;
    }
    const VariableTarget target = parseVariableTarget(rt.evaluator(), line.args[2]);
    if (!target.ok || target.kind != KindString) {
        rt.reportError(target.ok ? errors::ChainVariableOnly : targetFailure(rt, target, errors::ChainVariableOnly));
        return;
    }
    unsigned char bytes[kMaxHexaCount];
    // Near the end of the file fread can return fewer bytes than asked for, and only the bytes
    // actually read are converted.
    const size_t got = std::fread(bytes, 1, static_cast<size_t>(count), s->handle);
    if (got == 0) return;  // at the end of the file nothing is stored
    std::string& text = rt.extension<FileTables>().scratch;
    hexOfBytes(bytes, got, text);
    rt.store().setString(target.slot, text);
}

void fileBinHexaWrite(Runtime& rt, LineInfo& line)
{
    int n, count;
    if (!numberAndCount(rt, line, n, count)) return;
    std::string& text = rt.extension<FileTables>().scratch;
    // The text is evaluated before the slot is looked up, so a bad text is reported ahead of a
    // closed file.
    if (!textArg(rt, line, 2, text)) return;
    FileSlot* s = binarySlot(rt, n, 'W', errors::FileNotOpenForWriting);
    if (!s) return;
    if (count < 1 || count > kMaxHexaCount) {
        rt.reportError(errors::ValueNotIn1To2000);
        return;
    }
    // The text must hold at least two characters per byte: a count of 5 needs 10 characters.
    if (text.size() < 2 * static_cast<size_t>(count)) {
        rt.reportError(errors::NotCorrectArraySize);
        return;
    }
    unsigned char bytes[kMaxHexaCount];
    // The whole text is checked before anything is written.
    if (!bytesOfHex(text, static_cast<size_t>(count), bytes)) {
        rt.reportError(errors::NotCorrectExpression);
        return;
    }
    writeBytes(rt, s->handle, bytes, static_cast<size_t>(count));
}

// The checks shared by BLOCK_READ and BLOCK_WRITE, up to the array element.
bool blockArguments(Runtime& rt, LineInfo& line, char mode, int modeError, FileSlot*& s,
                    int& count, VariableTarget& target)
{
    int n;
    if (!numberAndCount(rt, line, n, count)) return false;
    s = binarySlot(rt, n, mode, modeError);
    if (!s) return false;
    // Only a lower bound is checked here; the array bound is checked below.
    if (count < 1) {
        rt.reportError(errors::ZeroOrNegativeValue);
        return false;
    }
    target = parseVariableTarget(rt.evaluator(), line.args[2]);
    // Only one-dimensional integer arrays are accepted.
    if (!target.ok || target.kind != KindIntegerArray1) {
        rt.reportError(target.ok ? errors::IntegerArray1IndexOnly : targetFailure(rt, target, errors::IntegerArray1IndexOnly));
        return false;
    }
    // Elements i to i + c - 1 must all exist.
    if (!rt.store().indexInRange1(target.slot, target.index1 + count - 1)) {
        rt.reportError(errors::ArrayIndexOutOfRange);
        return false;
    }
    return true;
}

void fileBinBlockRead(Runtime& rt, LineInfo& line)
{
    FileSlot* s;
    int count;
    VariableTarget target;
    if (!blockArguments(rt, line, 'R', errors::FileNotOpenForReading, s, count, target)) return;
    std::string& bytes = rt.extension<FileTables>().scratch;
    // The shared scratch buffer is sized to the count, and each byte is stored as its unsigned
    // value 0 to 255.
    bytes.resize(static_cast<size_t>(count));
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), s->handle);
    // Elements past the end of the file keep their values.
    VariableStore& store = rt.store();
    for (size_t k = 0; k < got; ++k)
        store.setElementInt(target.slot, target.flat + static_cast<int64_t>(k), static_cast<unsigned char>(bytes[k]));
}

void fileBinBlockWrite(Runtime& rt, LineInfo& line)
{
    FileSlot* s;
    int count;
    VariableTarget target;
    if (!blockArguments(rt, line, 'W', errors::FileNotOpenForWriting, s, count, target)) return;
    std::string& bytes = rt.extension<FileTables>().scratch;
    bytes.clear();
    VariableStore& store = rt.store();
    int bad = 0;
    for (int k = 0; k < count; ++k) {
        const double v = store.elementNumber(target.slot, target.flat + k);
        // Checking stops at the first value outside 0 to 255; the values before it are collected.
        if (v < 0 || v > 255) {
            bad = errors::ArrayIndexOutOfRange;
            break;
        }
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(v)));
    }
    // The bytes before a bad element are written.
    if (!bytes.empty() && !writeBytes(rt, s->handle, bytes.data(), bytes.size())) return;
    if (bad) rt.reportError(bad);
}

}  // namespace

// Registers ten binary-file statements against their handlers.
void registerBinaryFileStatements(StatementTable& t)
{
    t.add(Stmt::K_FILEBIN_OPEN_READ, fileBinOpenRead);
    t.add(Stmt::K_FILEBIN_OPEN_WRITE, fileBinOpenWrite);
    t.add(Stmt::K_FILEBIN_CLOSE, fileBinClose);
    t.add(Stmt::K_FILEBIN_READ, fileBinRead);
    t.add(Stmt::K_FILEBIN_WRITE, fileBinWrite);
    t.add(Stmt::K_FILEBIN_POSITION, fileBinPosition);
    t.add(Stmt::K_FILEBIN_HEXA_READ, fileBinHexaRead);
    t.add(Stmt::K_FILEBIN_HEXA_WRITE, fileBinHexaWrite);
    t.add(Stmt::K_FILEBIN_BLOCK_READ, fileBinBlockRead);
    t.add(Stmt::K_FILEBIN_BLOCK_WRITE, fileBinBlockWrite);
}

}  // namespace zx
