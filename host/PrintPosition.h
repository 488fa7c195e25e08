#pragma once
// Where the next PRINT starts on a drawing surface, in pixels, and how a print
// moves it: along the line by the printed width, or to the start of the next
// line.
#include <algorithm>
#include <cmath>

namespace zx {

// The largest side of a drawing surface: text printed far to the right or
// below would otherwise ask for an image of any size; nothing beyond this is
// ever shown.
inline constexpr int kLargestSurfaceSide = 4096;

class PrintPosition {
public:
    // The height of one printed line.
    static constexpr int kLineHeight = 14;

    double x() const { return x_; }
    double y() const { return y_; }
    void moveTo(double x, double y)
    {
        x_ = farthest(x);
        y_ = farthest(y);
    }
    void reset() { x_ = y_ = 0; }
    // After a text `width` pixels wide: on the same line, or at the next one.
    void advance(int width, bool stayOnLine)
    {
        if (stayOnLine) {
            x_ = farthest(x_ + width);
        } else {
            x_ = 0;
            y_ = farthest(y_ + kLineHeight);
        }
    }

private:
    // Positions far outside any surface are kept as the farthest a surface
    // could use, so that pixel arithmetic on them never overflows.
    static double farthest(double v) { return std::isnan(v) ? 0 : std::clamp(v, -1e6, 1e6); }
    double x_ = 0, y_ = 0;
};

}  // namespace zx
