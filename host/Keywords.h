#pragma once
// The keyword table: every statement keyword with its argument mode.
#include <string_view>

#include "host/Statements.h"

namespace zx {

enum class ArgMode : uint8_t { None, Own, One, Two, Three, Four, Five };

struct Keyword {
    const char* text;
    ArgMode mode;
    bool written;  // arguments taken from the text as written (letter case kept)
    Stmt stmt;
};

// Recognises the keyword at the start of an upper-cased statement line.
// A keyword with arguments matches when the line starts with it followed by a
// blank and at least one more character; one without arguments only when the
// whole line equals it. Equivalent to trying the keywords longest first.
const Keyword* recognizeKeyword(std::string_view upperLine);

// The keyword's own text for a statement code (for messages).
std::string_view keywordName(Stmt stmt);

}  // namespace zx
