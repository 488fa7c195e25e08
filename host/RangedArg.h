#pragma once
// A whole-number argument with a range, as statements of every family check
// it: the expression (29), then the range on the unrounded value, then the
// nearest whole number, ties to even.
namespace zx {

class Runtime;
struct LineInfo;

// A whole number that must lie in [low, high], else `rangeError`.
bool rangedArg(Runtime& rt, LineInfo& line, int slot, double low, double high, int rangeError, int& out);

}  // namespace zx
