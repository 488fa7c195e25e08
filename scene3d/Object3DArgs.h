#pragma once
// Argument checks of the 3D statements, each reporting its error and
// returning false; the statement then returns at once.
#include <string>

#include "gui/ObjectArgs.h"
#include "scene3d/Scene3DState.h"

namespace zx {

class FunctionCall;

// A 3D object number as evaluated (53), not yet rounded.
bool object3DValueArg(Runtime& rt, LineInfo& line, int slot, double& v);
// The number of an existing-object statement: 1 to the highest number,
// tested before rounding (76), then rounded.
bool object3DNumberArg(Runtime& rt, LineInfo& line, int slot, int& n);
// The existing 3D object n, else 92.
Object3DRecord* existing3D(Runtime& rt, int n);
// A number (29).
bool numberArg(Runtime& rt, LineInfo& line, int slot, double& out);
// A number greater than 0 (29, then 79).
bool sizeArg(Runtime& rt, LineInfo& line, int slot, double& out);
// The 3D target's scene, else 81.
Scene3DState::Scene* targetScene(Runtime& rt);
// Argument i of an O3D_ function as an existing 3D object: 1 to the highest
// number before rounding, else the detail "3D OBJECT Number Out Of Range";
// in use, else "3D OBJECT Does Not Exist (Not Created)". False after the
// call has failed.
bool existing3DInCall(Runtime& rt, FunctionCall& c, int i, int& n);

}  // namespace zx
