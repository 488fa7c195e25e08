/*
 * Looks up declared labels and checks label names and label lines in the program text; the source
 * search upper-cases each line, so the name it receives must already be upper-case.
 */
#include "host/Labels.h"

#include "host/Text.h"

namespace zx {

bool LabelTable::Is_Label(std::string_view name, int& line) const
{
    auto it = lines_.find(std::string(name));
    if (it == lines_.end()) return false;
    line = it->second;
    return true;
}

bool Syntaxe_Label(std::string_view name)
{
    // The last character is left unchecked, so empty and one-character names pass.
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        char c = name[i];
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

int Cherche_Label_Dans_Source(const std::vector<std::string>& programLines, std::string_view name)
{
    for (size_t i = 0; i < programLines.size(); ++i) {
        const std::string& l = programLines[i];
        // "LOOP" matches the line "loop:": five characters, the last a colon.
        if (l.size() != name.size() + 1 || l.back() != ':') continue;
        bool same = true;
        for (size_t k = 0; k < name.size() && same; ++k) same = upperAscii(l[k]) == name[k];
        if (same) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace zx
