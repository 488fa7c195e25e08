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
    // A scene shows printed text over its picture, at the print position.
    frontend.printer().addKindPrinter(Kind::Scene3D, [&rt](int number, const std::string& text, bool stayOnLine) {
        Scene3DState::Scene* scene = scene3DState(rt).scene(number);
        PrintPosition& at = rt.frontend.printPosition;
        const int x = static_cast<int>(std::lround(at.x())), y = static_cast<int>(std::lround(at.y()));
        const QString q = fromLatin1(text);
        if (!scene || !printOnScene(scene->view, {q, x, y})) return;
        at.advance(QFontMetrics(SceneOverlay::font()).horizontalAdvance(q), stayOnLine);
    });
}

}  // namespace zx
