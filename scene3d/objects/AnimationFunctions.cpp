// The animations of actors, as O3D_ functions: how many animations and
// frames an actor's model has, and where each animation lies among the frames.
#include <numeric>

#include "scene3d/Object3DArgs.h"
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

namespace {

// The frames per animation of the actor named by argument 0, or nullptr
// after failing the call (not an actor: "Not Successful Function For This
// Kind of OBJECT").
const std::vector<int>* actorAnimations(Runtime& rt, FunctionCall& c)
{
    static const std::vector<int> none;
    int n;
    if (!existing3DInCall(rt, c, 0, n)) return nullptr;
    const Object3DRecord* r = scene3DState(rt).table.find(n);
    if (r->kind != Kind3D::Actor) {
        c.fail(details::FunctionNotForKind);
        return nullptr;
    }
    SceneObject* o = scene3DState(rt).engineObject(r->number);
    return o ? &o->animationLengths() : &none;
}

enum class FrameOf { Start, End, Count };

// O3D_ANIMATION_FRAME_START, _END and _COUNT (end minus start) of animation
// a, counted from 0; an animation the actor does not have is refused.
template <FrameOf What>
void defineFrameFunction(Runtime& rt, const char* name)
{
    rt.evaluator().defineFunction(name, "NN", false, [&rt](FunctionCall& c) {
        const std::vector<int>* animations = actorAnimations(rt, c);
        if (!animations) return false;
        const std::vector<int>& lengths = *animations;
        const double a = std::nearbyint(c.number(1));
        if (!(a >= 0 && a < static_cast<double>(lengths.size()))) return c.fail(details::FunctionNotForKind);
        const auto index = static_cast<size_t>(a);
        const int start = std::accumulate(lengths.begin(), lengths.begin() + static_cast<long>(index), 0);
        const int end = start + lengths[index] - 1;
        switch (What) {
        case FrameOf::Start: return c.returnNumber(start);
        case FrameOf::End: return c.returnNumber(end);
        case FrameOf::Count: return c.returnNumber(end - start);
        }
        return false;
    });
}

}  // namespace

void addAnimationFunctions(Runtime& rt)
{
    rt.evaluator().defineFunction("O3D_ANIMATION_COUNT", "N", false, [&rt](FunctionCall& c) {
        const std::vector<int>* lengths = actorAnimations(rt, c);
        return lengths && c.returnNumber(static_cast<double>(lengths->size()));
    });
    rt.evaluator().defineFunction("O3D_FRAME_COUNT", "N", false, [&rt](FunctionCall& c) {
        const std::vector<int>* lengths = actorAnimations(rt, c);
        return lengths && c.returnNumber(std::accumulate(lengths->begin(), lengths->end(), 0));
    });
    defineFrameFunction<FrameOf::Start>(rt, "O3D_ANIMATION_FRAME_START");
    defineFrameFunction<FrameOf::End>(rt, "O3D_ANIMATION_FRAME_END");
    defineFrameFunction<FrameOf::Count>(rt, "O3D_ANIMATION_FRAME_COUNT");
}

}  // namespace zx
