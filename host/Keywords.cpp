/*
 * Builds, from the statement list in Keywords.def, a keyword table and an index created on first
 * use that maps a line's leading text to its keyword and a statement code to its name. Keywords
 * with arguments and bare ones sit in separate maps because they match differently.
 */
#include "host/Keywords.h"

#include <array>
#include <iterator>
#include <string>
#include <unordered_map>

namespace zx {

namespace {

// Family of each statement code, in code order (entry 0 is Stmt::None).
constexpr Family kFamilies[] = {
    Family::Control,
#define ZX_STATEMENT(code, text, mode, written, family) Family::family,
#include "host/Keywords.def"
};
// kFamilies is indexed by statement code and bare forms take their family from it, so its length
// must match kStatementCount.
static_assert(std::size(kFamilies) == kStatementCount);

constexpr Keyword kKeywords[] = {
#define ZX_STATEMENT(code, text, mode, written, family) \
    {text, ArgMode::mode, written, Stmt::code, Family::family},
#define ZX_BARE(code, text) \
    {text, ArgMode::None, false, Stmt::code, kFamilies[static_cast<size_t>(Stmt::code)]},
#include "host/Keywords.def"
};

struct KeywordIndex {
    std::unordered_map<std::string_view, const Keyword*> withArgs;
    std::unordered_map<std::string_view, const Keyword*> withoutArgs;
    std::array<std::string_view, kStatementCount> names{};

    KeywordIndex()
    {
        for (const Keyword& k : kKeywords) {
            auto& map = k.mode == ArgMode::None ? withoutArgs : withArgs;
            map.emplace(k.text, &k);
            // When several keywords share a code, the last one in the table names it; emplace
            // keeps the first of duplicate texts.
            names[static_cast<size_t>(k.stmt)] = k.text;
        }
    }
};

const KeywordIndex& index()
{
    static const KeywordIndex idx;
    return idx;
}

}  // namespace

const Keyword* recognizeKeyword(std::string_view line)
{
    const KeywordIndex& idx = index();
    size_t blank = line.find(' ');
    // A keyword with arguments: the first word, a blank, then at least one character.
    if (blank != std::string_view::npos && blank + 1 < line.size()) {
        // For "PRINT X" the blank is at 5 and 6 < 7, so "PRINT" is looked up; "PRINT " with
        // nothing after falls through to the exact match.
        auto it = idx.withArgs.find(line.substr(0, blank));
        if (it != idx.withArgs.end()) return it->second;
    }
    auto it = idx.withoutArgs.find(line);
    return it == idx.withoutArgs.end() ? nullptr : it->second;
}

std::span<const Keyword> allKeywords() { return kKeywords; }

std::string_view keywordName(Stmt stmt)
{
    size_t i = static_cast<size_t>(stmt);
    return i < static_cast<size_t>(kStatementCount) ? index().names[i] : std::string_view();
}

}  // namespace zx
