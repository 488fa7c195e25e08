#pragma once
// Every statement keyword of the language, as a numeric statement code
// (host/Keywords.def holds the keywords themselves).
#include <cstdint>

namespace zx {

enum class Stmt : uint16_t {
    None = 0,  // no keyword: assignment, label line or illegal instruction
#define ZX_STATEMENT(code, text, mode, written, family) code,
#include "host/Keywords.def"
    Count
};

inline constexpr int kStatementCount = static_cast<int>(Stmt::Count);

}  // namespace zx
