/*
 * Checks the spelling of variable names and maps a name's suffix and its number of dimensions to a
 * variable kind number.
 */
#include "values/Names.h"

namespace zx {

namespace {
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool isLegalName(std::string_view name)
{
    const size_t n = name.size();
    if (n == 0 || n > static_cast<size_t>(kMaxNameLength)) return false;
    if (!isLetter(name[0])) return false;
    // A single letter is a complete name. The loop checks only the middle characters, so '$' or
    // '%' is accepted in last place alone.
    if (n == 1) return true;
    for (size_t i = 1; i + 1 < n; ++i)
        if (!isLetter(name[i]) && !isDigit(name[i]) && name[i] != '_') return false;
    char last = name[n - 1];
    return isLetter(last) || isDigit(last) || last == '_' || last == '$' || last == '%';
}

int kindForName(std::string_view name, int dimensions)
{
    int base = KindReal;
    if (!name.empty() && name.back() == '%') base = KindInteger;
    else if (!name.empty() && name.back() == '$') base = KindString;
    // Example: "A$" with one dimension gives 2 + 3 = 5, a one-index string array. A name without a
    // suffix gives the real kinds 3, 6 or 9.
    return base + 3 * dimensions;
}

}  // namespace zx
