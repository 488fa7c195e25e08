/*
 * Changes brightness, contrast or gamma of every pixel in place with integers: the value becomes a
 * factor f out of 256, each filter derives per-channel offsets, and sums are clamped. Gamma uses a
 * square-root curve built once.
 */
#include "gui/PictureFilters.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zx {

namespace {

int clampChannel(int c) { return std::clamp(c, 0, 255); }

const std::array<int, 256>& gammaTable()
{
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        // E.g. i=64 gives round(255 × 0.501) = 128.
        for (int i = 0; i < 256; ++i) t[i] = static_cast<int>(std::lround(255.0 * std::sqrt(i / 255.0)));
        return t;
    }();
    return table;
}

}  // namespace

void applyPictureFilter(QImage& image, PictureFilter filter, int value)
{
    // C++ division truncates toward zero, as the filters want.
    const int f = value * 256 / 100;
    // Only value 0 gives f 0, e.g. value 1 gives 256/100 = 2.
    if (f == 0 || image.isNull()) return;
    // RGB32 makes each scan line a run of QRgb; the converted copy replaces the caller's image.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    const std::array<int, 256>& gamma = gammaTable();
    for (int y = 0; y < image.height(); ++y) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, ++p) {
            const int r = qRed(*p), g = qGreen(*p), b = qBlue(*p);
            int delta[3] = {0, 0, 0};
            switch (filter) {
            case PictureFilter::Brightness: {
                // Rounded mean; e.g. (10,20,31), f 128: m = 21, delta 10.
                const int m = (r + g + b + 2) / 3;
                delta[0] = delta[1] = delta[2] = m * f / 256;
                break;
            }
            case PictureFilter::Contrast:
                // Scaled distance from 127; e.g. r 227, f 128 gives +50.
                delta[0] = (r - 127) * f / 256;
                delta[1] = (g - 127) * f / 256;
                delta[2] = (b - 127) * f / 256;
                break;
            case PictureFilter::Gamma: {
                // A truncated mean of 0..255 is always a valid index.
                const int m = (r + g + b) / 3;
                delta[0] = delta[1] = delta[2] = gamma[static_cast<size_t>(m)] * f / 256;
                break;
            }
            }
            *p = qRgb(clampChannel(r + delta[0]), clampChannel(g + delta[1]), clampChannel(b + delta[2]));
        }
    }
}

}  // namespace zx
