/*
 * Finds the first comma that splits a statement text. One search skips commas inside double-quoted
 * literals and parentheses; the other skips only those inside quotes.
 */
#include "values/ExpressionSplit.h"

namespace zx {

size_t findTopLevelComma(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A doubled quote inside a literal toggles the state twice, so the scan is still inside
        // that literal afterwards.
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == ',' && depth == 0) return i;
    }
    return std::string_view::npos;
}

size_t findCommaOutsideQuotes(std::string_view text)
{
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        else if (text[i] == ',' && !quoted) return i;
    }
    return std::string_view::npos;
}

}  // namespace zx
