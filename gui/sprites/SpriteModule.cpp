// Sprites have numbers of their own, from 1 to a highest number that SPRITE
// raises; a number costs nothing until it is used. Each sprite belongs to the
// SCENE2D that was the sprite target when it was made; deleting the scene
// deletes its sprites.
#include <QPointer>
#include <cmath>
#include <limits>
#include <map>

#include "gui/DrawingSurface.h"
#include "gui/ObjectArgs.h"
#include "gui/ObjectFactory.h"
#include "gui/sprites/SceneView.h"
#include "gui/sprites/Sprites.h"
#include "io/ResourceStore.h"
#include "values/Details.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"

namespace zx {

namespace {

// The highest sprite number starts here and is put back here by clear. SPRITE raises it and
// nothing lowers it during a run.
constexpr int kStartHighest = 20;
constexpr int kLargestSide = DrawingSurface::kLargestSide;

// Held by value in a std::map, whose nodes never move. The &sprite handed to the scene's view
// therefore stays valid until the entry is erased.
struct SpriteEntry {
    int scene = 0;               // object number of its SCENE2D
    QPointer<SceneView> view;    // that scene's control
    Sprite sprite;
    bool placed = false;         // drawn on the scene since its first image
};

// One table per Runtime, reached through table(). Dead entries are removed lazily, when find or
// count meets them.
class SpriteTable : public RuntimeExtension {
public:
    explicit SpriteTable(Runtime& runtime) : gui(runtime.extension<GuiState>()) {}

    // Sprite n while it and its scene exist; a sprite whose scene has been
    // deleted goes with it.
    SpriteEntry* find(int n)
    {
        auto it = sprites.find(n);
        if (it == sprites.end()) return nullptr;
        // A live entry is returned as it is. An entry whose scene is gone is erased on the spot,
        // so its number can be defined again.
        if (sceneAlive(it->second)) return &it->second;
        erase(it);
        return nullptr;
    }
    int count()
    {
        // Every dead entry is pruned first, so NUMBER_SPRITES never counts sprites of deleted
        // scenes.
        for (auto it = sprites.begin(); it != sprites.end();) {
            if (sceneAlive(it->second)) ++it;
            else it = erase(it);
        }
        return static_cast<int>(sprites.size());
    }
    std::map<int, SpriteEntry>::iterator erase(std::map<int, SpriteEntry>::iterator it)
    {
        // The view is told first so that it keeps no pointer to a sprite about to be destroyed. A
        // view already destroyed has a null QPointer and is skipped.
        if (SceneView* view = it->second.view) view->remove(&it->second.sprite);
        return sprites.erase(it);
    }
    void clear()
    {
        for (auto it = sprites.begin(); it != sprites.end();) it = erase(it);
        highest = kStartHighest;
    }

    GuiState& gui;
    std::map<int, SpriteEntry> sprites;
    int highest = kStartHighest;

private:
    // The QPointer must be non-null, the scene's object number must still exist, and that object's
    // widget must be this very view. This catches a number that was reused for a new object.
    bool sceneAlive(const SpriteEntry& e)
    {
        GuiObject* o = gui.objects.find(e.scene);
        return e.view && o && o->widget == e.view;
    }
};

SpriteTable& table(Runtime& rt) { return rt.extension<SpriteTable>(); }

// A sprite number from slot `slot`: 54 when it does not evaluate, 77 outside
// 1 to the highest number (also beyond 32 bits).
bool spriteNumberArg(Runtime& rt, LineInfo& line, int slot, int& n)
{
    double v;
    if (!rt.numericArg(line, slot, v)) {
        rt.reportError(errors::SpriteNumberExpression);
        return false;
    }
    // Rounds in the current rounding mode, to nearest by default. Under that mode 2.5 gives 2 and
    // 3.5 gives 4.
    v = std::nearbyint(v);
    // Written as a negation so that NaN fails too. The upper bound of highest keeps the int cast
    // in range.
    if (!(v >= 1 && v <= table(rt).highest)) {
        rt.reportError(errors::SpriteNumberOutOfRange);
        return false;
    }
    n = static_cast<int>(v);
    return true;
}

// The existing sprite n, else 114.
SpriteEntry* existingSprite(Runtime& rt, int n)
{
    SpriteEntry* e = table(rt).find(n);
    if (!e) rt.reportError(errors::SpriteDoesNotExist);
    return e;
}

// A position in 32 bits (29 when not a number or beyond).
bool positionArg(Runtime& rt, LineInfo& line, int slot, int& out)
{
    double v;
    if (rt.numericArg(line, slot, v)) {
        v = std::nearbyint(v);
        // NaN fails both comparisons and falls through to the error below.
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int>(v);
            return true;
        }
    }
    rt.reportError(errors::NotCorrectArithmeticExpression);
    return false;
}

// A scale factor: a number (29) greater than 0 (79).
bool scaleArg(Runtime& rt, LineInfo& line, int slot, double& out)
{
    if (!rt.numericArg(line, slot, out)) {
        rt.reportError(errors::NotCorrectArithmeticExpression);
        return false;
    }
    // !(out > 0) also rejects NaN.
    if (!(out > 0)) {
        rt.reportError(errors::ZeroOrNegativeValue);
        return false;
    }
    return true;
}

void changed(SpriteEntry& e)
{
    // Sprites that have never had an image are not on the view, so they send no notice.
    if (e.placed && e.view) e.view->spriteChanged();
}

// A new image: the sprite takes its size and is drawn on its scene from now on.
void setImage(SpriteEntry& e, QImage image)
{
    e.sprite.image = std::move(image);
    e.sprite.width = e.sprite.image.width();
    e.sprite.height = e.sprite.image.height();
    // The view is given the sprite only with its first image. Later images only refresh it.
    if (!e.placed && e.view) e.view->place(&e.sprite);
    e.placed = true;
    changed(e);
}

void scene2D(Runtime& rt, LineInfo& line)
{
    const int n = createObject(rt, line, Kind::Scene2D);
    if (n < 0) return;
    Targets& t = guiState(rt).targets;
    // 0 means no sprite target, so only the first SCENE2D of a run becomes the target by itself.
    if (t.sprite == 0) t.sprite = n;
}

void spriteTargetIs(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, {Kind::Scene2D})) return;
    guiState(rt).targets.sprite = n;
}

void spriteStatement(Runtime& rt, LineInfo& line)
{
    SpriteTable& st = table(rt);
    double v;
    if (!rt.numericArg(line, 0, v)) {
        rt.reportError(errors::SpriteNumberExpression);
        return;
    }
    v = std::nearbyint(v);
    // Bounded by 32 bits rather than by highest, because this statement is the one that raises
    // highest.
    if (!(v >= 1 && v <= std::numeric_limits<int32_t>::max())) {
        rt.reportError(errors::SpriteNumberOutOfRange);
        return;
    }
    const int n = static_cast<int>(v);
    // highest is raised before the scene and duplicate checks. Even a failing "SPRITE 50" widens
    // the range from 20 to 50.
    if (n > st.highest) st.highest = n;
    GuiState& s = guiState(rt);
    GuiObject* scene = s.targets.sprite == 0 ? nullptr : s.objects.find(s.targets.sprite);
    if (!scene || scene->rec.kind != Kind::Scene2D) {
        rt.reportError(errors::NoScene2DForSprite);
        return;
    }
    // find also purges an entry whose scene is gone, so that number counts as free.
    if (st.find(n)) {
        rt.reportError(errors::SpriteAlreadyDefined);
        return;
    }
    SpriteEntry& e = st.sprites[n];
    // Resets any leftover value that operator[] might reuse to a fresh entry.
    e = SpriteEntry();
    e.scene = s.targets.sprite;
    // The widget of an object of kind Scene2D is taken to be its SceneView.
    e.view = static_cast<SceneView*>(scene->widget.data());
}

void fileLoad(Runtime& rt, LineInfo& line)
{
    int n;
    std::string name;
    if (!spriteNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, name)) return;
    SpriteEntry* e = existingSprite(rt, n);
    if (!e) return;
    std::string bytes;
    QImage picture;
    // The bytes come from a resource or a file, and QImage picks the format from the data. Either
    // failure gives the same error.
    if (!loadResourceOrFile(name, bytes) ||
        !picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) {
        rt.reportError(errors::CannotLoadFile);
        return;
    }
    setImage(*e, spriteImage(picture, kLargestSide));
}

void imageLoad(Runtime& rt, LineInfo& line)
{
    int n, m;
    if (!spriteNumberArg(rt, line, 0, n) || !objectNumberArg(rt, line, 1, m)) return;
    SpriteEntry* e = existingSprite(rt, n);
    if (!e) return;
    GuiObject* o = acceptedObject(rt, m, {Kind::Image});
    if (!o) return;
    setImage(*e, spriteImage(o->image, kLargestSide));
}

enum class Axis { X, Y, Both };

// Both reads slots 1 and 2, while X or Y reads slot 1. Every argument is checked before the
// sprite's existence, and an axis that is not given keeps its value.
template <Axis A>
void position(Runtime& rt, LineInfo& line)
{
    int n, x = 0, y = 0;
    if (!spriteNumberArg(rt, line, 0, n)) return;
    if (A != Axis::Y && !positionArg(rt, line, 1, x)) return;
    if (A != Axis::X && !positionArg(rt, line, A == Axis::Both ? 2 : 1, y)) return;
    SpriteEntry* e = existingSprite(rt, n);
    if (!e) return;
    if (A != Axis::Y) e->sprite.x = x;
    if (A != Axis::X) e->sprite.y = y;
    changed(*e);
}

// round(side * factor), within what an image may be (0 x infinity: 0).
int scaledSide(int side, double factor)
{
    // 30 * 1.5 gives 45. 10 * 0.04 gives 0.4 and then 0. Results above kLargestSide are clamped.
    // NaN fails both tests and gives 0.
    const double v = std::nearbyint(side * factor);
    return v > kLargestSide ? kLargestSide : v >= 0 ? static_cast<int>(v) : 0;
}

template <Axis A>
void scale(Runtime& rt, LineInfo& line)
{
    int n;
    double sx = 1, sy = 1;
    if (!spriteNumberArg(rt, line, 0, n)) return;
    if (A != Axis::Y && !scaleArg(rt, line, 1, sx)) return;
    if (A != Axis::X && !scaleArg(rt, line, A == Axis::Both ? 2 : 1, sy)) return;
    SpriteEntry* e = existingSprite(rt, n);
    if (!e) return;
    Sprite& s = e->sprite;
    // Factors apply to the current size, so scaling by 2 twice makes the sprite four times as
    // wide.
    s.width = scaledSide(s.width, sx);
    s.height = scaledSide(s.height, sy);
    if (!s.image.isNull()) {
        // Pixels are picked, never blended: the colours stay exact.
        s.image = s.width == 0 || s.height == 0
                      ? QImage()
                      : s.image.scaled(s.width, s.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    changed(*e);
}

template <bool Show>
void showHide(Runtime& rt, LineInfo& line)
{
    int n;
    if (!spriteNumberArg(rt, line, 0, n)) return;
    SpriteEntry* e = existingSprite(rt, n);
    if (!e) return;
    e->sprite.shown = Show;
    changed(*e);
}

void deleteSprite(Runtime& rt, LineInfo& line)
{
    int n;
    if (!spriteNumberArg(rt, line, 0, n) || !existingSprite(rt, n)) return;
    SpriteTable& st = table(rt);
    // existingSprite has just confirmed that the entry exists, so this find cannot return end().
    st.erase(st.sprites.find(n));
}

// SPRITE_X_POSITION(n) and the like.
template <int Sprite::*Field>
void defineSpriteFunction(Runtime& rt, const char* name)
{
    // The lambda keeps a reference to rt, so the Runtime must outlive the function it defines.
    rt.evaluator().defineFunction(name, "N", false, [&rt](FunctionCall& c) {
        SpriteTable& st = table(rt);
        const double v = std::nearbyint(c.number(0));
        // 0 passes this range check, unlike in the statements. It then fails as a missing sprite,
        // because SPRITE never defines number 0.
        if (!(v >= 0 && v <= st.highest)) return c.fail(details::SpriteOutOfRange);
        SpriteEntry* e = st.find(static_cast<int>(v));
        if (!e) return c.fail(details::SpriteDoesNotExist);
        return c.returnNumber(e->sprite.*Field);
    });
}

class SpriteModule : public Module {
public:
    const char* name() const override { return "sprites"; }

    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_SCENE2D, scene2D);
        t.add(Stmt::K_SPRITE_TARGET_IS, spriteTargetIs);
        t.add(Stmt::K_SPRITE, spriteStatement);
        t.add(Stmt::K_SPRITE_FILE_LOAD, fileLoad);
        t.add(Stmt::K_SPRITE_IMAGE_LOAD, imageLoad);
        t.add(Stmt::K_SPRITE_POSITION, position<Axis::Both>);
        t.add(Stmt::K_SPRITE_X_POSITION, position<Axis::X>);
        t.add(Stmt::K_SPRITE_Y_POSITION, position<Axis::Y>);
        t.add(Stmt::K_SPRITE_SCALE, scale<Axis::Both>);
        t.add(Stmt::K_SPRITE_X_SCALE, scale<Axis::X>);
        t.add(Stmt::K_SPRITE_Y_SCALE, scale<Axis::Y>);
        t.add(Stmt::K_SPRITE_HIDE, showHide<false>);
        t.add(Stmt::K_SPRITE_SHOW, showHide<true>);
        t.add(Stmt::K_SPRITE_DELETE, deleteSprite);
    }

    void addFunctions(Runtime& rt) override
    {
        defineSpriteFunction<&Sprite::x>(rt, "SPRITE_X_POSITION");
        defineSpriteFunction<&Sprite::y>(rt, "SPRITE_Y_POSITION");
        defineSpriteFunction<&Sprite::width>(rt, "SPRITE_WIDTH");
        defineSpriteFunction<&Sprite::height>(rt, "SPRITE_HEIGHT");
    }

    bool systemNumber(Runtime& rt, SystemVariable v, double& out) override
    {
        // Any other system variable gets false and is not answered here.
        if (v != SystemVariable::NUMBER_SPRITES) return false;
        out = table(rt).count();
        return true;
    }

    // Removes every sprite from its view and puts highest back to 20.
    void resetForRun(Runtime& rt) override { table(rt).clear(); }
};

}  // namespace

std::unique_ptr<Module> makeSpriteModule()
{
    return std::make_unique<SpriteModule>();
}

}  // namespace zx
