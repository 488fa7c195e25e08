/*
 * Checks the arguments of the 3D statements and O3D_ functions. Each helper evaluates or looks up
 * one argument, reports the matching error through the runtime and returns false or null so its
 * caller stops. The helpers build on one another: the object number is tested against the table's
 * bound before rounding, sizes add a positivity test to a plain number, and texturedObjectArgs
 * chains the number, record, string and extension checks in that order. existing3DInCall does the
 * same checks for a function call, but fails the call with a detail instead of reporting an error.
 */
#include "scene3d/Object3DArgs.h"

#include "scene3d/objects/TexturePicture.h"
#include "values/FunctionCall.h"
#include "values/NumberText.h"

namespace zx {

bool object3DValueArg(Runtime& rt, LineInfo& line, int slot, double& v)
{
    return rt.numericArg(line, slot, v, errors::Object3DNumberExpression);
}

bool object3DNumberArg(Runtime& rt, LineInfo& line, int slot, int& n)
{
    double v;
    if (!object3DValueArg(rt, line, slot, v)) return false;
    // The bound is tested on the unrounded value, so with the highest at 25, 25.4 fails here
    // although it would round to 25; 0 and negatives fail too.
    if (!scene3DState(rt).table.inRange(v)) {
        rt.reportError(errors::Object3DNumberOutOfRange);
        return false;
    }
    n = roundToInt32(v);
    return true;
}

Object3DRecord* existing3D(Runtime& rt, int n)
{
    Object3DRecord* r = scene3DState(rt).table.find(n);
    if (!r) rt.reportError(errors::Object3DDoesNotExist);
    return r;
}

bool numberArg(Runtime& rt, LineInfo& line, int slot, double& out)
{
    return rt.numericArg(line, slot, out, errors::NotCorrectArithmeticExpression);
}

bool sizeArg(Runtime& rt, LineInfo& line, int slot, double& out)
{
    if (!numberArg(rt, line, slot, out)) return false;
    // Written as a negation so that NaN, for which every comparison is false, is rejected along
    // with 0 and negatives.
    if (!(out > 0)) {
        rt.reportError(errors::ZeroOrNegativeValue);
        return false;
    }
    return true;
}

Object3DRecord* texturedObjectArgs(Runtime& rt, LineInfo& line, int& n, std::string& name)
{
    if (!object3DNumberArg(rt, line, 0, n)) return nullptr;
    Object3DRecord* r = existing3D(rt, n);
    // Short-circuit order: the string is only evaluated once the object is known to exist, so a
    // missing object never also raises a string error.
    if (!r || !rt.stringArg(line, 1, name, errors::NotCorrectStringExpression)) return nullptr;
    if (!hasPictureExtension(name)) {
        rt.reportError(errors::NotCorrectFileFormat, name);
        return nullptr;
    }
    return r;
}

Scene3DState::Scene* targetScene(Runtime& rt)
{
    Scene3DState::Scene* s = scene3DState(rt).target();
    if (!s) rt.reportError(errors::NoScene3DCreated);
    return s;
}

bool existing3DInCall(Runtime& rt, FunctionCall& c, int i, int& n)
{
    Scene3DState& s = scene3DState(rt);
    // scenes() drops scenes whose SCENE3D is gone and deletes their records, so find below cannot
    // see them.
    s.scenes();  // objects of deleted scenes are gone
    Object3DTable& table = s.table;
    if (!table.inRange(c.number(i))) return c.fail(details::Object3DOutOfRange);
    n = c.rounded(i);
    if (!table.find(n)) return c.fail(details::Object3DDoesNotExist);
    return true;
}

}  // namespace zx
