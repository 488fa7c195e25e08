#pragma once
// Argument checks shared by the statements on objects, in the order every
// such statement follows: object number (46, 47), the other arguments (29 or
// 52, then their ranges), existence (51), kind (50). Each helper reports its
// error and returns false; the statement then returns at once.
#include <QColor>
#include <string>

#include "gui/GuiState.h"
#include "host/RangedArg.h"

namespace zx {

inline GuiState& guiState(Runtime& rt) { return rt.extension<GuiState>(); }

// Slot `slot` as the number of an existing object: 0 to the highest number
// (tested before rounding), else 47; 46 when it does not evaluate.
bool objectNumberArg(Runtime& rt, LineInfo& line, int slot, int& n);
// Slot `slot` as the number of a new object: 1 or more, else 47.
bool newObjectNumberArg(Runtime& rt, LineInfo& line, int slot, int& n);
// The existing object n whose kind is accepted, else 51 or 50.
GuiObject* acceptedObject(Runtime& rt, int n, KindSet accepted);

// A number (29), rounded to a whole number.
bool roundedArg(Runtime& rt, LineInfo& line, int slot, int& out);
// A number greater than 0 (tested before rounding), else `rangeError`;
// whole numbers beyond 32 bits are taken as the largest one.
bool greaterThanZeroArg(Runtime& rt, LineInfo& line, int slot, int rangeError, int& out);
// A number of 0 or more (tested before rounding), else `rangeError`; taken
// as the largest 32-bit number beyond it.
bool notNegativeArg(Runtime& rt, LineInfo& line, int slot, int rangeError, int& out);
// A text (52).
bool textArgument(Runtime& rt, LineInfo& line, int slot, std::string& out);
// Three numbers red, green, blue from `firstSlot` on, each 0 to 255 (75).
bool colorArgs(Runtime& rt, LineInfo& line, int firstSlot, QColor& out);

}  // namespace zx
