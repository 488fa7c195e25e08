// 3D_SKYBOX and the pictures of its six faces.
#include "scene3d/Object3DArgs.h"
#include "scene3d/objects/Object3DStatements.h"
#include "scene3d/objects/TexturePicture.h"

namespace zx {

namespace {

// Its number within the table's bound, like a plane's.
void createSkyBox(Runtime& rt, LineInfo& line)
{
    int n;
    if (boundedNewObject3DNumber(rt, line, n)) makeObject3D(rt, n, Kind3D::SkyBox);
}

// Range of n, existence, the file name, its extension (128), the kind (98);
// a picture that cannot be read (99) leaves the face as it was.
template <SceneObject::SkyFace Face>
void loadFace(Runtime& rt, LineInfo& line)
{
    int n;
    std::string name;
    Object3DRecord* r = texturedObjectArgs(rt, line, n, name);
    if (!r) return;
    if (r->kind != Kind3D::SkyBox) {
        rt.reportError(errors::WrongObject3DKind);
        return;
    }
    osg::ref_ptr<osg::Image> picture;
    if (const int error = loadTexturePicture(name, picture)) {
        rt.reportError(error, error == errors::NotCorrectFileFormat ? name : std::string());
        return;
    }
    Scene3DState& s = scene3DState(rt);
    s.engineObject(n)->setSkyFace(Face, picture.get());
    if (Scene3DState::Scene* scene = s.scene(r->scene)) scene->graph->notifyChanged();
}

}  // namespace

void registerSkyBoxStatements(StatementTable& t)
{
    using F = SceneObject::SkyFace;
    t.add(Stmt::K_3D_SKYBOX, createSkyBox);
    t.add(Stmt::K_3D_LOAD_TEXTURE_TOP, loadFace<F::Top>);
    t.add(Stmt::K_3D_LOAD_TEXTURE_BOTTOM, loadFace<F::Bottom>);
    t.add(Stmt::K_3D_LOAD_TEXTURE_LEFT, loadFace<F::Left>);
    t.add(Stmt::K_3D_LOAD_TEXTURE_RIGHT, loadFace<F::Right>);
    t.add(Stmt::K_3D_LOAD_TEXTURE_FRONT, loadFace<F::Front>);
    t.add(Stmt::K_3D_LOAD_TEXTURE_BACK, loadFace<F::Back>);
}

}  // namespace zx
