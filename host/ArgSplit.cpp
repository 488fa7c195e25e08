/*
 * Splits statement argument text at separators in four ways: into a fixed number of slots, by
 * taking the first READ item, and by taking items off the front of a DIM, LABEL or PRINT list,
 * which shortens the list in place. The slot splitter leaves the choice of comma to
 * findTopLevelComma; the other splitters scan the text themselves and track double quotes,
 * parentheses or both.
 */
#include "host/ArgSplit.h"

#include "host/Text.h"
#include "values/ExpressionSplit.h"

namespace zx {

// The first n-1 slots each get the text before the next separating comma of what is left. The last
// slot then gets the rest, commas and all. With n of 3, "a,b,c,d" gives "a", "b" and "c,d".
bool Separe_Expression(std::string_view text, int n, ArgSlots& slots)
{
    std::string_view rest = text;
    for (int k = 0; k < n - 1; ++k) {
        size_t comma = findTopLevelComma(rest);
        if (comma == std::string_view::npos) return false;
        slots[static_cast<size_t>(k)].assign(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    // n must be at least 1 and at most the slot count, or this index falls outside the array.
    slots[static_cast<size_t>(n - 1)].assign(rest);
    return true;
}

std::string Extrait_Gauche_READ(std::string_view text)
{
    bool quoted = false;
    // Only double quotes are tracked, so a comma inside parentheses still ends the item here.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        else if (text[i] == ',' && !quoted) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

// Only a list that is empty before trimming gives false. A list of spaces gives true with an empty
// item.
static bool takeFirstItem(std::string& list, std::string& item, bool parenthesesProtect)
{
    if (list.empty()) return false;
    std::string whole = trim(list);
    bool inParen = false;
    for (size_t i = 0; i < whole.size(); ++i) {
        char c = whole[i];
        // A single flag, not a depth: any ')' ends the protection. In "(a(b),c)" the comma before
        // c separates.
        if (parenthesesProtect && c == '(') inParen = true;
        else if (parenthesesProtect && c == ')') inParen = false;
        else if (c == ',' && !inParen) {
            item = trim(std::string_view(whole).substr(0, i));
            list = trim(std::string_view(whole).substr(i + 1));
            return true;
        }
    }
    item = whole;
    list.clear();
    return true;
}

bool Extrait_Gauche_DIM(std::string& list, std::string& item) { return takeFirstItem(list, item, true); }
bool Extrait_Gauche_LABEL(std::string& list, std::string& item) { return takeFirstItem(list, item, false); }

// Depth counts parentheses and is only read outside quotes. A separator counts only at depth 0.
int Extrait_Gauche_PRINT(std::string& list, std::string& item)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < list.size(); ++i) {
        char c = list[i];
        if (c == '"') { quoted = !quoted; continue; }
        if (quoted) continue;
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if ((c == ',' || c == ';') && depth == 0) {
            item = list.substr(0, i);
            list = list.substr(i + 1);
            return c == ',' ? 1 : 2;
        }
    }
    // Here the list is left as it was. The caller tells this case by the 0 result.
    item = list;
    return 0;
}

}  // namespace zx
