// Text files: open, close, write, read, fixed-width buffers.
#include <cstdio>

#include "io/FileStatementSupport.h"
#include "io/FileStatements.h"
#include "io/FileTables.h"
#include "io/TextLines.h"
#include "values/Names.h"
#include "values/TextLimits.h"
#include "values/VariableTarget.h"

namespace zx {

namespace {

// Every statement here looks up its slots in this one family of the runtime's FileTables, so a
// file opened by number is found again through it.
FileFamily& texts(Runtime& rt) { return rt.extension<FileTables>().text; }

// FILE_OPEN_READ / _WRITE / _APPEND n, f$: number, bound, free slot, name,
// name not already open in the family, then the open itself.
void openText(Runtime& rt, LineInfo& line, const char* slotMode, const char* fopenMode)
{
    FileFamily& family = texts(rt);
    int n;
    std::string name;
    // claimFileSlot reports its own errors. occupy runs only after a successful open, so a failed
    // open leaves the slot free.
    if (!claimFileSlot(rt, line, family, n, name)) return;
    // The fopen modes are binary, so the bytes written, including the CR LF line ends, reach the
    // file untranslated.
    std::FILE* file = openFileStream(name, fopenMode);
    if (!file) {
        rt.reportError(errors::FileDoesNotExist);
        return;
    }
    // Write and append both record mode "W", so textSlot treats them alike.
    family.occupy(n, slotMode, name, file);
}

void fileOpenRead(Runtime& rt, LineInfo& line) { openText(rt, line, "R", "rb"); }
void fileOpenWrite(Runtime& rt, LineInfo& line) { openText(rt, line, "W", "wb"); }
void fileOpenAppend(Runtime& rt, LineInfo& line) { openText(rt, line, "W", "ab"); }

// Closing uses the shared close statement with the text family.
void fileClose(Runtime& rt, LineInfo& line) { closeFileStatement(rt, line, texts(rt)); }

// The slot of text file n in `mode`, after the range check (78) and the
// mode check (`modeError`); null after reporting.
FileSlot* textSlot(Runtime& rt, LineInfo& line, char mode, int modeError)
{
    int n;
    if (!fileNumberArg(rt, line, 0, n)) return nullptr;
    FileFamily& family = texts(rt);
    if (!checkRange(rt, family.inRange(n))) return nullptr;
    FileSlot* s = family.find(n);
    // A free slot and a slot open in another mode give the same error. For example, FILE_WRITE on
    // a file opened for reading reports FileNotOpenForWriting.
    if (!s || s->mode.size() != 1 || s->mode[0] != mode) {
        rt.reportError(modeError);
        return nullptr;
    }
    return s;
}

bool writeText(Runtime& rt, std::FILE* file, const std::string& text, bool lineEnd)
{
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // CR LF is appended only when the text itself was written completely.
    if (lineEnd) ok = ok && std::fwrite("\r\n", 1, 2, file) == 2;
    return flushAfterWriting(rt, file, ok);
}

template <bool LineEnd>
void fileWrite(Runtime& rt, LineInfo& line)
{
    FileSlot* s = textSlot(rt, line, 'W', errors::FileNotOpenForWriting);
    if (!s) return;
    // The shared buffer is used because the text is the last argument evaluated before the write.
    std::string& text = rt.extension<FileTables>().scratch;
    if (!textArg(rt, line, 1, text)) return;
    writeText(rt, s->handle, text, LineEnd);
}

void fileWriteBuf(Runtime& rt, LineInfo& line)
{
    FileSlot* s = textSlot(rt, line, 'W', errors::FileNotOpenForWriting);
    if (!s) return;
    // The analyser upper-cased the arguments; written text keeps its case.
    keepWrittenArgument(line, 1);
    // Not the shared buffer: evaluating the width may run an event handler.
    std::string text;
    if (!textArg(rt, line, 1, text)) return;
    int width;
    if (!wholeArg(rt, line, 2, width)) return;
    if (width < 1) {
        rt.reportError(errors::ZeroOrNegativeValue);
        return;
    }
    // A width over the longest text allowed is refused before any padding happens.
    if (static_cast<size_t>(width) > kMaxTextLength) {
        rt.reportError(errors::NotCorrectStringExpression);
        return;
    }
    // Resizing pads with spaces or cuts the text to the width. For example, "AB" at width 5
    // becomes "AB   ", and "ABCDEF" at width 3 becomes "ABC".
    text.resize(static_cast<size_t>(width), ' ');
    writeText(rt, s->handle, text, false);
}

// Resolves the target variable of a reading statement (error 28 and kin).
bool readTarget(Runtime& rt, LineInfo& line, int slot, VariableTarget& target)
{
    target = parseVariableTarget(rt.evaluator(), line.args[static_cast<size_t>(slot)]);
    if (!target.ok) {
        // targetFailure picks the error to report, with NotDefinedVariable as its fallback.
        rt.reportError(targetFailure(rt, target, errors::NotDefinedVariable));
        return false;
    }
    return true;
}

void storeRead(Runtime& rt, const VariableTarget& target, const std::string& text)
{
    // This fails when the text cannot be stored in the target variable.
    if (!storeTypedText(rt.store(), target, text)) rt.reportError(errors::NotCorrectExpression);
}

template <bool ToNextLine>
void fileRead(Runtime& rt, LineInfo& line)
{
    FileSlot* s = textSlot(rt, line, 'R', errors::FileNotOpenForReading);
    if (!s) return;
    VariableTarget target;
    // The target is resolved before reading, so a bad variable consumes nothing from the file.
    if (!readTarget(rt, line, 1, target)) return;
    std::string& text = rt.extension<FileTables>().scratch;
    // This fails only for a line that is too long. At the end of the file the read succeeds with
    // empty text.
    if (!readRestOfLine(s->handle, text)) {
        rt.reportError(errors::CannotLoadFile);
        return;
    }
    // READ leaves the line end in place, so a second READ gets empty text, while READLN moves on.
    // For example, with "A" CR LF "B", READLN gives "A" and then "B".
    if (ToNextLine) skipLineEnd(s->handle);
    storeRead(rt, target, text);
}

void fileReadBuf(Runtime& rt, LineInfo& line)
{
    FileSlot* s = textSlot(rt, line, 'R', errors::FileNotOpenForReading);
    if (!s) return;
    VariableTarget target = parseVariableTarget(rt.evaluator(), line.args[1]);
    // Only a string variable may receive the bytes, and any failure here reports ChainVariableOnly
    // or the error targetFailure picks.
    if (!target.ok || !isStringKind(target.kind)) {
        rt.reportError(target.ok ? errors::ChainVariableOnly : targetFailure(rt, target, errors::ChainVariableOnly));
        return;
    }
    int count;
    if (!wholeArg(rt, line, 2, count)) return;
    if (count < 1) {
        rt.reportError(errors::ZeroOrNegativeValue);
        return;
    }
    std::string& text = rt.extension<FileTables>().scratch;
    // A count beyond what the file holds reads what is there.
    readBytes(s->handle, std::min(static_cast<size_t>(count), kMaxTextLength + 1), text);
    if (text.size() > kMaxTextLength) {
        text.clear();
        rt.reportError(errors::CannotLoadFile);
        return;
    }
    // The bytes, line ends included, are stored as they are, with no conversion.
    storeText(rt.store(), target, text);
}

}  // namespace

void registerTextFileStatements(StatementTable& t)
{
    t.add(Stmt::K_FILE_OPEN_READ, fileOpenRead);
    t.add(Stmt::K_FILE_OPEN_WRITE, fileOpenWrite);
    t.add(Stmt::K_FILE_OPEN_APPEND, fileOpenAppend);
    t.add(Stmt::K_FILE_CLOSE, fileClose);
    // WRITE and WRITELN share one template, as do READ and READLN, and differ only in line-end
    // handling.
    t.add(Stmt::K_FILE_WRITE, fileWrite<false>);
    t.add(Stmt::K_FILE_WRITELN, fileWrite<true>);
    t.add(Stmt::K_FILE_WRITEBUF, fileWriteBuf);
    t.add(Stmt::K_FILE_READ, fileRead<false>);
    t.add(Stmt::K_FILE_READLN, fileRead<true>);
    t.add(Stmt::K_FILE_READBUF, fileReadBuf);
}

}  // namespace zx
