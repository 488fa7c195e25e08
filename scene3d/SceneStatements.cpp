// SCENE3D, 3D_TARGET_IS, and text printed on a scene.
#include <QFontMetrics>

#include "gui/EventRouter.h"
#include "gui/GuiFrontend.h"
#include "gui/ObjectArgs.h"
#include "scene3d/Scene3DStatements.h"
#include "scene3d/Scene3DState.h"
#include "scene3d/SceneView.h"

namespace zx {

namespace {

void scene3D(Runtime& rt, LineInfo& line)
{
    int n;
    if (!newObjectNumberArg(rt, line, 0, n)) return;
    GuiState& s = guiState(rt);
    if (n > s.objects.highest) s.objects.highest = n;
    if (s.objects.find(n)) {
        rt.reportError(errors::ObjectAlreadyDefined);
        return;
    }
    Scene3DState& state = scene3DState(rt);
    state.scenes();  // forget scenes deleted meanwhile, so that n can be new
    auto graph = std::make_shared<SceneGraph>();
    QWidget* view = makeSceneView(graph, s.placementParent());
    view->setGeometry(0, 0, 200, 200);
    view->show();
    GuiObject& o = s.objects.slot(n);
    o.rec.clearForUse();
    o.widget = view;
    o.rec.kind = Kind::Scene3D;
    o.rec.parentObject = s.targets.command;
    o.rec.number = n;
    s.router().watch(n, o);
    ++s.objects.count;
    state.addScene(n, {view, graph});
    if (s.targets.scene3D == 0) s.targets.scene3D = n;
    rt.letMessagesThrough();
}

void target3DIs(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    if (!acceptedObject(rt, n, {Kind::Scene3D})) return;
    guiState(rt).targets.scene3D = n;
}

}  // namespace

void registerSceneStatements(StatementTable& t)
{
    t.add(Stmt::K_SCENE3D, scene3D);
    t.add(Stmt::K_3D_TARGET_IS, target3DIs);
}

void connectScenePrinting(Runtime& rt, GuiFrontend& frontend)
{
    // Printing on the other targets stays with the object family; a scene
    // shows the text over its picture, at the print position, and the next
    // line starts 14 pixels lower.
    auto others = frontend.printToTarget;
    frontend.printToTarget = [&rt, others](const std::string& text, bool stayOnLine) {
        GuiState& s = guiState(rt);
        const int n = s.targets.print;
        Scene3DState::Scene* scene = n != 0 && s.targets.printKind == Kind::Scene3D ? scene3DState(rt).scene(n) : nullptr;
        Frontend& fe = rt.frontend;
        const int x = static_cast<int>(std::lround(fe.printX())), y = static_cast<int>(std::lround(fe.printY()));
        const QString q = fromLatin1(text);
        if (!scene || !printOnScene(scene->view, {q, x, y})) return others ? others(text, stayOnLine) : false;
        if (stayOnLine) fe.setPrintPosition(x + QFontMetrics(SceneOverlay::font()).horizontalAdvance(q), y);
        else fe.setPrintPosition(0, y + 14);
        return true;
    };
}

}  // namespace zx
