// Colour, transparency, line width, tiling and textures of 3D objects.
#include <algorithm>
#include <cmath>

#include "gui/ObjectArgs.h"
#include "scene3d/EngineImage.h"
#include "scene3d/Object3DArgs.h"
#include "scene3d/objects/Object3DEdits.h"
#include "scene3d/objects/Object3DStatements.h"
#include "scene3d/objects/TexturePicture.h"

namespace zx {

namespace {

// Kinds that take a texture; sky boxes take theirs face by face.
constexpr uint32_t kTextured = kinds3D::Placed;

void colour(Runtime& rt, LineInfo& line)
{
    int n;
    QColor c;
    if (!object3DNumberArg(rt, line, 0, n) || !colorArgs(rt, line, 1, c)) return;
    if (SceneObject* o = editedObject(rt, n, kinds3D::Placed)) {
        o->setColour(c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0);
        showEdit(rt, n);
    }
}

// 0 opaque to 255 invisible.
void transparent(Runtime& rt, LineInfo& line)
{
    int n, t;
    if (!object3DNumberArg(rt, line, 0, n) || !rangedArg(rt, line, 1, 0, 255, errors::ValueNotIn0To255, t)) return;
    if (SceneObject* o = editedObject(rt, n, kinds3D::Solid)) {
        o->setOpacity(1 - t / 255.0);
        showEdit(rt, n);
    }
}

void lineWidth(Runtime& rt, LineInfo& line)
{
    int n;
    double v;
    if (!object3DNumberArg(rt, line, 0, n) || !numberArg(rt, line, 1, v)) return;
    const double w = std::nearbyint(v);
    if (!(w >= 1 && w <= 200)) {
        rt.reportError(errors::ValueNotIn1To199);
        return;
    }
    if (SceneObject* o = editedObjectOrRefuse(rt, n, kinds3D::bit(Kind3D::Line))) {
        o->setLineWidth(static_cast<int>(w));
        showEdit(rt, n);
    }
}

// 3D_U_TILE and 3D_V_TILE: how often a plane's texture repeats.
template <int Axis>
void tile(Runtime& rt, LineInfo& line)
{
    int n;
    double v;
    if (!object3DNumberArg(rt, line, 0, n) || !sizeArg(rt, line, 1, v)) return;
    // At least once (0.3 would round to none), at most as often as a float
    // texture coordinate still tells apart.
    const int count = static_cast<int>(std::clamp(std::nearbyint(v), 1.0, 1e6));
    if (SceneObject* o = editedObjectOrRefuse(rt, n, kinds3D::bit(Kind3D::Plane))) {
        std::array<int, 2> tiles = o->tiles();
        tiles[Axis] = count;
        o->setTiles(tiles[0], tiles[1]);
        showEdit(rt, n);
    }
}

void loadTexture(Runtime& rt, LineInfo& line)
{
    int n;
    std::string name;
    Object3DRecord* r = texturedObjectArgs(rt, line, n, name);
    if (!r) return;
    SceneObject* o = editedObject(rt, n, kTextured);
    if (!o) return;
    osg::ref_ptr<osg::Image> picture;
    if (const int error = loadTexturePicture(name, picture)) {
        rt.reportError(error);  // 99: missing or not a picture; the old texture stays
        return;
    }
    o->setTexture(picture.get());
    showEdit(rt, n);
}

// The picture of an IMAGE object, copied: later drawing on the IMAGE does
// not change the texture.
void imageTexture(Runtime& rt, LineInfo& line)
{
    int n, i;
    if (!object3DNumberArg(rt, line, 0, n) || !existing3D(rt, n)) return;
    if (!objectNumberArg(rt, line, 1, i)) return;
    GuiObject* image = acceptedObject(rt, i, {Kind::Image});
    if (!image) return;
    SceneObject* o = editedObject(rt, n, kTextured);
    if (!o || image->image.isNull()) return;
    o->setTexture(engineImage(image->image).get());
    showEdit(rt, n);
}

}  // namespace

void registerAppearanceStatements(StatementTable& t)
{
    t.add(Stmt::K_3D_COLOR, colour);
    t.add(Stmt::K_3D_TRANSPARENT, transparent);
    t.add(Stmt::K_3D_LINE_WIDTH, lineWidth);
    t.add(Stmt::K_3D_U_TILE, tile<0>);
    t.add(Stmt::K_3D_V_TILE, tile<1>);
    t.add(Stmt::K_3D_LOAD_TEXTURE, loadTexture);
    t.add(Stmt::K_3D_IMAGE_TEXTURE, imageTexture);
}

}  // namespace zx
