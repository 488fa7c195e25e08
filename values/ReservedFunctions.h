#pragma once
// The names of the built-in functions with their argument kinds. These names
// are always functions inside expressions, whoever provides their body.
#include <string_view>

namespace zx {

enum class FunctionFamily : unsigned char {
    Numeric,     // the numeric-function list
    StringSide,  // the string-side list (text arguments or text results)
};

struct ReservedFunction {
    std::string_view name;      // upper case
    FunctionFamily family;
    std::string_view arguments; // one letter per argument: 'N' number, 'T' text
    bool resultIsText;
};

// Index of the function with this name (any letter case), or -1.
int findReservedFunction(std::string_view name);
const ReservedFunction& reservedFunction(int index);
int reservedFunctionCount();

bool isNumericFunctionName(std::string_view name);
bool isStringFunctionName(std::string_view name);
inline bool isFunctionName(std::string_view name) { return findReservedFunction(name) >= 0; }

}  // namespace zx
