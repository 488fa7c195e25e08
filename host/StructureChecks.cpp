/*
 * Checks the block structure of the program lines before a run and fills the block tables. Each
 * check upper-cases and trims the lines, compares how many openers and closers there are to pick a
 * structure error number, and pairs each opener with its closer through pairBlocks, recording
 * partner lines (and ELSE lines, CASE lines and CASE values). runStructureChecks runs the IF, FOR,
 * WHILE, REPEAT and SELECT checks in that order and returns the first non-zero error, or 0.
 */
#include "host/StructureChecks.h"

#include <charconv>
#include <vector>

#include "host/Text.h"

namespace zx {

namespace {

using Lines = std::vector<std::string>;
using Test = bool (*)(const std::string&);

// Upper-cased, trimmed lines; lines shorter than the check's minimum become empty.
Lines normalise(const Lines& programLines, size_t minLength)
{
    Lines out;
    out.reserve(programLines.size());
    for (const std::string& l : programLines) {
        std::string n = toUpperAscii(trimView(l));
        // Short lines are cleared rather than dropped, so an index into the result is still a
        // program line number; count and pairBlocks skip empty lines.
        if (n.size() < minLength) n.clear();
        out.push_back(std::move(n));
    }
    return out;
}

int count(const Lines& lines, const Test& is)
{
    int n = 0;
    for (const std::string& l : lines)
        if (!l.empty() && is(l)) ++n;
    return n;
}

// Pairs every opener with its closer in one pass: a closer belongs to the
// innermost opener still open, which is the partner a scan from each opener
// with a depth counter finds. `open(i)` makes the entry of the opener at i and
// returns its number; `close(e, j)` gives entry e its partner j; `inside(e, k)`
// sees every other line k met while entry e is the innermost open block.
// Openers left open keep the partner 0 ("not found").
template <class IsOpener, class IsCloser, class Open, class Close, class Inside>
void pairBlocks(const Lines& lines, IsOpener isOpener, IsCloser isCloser, Open open, Close close,
                Inside inside)
{
    std::vector<size_t> openEntries;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty()) continue;
        if (isOpener(l)) {
            openEntries.push_back(open(i));
        } else if (isCloser(l)) {
            // An unmatched closer is passed over; the count comparisons reject more closers than
            // openers (REPEAT does so after pairing).
            if (openEntries.empty()) continue;
            close(openEntries.back(), static_cast<int>(i));
            openEntries.pop_back();
        } else if (!openEntries.empty()) {
            // Openers and closers of nested blocks never reach `inside`, so an ELSE within a
            // nested IF goes to that nested IF only.
            inside(openEntries.back(), i);
        }
    }
}

void noInside(size_t, size_t) {}

bool equals(const std::string& l, const char* s) { return l == s; }

int checkIf(const Lines& program, BlockTables& t)
{
    Lines lines = normalise(program, 4);
    // A line with THEN is a one-line IF, which opens no block.
    Test isIf = [](const std::string& l) { return startsWith(l, "IF ") && l.find("THEN") == std::string::npos; };
    Test isElse = [](const std::string& l) { return equals(l, "ELSE"); };
    Test isEndIf = [](const std::string& l) { return equals(l, "END_IF"); };
    int ifs = count(lines, isIf), elses = count(lines, isElse), endIfs = count(lines, isEndIf);
    // The first failing comparison decides: 5 for extra END_IFs, 6 for extra IFs, then 7 and 8
    // when ELSEs outnumber IFs or END_IFs.
    if (endIfs > ifs) return 5;
    if (ifs > endIfs) return 6;
    if (elses > ifs) return 7;
    if (elses > endIfs) return 8;
    pairBlocks(
        lines, isIf, isEndIf,
        [&](size_t i) {
            // The new entry starts with its other lines at 0 until its ELSE or END_IF is met.
            t.ifs.push_back({static_cast<int>(i), 0, 0});
            return t.ifs.size() - 1;
        },
        [&](size_t e, int j) { t.ifs[e].endIfLine = j; },
        [&](size_t e, size_t k) {
            if (isElse(lines[k])) t.ifs[e].elseLine = static_cast<int>(k);  // the last ELSE wins
        });
    return 0;
}

int checkFor(const Lines& program, BlockTables& t)
{
    // With a minimum of 6, "NEXT I" (6 characters) counts, while a bare "NEXT" is cleared and
    // counts as neither.
    Lines lines = normalise(program, 6);
    Test isFor = [](const std::string& l) { return startsWith(l, "FOR "); };
    Test isNext = [](const std::string& l) { return startsWith(l, "NEXT "); };
    int fors = count(lines, isFor), nexts = count(lines, isNext);
    if (nexts > fors) return 9;
    if (fors > nexts) return 10;
    pairBlocks(
        lines, isFor, isNext,
        [&](size_t i) {
            t.fors.emplace_back().forLine = static_cast<int>(i);
            return t.fors.size() - 1;
        },
        [&](size_t e, int j) { t.fors[e].nextLine = j; }, noInside);
    return 0;
}

int checkWhile(const Lines& program, BlockTables& t)
{
    Lines lines = normalise(program, 4);
    Test isWhile = [](const std::string& l) { return startsWith(l, "WHILE "); };
    Test isEnd = [](const std::string& l) { return equals(l, "END_WHILE"); };
    int opens = count(lines, isWhile), ends = count(lines, isEnd);
    if (ends > opens) return 12;
    if (opens > ends) return 13;
    pairBlocks(
        lines, isWhile, isEnd,
        [&](size_t i) {
            t.whiles.push_back({static_cast<int>(i), 0});
            return t.whiles.size() - 1;
        },
        [&](size_t e, int j) { t.whiles[e].endWhileLine = j; }, noInside);
    return 0;
}

int checkRepeat(const Lines& program, BlockTables& t)
{
    Lines lines = normalise(program, 4);
    Test isRepeat = [](const std::string& l) { return equals(l, "REPEAT"); };
    Test isUntil = [](const std::string& l) { return startsWith(l, "UNTIL "); };
    // The REPEAT count is taken from the table after pairing, which holds one entry per REPEAT
    // line whether it found an UNTIL or not.
    int untils = count(lines, isUntil);
    pairBlocks(
        lines, isRepeat, isUntil,
        [&](size_t i) {
            t.repeats.push_back({static_cast<int>(i), 0});
            return t.repeats.size() - 1;
        },
        [&](size_t e, int j) { t.repeats[e].untilLine = j; }, noInside);
    const int repeats = static_cast<int>(t.repeats.size());
    if (untils > repeats) return 16;
    if (repeats > untils) return 17;
    return 0;
}

// A CASE value: a non-empty decimal integer with an optional sign.
bool parseCaseValue(std::string_view text, int32_t& value)
{
    // " +12 " gives 12 and "-3" gives -3; "12A" fails because parsing stops before the end, "+"
    // alone fails as empty, and a number beyond int32_t fails with out of range.
    text = trimView(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

int checkSelect(const Lines& program, BlockTables& t)
{
    Lines lines = normalise(program, 4);
    Test isSelect = [](const std::string& l) { return startsWith(l, "SELECT "); };
    Test isEnd = [](const std::string& l) { return equals(l, "END_SELECT"); };
    Test isCase = [](const std::string& l) { return startsWith(l, "CASE "); };
    int opens = count(lines, isSelect), ends = count(lines, isEnd);
    if (ends > opens) return 18;
    if (opens > ends) return 19;
    // The first faulty CASE of each SELECT; the SELECT met first reports it,
    // as when each SELECT's cases are checked in turn.
    std::vector<int> caseError;
    pairBlocks(
        lines, isSelect, isEnd,
        [&](size_t i) {
            t.selects.emplace_back().selectLine = static_cast<int>(i);
            caseError.push_back(0);
            return t.selects.size() - 1;
        },
        [&](size_t e, int j) { t.selects[e].endSelectLine = j; },
        [&](size_t e, size_t k) {
            // Once a SELECT has a faulty CASE, its later CASEs are neither checked nor recorded.
            if (caseError[e] || !isCase(lines[k])) return;
            SelectEntry& entry = t.selects[e];
            int32_t v;
            // The line is already upper-cased and trimmed, so skipping five characters leaves what
            // follows "CASE ".
            if (!parseCaseValue(std::string_view(lines[k]).substr(5), v)) {
                caseError[e] = 22;
                return;
            }
            // Two CASEs of the same SELECT with the same value give error 23.
            for (int32_t earlier : entry.caseValues)
                if (earlier == v) {
                    caseError[e] = 23;
                    return;
                }
            entry.caseLines.push_back(static_cast<int>(k));
            entry.caseValues.push_back(v);
        });
    // Slots follow the order of the SELECT lines, so if the first SELECT has error 23 and the
    // second 22, 23 is returned.
    for (int error : caseError)
        if (error) return error;
    return 0;
}

}  // namespace

int runStructureChecks(const std::vector<std::string>& programLines, BlockTables& tables)
{
    // Cleared first because every check appends; a check that fails leaves what earlier checks
    // added.
    tables.clear();
    for (auto check : {checkIf, checkFor, checkWhile, checkRepeat, checkSelect})
        if (int error = check(programLines, tables)) return error;
    // Reached only when all five checks returned 0.
    tables.indexLines(programLines.size());
    return 0;
}

}  // namespace zx
