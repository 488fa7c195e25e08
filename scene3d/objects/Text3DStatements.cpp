// 3D_TEXT and 3D_TEXT_CHANGE: extruded letters, 1 unit high, written from the
// object's position along its X axis.
#include "scene3d/Object3DArgs.h"
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

namespace {

void createText(Runtime& rt, LineInfo& line)
{
    int n;
    if (!newObject3DNumber(rt, line, n)) return;
    std::string text;
    if (!rt.stringArg(line, 1, text, errors::NotCorrectStringExpression)) return;
    if (SceneObject* o = makeObject3D(rt, n, Kind3D::Text)) o->setText(text);
}

// Range of n, the text, existence, kind.
void changeText(Runtime& rt, LineInfo& line)
{
    int n;
    if (!object3DNumberArg(rt, line, 0, n)) return;
    std::string text;
    if (!rt.stringArg(line, 1, text, errors::NotCorrectStringExpression)) return;
    Object3DRecord* r = existing3D(rt, n);
    if (!r) return;
    if (r->kind != Kind3D::Text) {
        rt.reportError(errors::WrongObject3DKind);
        return;
    }
    Scene3DState& s = scene3DState(rt);
    s.engineObject(n)->setText(text);
    if (Scene3DState::Scene* scene = s.scene(r->scene)) scene->graph->notifyChanged();
}

}  // namespace

void register3DTextStatements(StatementTable& t)
{
    t.add(Stmt::K_3D_TEXT, createText);
    t.add(Stmt::K_3D_TEXT_CHANGE, changeText);
}

}  // namespace zx
