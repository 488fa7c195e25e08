#pragma once
// Which texts are variable names, and the variable kind a name gives.
#include <string_view>

namespace zx {

inline constexpr int kMaxNameLength = 200;

// Variable kinds: 0 undeclared; 1 integer, 2 string, 3 real scalars;
// 4..6 the same with one index; 7..9 with two.
enum VariableKind : int {
    KindNone = 0,
    KindInteger = 1, KindString = 2, KindReal = 3,
    KindIntegerArray1 = 4, KindStringArray1 = 5, KindRealArray1 = 6,
    KindIntegerArray2 = 7, KindStringArray2 = 8, KindRealArray2 = 9,
};

// A letter, then letters, digits and '_', the last character may also be '$'
// or '%'; at most 200 characters. Letter case does not matter.
bool isLegalName(std::string_view name);

// The kind a declaration of this name gives with 0, 1 or 2 dimensions.
int kindForName(std::string_view name, int dimensions);

inline int dimensionsOfKind(int kind) { return kind <= 0 ? 0 : (kind - 1) / 3; }
inline bool isStringKind(int kind) { return kind == 2 || kind == 5 || kind == 8; }
inline bool isIntegerKind(int kind) { return kind == 1 || kind == 4 || kind == 7; }

}  // namespace zx
