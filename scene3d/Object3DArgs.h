#pragma once
// Argument checks of the 3D statements, each reporting its error and
// returning false; the statement then returns at once.
#include <string>

#include "gui/ObjectArgs.h"
#include "values/FunctionCall.h"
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
// The object and the picture of a texture statement: the number (76), the
// object (92), the name (30), its extension, ".BMP" or ".JPG" in any letter
// case (128, with the name as detail). Null after reporting the error.
Object3DRecord* texturedObjectArgs(Runtime& rt, LineInfo& line, int& n, std::string& name);
// The 3D target's scene, else 81.
Scene3DState::Scene* targetScene(Runtime& rt);
// Argument i of an O3D_ function as an existing 3D object: 1 to the highest
// number before rounding, else the detail "3D OBJECT Number Out Of Range";
// in use, else "3D OBJECT Does Not Exist (Not Created)". False after the
// call has failed.
bool existing3DInCall(Runtime& rt, FunctionCall& c, int i, int& n);

// The steps every creation statement shares. The number of a new object: a
// scene exists (80), then the number (53, 76), which raises the table's bound.
bool newObject3DNumber(Runtime& rt, LineInfo& line, int& n);
// The same for planes and sky boxes, which do not raise the bound: the
// number (53) within it (76), then a scene (80).
bool boundedNewObject3DNumber(Runtime& rt, LineInfo& line, int& n);
// A new object n of `kind` in the 3D target: n free (82), the target there
// (81). Its engine object, or nullptr after the error.
SceneObject* makeObject3D(Runtime& rt, int n, Kind3D kind, ShapeSize size = {});

}  // namespace zx
