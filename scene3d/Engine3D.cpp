/*
 * Hands the loader one static table of the three 3D entry functions, built once on first call.
 */
#include "scene3d/Engine3D.h"

#include "scene3d/Scene3DStatements.h"
#include "scene3d/objects/Object3DStatements.h"

extern "C" const zx::Engine3D* zoltravexEngine3D()
{
    static const zx::Engine3D engine{zx::makeScene3DModule, zx::makeObject3DModule, zx::scenesDrawnBlank};
    return &engine;
}
