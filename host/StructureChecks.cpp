#include "host/StructureChecks.h"

#include <charconv>
#include <functional>

#include "host/Text.h"

namespace zx {

namespace {

using Lines = std::vector<std::string>;
using Test = std::function<bool(const std::string&)>;

// Upper-cased, trimmed lines; lines shorter than the check's minimum become empty.
Lines normalise(const Lines& programLines, size_t minLength)
{
    Lines out;
    out.reserve(programLines.size());
    for (const std::string& l : programLines) {
        std::string n = toUpperAscii(trimView(l));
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

// Finds the partner of the opener at `opener`; calls `atDepthZero` for every
// other line met at depth 0 before it. Returns the partner index or 0.
int findPartner(const Lines& lines, size_t opener, const Test& isOpener, const Test& isCloser,
                const std::function<bool(size_t)>& atDepthZero = {})
{
    int depth = 0;
    for (size_t i = opener + 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty()) continue;
        if (isOpener(l)) ++depth;
        else if (isCloser(l)) {
            if (depth == 0) return static_cast<int>(i);
            --depth;
        } else if (depth == 0 && atDepthZero && !atDepthZero(i)) {
            return -1;  // the callback stopped the scan with an error
        }
    }
    return 0;
}

bool equals(const std::string& l, const char* s) { return l == s; }

int checkIf(const Lines& program, BlockTables& t)
{
    Lines lines = normalise(program, 4);
    Test isIf = [](const std::string& l) { return startsWith(l, "IF ") && l.find("THEN") == std::string::npos; };
    Test isElse = [](const std::string& l) { return equals(l, "ELSE"); };
    Test isEndIf = [](const std::string& l) { return equals(l, "END_IF"); };
    int ifs = count(lines, isIf), elses = count(lines, isElse), endIfs = count(lines, isEndIf);
    if (endIfs > ifs) return 5;
    if (ifs > endIfs) return 6;
    if (elses > ifs) return 7;
    if (elses > endIfs) return 8;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || !isIf(lines[i])) continue;
        IfEntry e;
        e.ifLine = static_cast<int>(i);
        e.endIfLine = findPartner(lines, i, isIf, isEndIf, [&](size_t k) {
            if (isElse(lines[k])) e.elseLine = static_cast<int>(k);
            return true;
        });
        t.ifs.push_back(e);
    }
    return 0;
}

int checkFor(const Lines& program, BlockTables& t)
{
    Lines lines = normalise(program, 6);
    Test isFor = [](const std::string& l) { return startsWith(l, "FOR "); };
    Test isNext = [](const std::string& l) { return startsWith(l, "NEXT "); };
    int fors = count(lines, isFor), nexts = count(lines, isNext);
    if (nexts > fors) return 9;
    if (fors > nexts) return 10;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || !isFor(lines[i])) continue;
        ForEntry e;
        e.forLine = static_cast<int>(i);
        e.nextLine = findPartner(lines, i, isFor, isNext);
        t.fors.push_back(std::move(e));
    }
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
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || !isWhile(lines[i])) continue;
        t.whiles.push_back({static_cast<int>(i), findPartner(lines, i, isWhile, isEnd)});
    }
    return 0;
}

int checkRepeat(const Lines& program, BlockTables& t)
{
    Lines lines = normalise(program, 4);
    Test isRepeat = [](const std::string& l) { return equals(l, "REPEAT"); };
    Test isUntil = [](const std::string& l) { return startsWith(l, "UNTIL "); };
    int repeats = 0, untils = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        if (isUntil(lines[i])) ++untils;
        if (!isRepeat(lines[i])) continue;
        ++repeats;
        t.repeats.push_back({static_cast<int>(i), findPartner(lines, i, isRepeat, isUntil)});
    }
    if (untils > repeats) return 16;
    if (repeats > untils) return 17;
    return 0;
}

// A CASE value: a non-empty decimal integer with an optional sign.
bool parseCaseValue(std::string_view text, int32_t& value)
{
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
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || !isSelect(lines[i])) continue;
        SelectEntry e;
        e.selectLine = static_cast<int>(i);
        int error = 0;
        int partner = findPartner(lines, i, isSelect, isEnd, [&](size_t k) {
            if (!isCase(lines[k])) return true;
            int32_t v;
            if (!parseCaseValue(std::string_view(lines[k]).substr(5), v)) { error = 22; return false; }
            for (int32_t earlier : e.caseValues)
                if (earlier == v) { error = 23; return false; }
            e.caseLines.push_back(static_cast<int>(k));
            e.caseValues.push_back(v);
            return true;
        });
        if (error) return error;
        e.endSelectLine = partner;
        t.selects.push_back(std::move(e));
    }
    return 0;
}

}  // namespace

int runStructureChecks(const std::vector<std::string>& programLines, BlockTables& tables)
{
    tables.clear();
    for (auto check : {checkIf, checkFor, checkWhile, checkRepeat, checkSelect})
        if (int error = check(programLines, tables)) return error;
    tables.indexLines(programLines.size());
    return 0;
}

}  // namespace zx
