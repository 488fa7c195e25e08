// FOG_ON, FOG_OFF, FOG_COLOR, FOG_DISTANCE_MIN and FOG_DISTANCE_MAX, on the
// 3D target's scene.
#include "scene3d/Object3DArgs.h"
#include "scene3d/SceneView.h"
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

namespace {

// Linear fog from 1 to 1000 in white.
void fogOn(Runtime& rt, LineInfo&)
{
    // Unlike the other fog statements, this builds the settings from their defaults, not from the
    // current fog, so any colour or distances set before are dropped.
    if (Scene3DState::Scene* s = targetScene(rt)) s->graph->setFog({.on = true});
}

void fogOff(Runtime& rt, LineInfo&)
{
    Scene3DState::Scene* s = targetScene(rt);
    if (!s) return;
    // Only the flag changes: the colour and distances stay stored in the graph.
    FogSettings fog = s->graph->fog();
    fog.on = false;
    s->graph->setFog(fog);
}

// The fog's colour is the scene's background colour too.
void fogColor(Runtime& rt, LineInfo& line)
{
    QColor colour;
    // The colour arguments are read before the target scene is looked up.
    if (!colorArgs(rt, line, 0, colour)) return;
    Scene3DState::Scene* s = targetScene(rt);
    if (!s) return;
    FogSettings fog = s->graph->fog();
    fog.red = colour.redF(), fog.green = colour.greenF(), fog.blue = colour.blueF();
    s->graph->setFog(fog);
    // A scene without a view still takes the fog colour; only the background change is skipped.
    if (s->view) setSceneBackground(s->view, colour);
}

// One function serves both distances: the member pointer picks `start` or `end`, as registered
// below, and the other fields are kept.
template <double FogSettings::*Distance>
void fogDistance(Runtime& rt, LineInfo& line)
{
    double d;
    if (!sizeArg(rt, line, 0, d)) return;
    Scene3DState::Scene* s = targetScene(rt);
    if (!s) return;
    FogSettings fog = s->graph->fog();
    fog.*Distance = d;
    s->graph->setFog(fog);
}

}  // namespace

void registerFogStatements(StatementTable& t)
{
    t.add(Stmt::K_FOG_ON, fogOn);
    t.add(Stmt::K_FOG_OFF, fogOff);
    t.add(Stmt::K_FOG_COLOR, fogColor);
    t.add(Stmt::K_FOG_DISTANCE_MIN, fogDistance<&FogSettings::start>);
    t.add(Stmt::K_FOG_DISTANCE_MAX, fogDistance<&FogSettings::end>);
}

}  // namespace zx
