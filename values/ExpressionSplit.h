#pragma once
// Cutting statement texts at commas that do not belong to a nested
// expression or a string literal.
#include <string_view>

namespace zx {

// Position of the first comma outside parentheses and double quotes, or npos.
size_t findTopLevelComma(std::string_view text);

// Position of the first comma outside double quotes, or npos (DATA items:
// parentheses do not protect a comma there).
size_t findCommaOutsideQuotes(std::string_view text);

}  // namespace zx
