#pragma once
// The steps shared by the statements that change an existing 3D object:
// finding it, passing over kinds a statement does not apply to, and showing
// the change.
#include <cstdint>

#include "host/Runtime.h"
#include "scene3d/Object3DTable.h"

namespace zx {

class SceneObject;

// Sets of 3D kinds, one bit per kind code.
namespace kinds3D {
constexpr uint32_t bit(Kind3D k) { return 1u << static_cast<unsigned>(k); }
// Solids, texts, lines, meshes and actors (kinds 1 to 12).
inline constexpr uint32_t Solid = 0x1FFEu;
// Those and planes.
inline constexpr uint32_t Placed = Solid | bit(Kind3D::Plane);
}  // namespace kinds3D

// Whether any SCENE3D exists, else error 81.
bool sceneExists(Runtime& rt);
// The engine object of the existing 3D object n (else error 92) when its
// kind is one of `kinds`; nullptr for other kinds, which the statement
// passes over without an error.
SceneObject* editedObject(Runtime& rt, int n, uint32_t kinds);
// As editedObject, but other kinds give error 98.
SceneObject* editedObjectOrRefuse(Runtime& rt, int n, uint32_t kinds);
// Asks the scene of object n to draw again.
void showEdit(Runtime& rt, int n);

}  // namespace zx
