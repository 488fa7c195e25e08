#pragma once
// Makes the Qt element of a new object, with its default geometry and the
// settings of its kind, on the command target's window.
#include "gui/GuiState.h"

namespace zx {

// Kinds whose creating statement this subsystem runs (not the scenes).
bool isCreatedHere(Kind kind);
// Makes the element of object n into `o` and sets its kind and parent.
void makeElement(GuiState& state, int n, Kind kind, GuiObject& o);
// The creating statement of `kind`: the new object's number from slot 0
// (47, 62), its element on the command target, its notifications. Returns
// the number, or -1 after reporting an error.
int createObject(Runtime& rt, LineInfo& line, Kind kind);

}  // namespace zx
