#include "host/Keywords.h"

#include <array>
#include <string>
#include <unordered_map>

namespace zx {

namespace {

constexpr Keyword kKeywords[] = {
#include "host/KeywordList.inc"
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
        auto it = idx.withArgs.find(line.substr(0, blank));
        if (it != idx.withArgs.end()) return it->second;
    }
    auto it = idx.withoutArgs.find(line);
    return it == idx.withoutArgs.end() ? nullptr : it->second;
}

std::string_view keywordName(Stmt stmt)
{
    size_t i = static_cast<size_t>(stmt);
    return i < static_cast<size_t>(kStatementCount) ? index().names[i] : std::string_view();
}

}  // namespace zx
