#pragma once
// The keyword table: every statement keyword with its argument mode.
#include <span>
#include <string_view>

#include "host/Statements.h"

namespace zx {

enum class ArgMode : uint8_t { None, Own, One, Two, Three, Four, Five };

// The statement families: each is run by one module. Scene3D holds the
// scenes, their 3D object table, camera and light; Object3D the statements
// that move and dress existing 3D objects, and fog.
enum class Family : uint8_t {
    Control, Errors, Values, Print, Objects, Events, Files,
    Draw2D, Sprites, Scene3D, Object3D, Sound, Midi, Port, Clipboard, Library, Launch, Spreadsheet,
};

struct Keyword {
    const char* text;
    ArgMode mode;
    bool written;  // arguments taken from the text as written (letter case kept)
    Stmt stmt;
    Family family;
};

// Recognises the keyword at the start of an upper-cased statement line.
// A keyword with arguments matches when the line starts with it followed by a
// blank and at least one more character; one without arguments only when the
// whole line equals it. Equivalent to trying the keywords longest first.
const Keyword* recognizeKeyword(std::string_view upperLine);

// The keyword's own text for a statement code (for messages).
std::string_view keywordName(Stmt stmt);

// Every keyword of the language, bare forms included.
std::span<const Keyword> allKeywords();

}  // namespace zx
