#pragma once
// The picture filters BRIGHTNESS, CONTRAST and GAMMA on the colours of an image, with
// whole-number arithmetic: f = value * 256 / 100 truncated, each channel
// clamped to 0..255.
#include <QImage>

namespace zx {

enum class PictureFilter { Brightness, Contrast, Gamma };

// Applies the filter with `value` (-128 to 127) to every pixel of `image`.
void applyPictureFilter(QImage& image, PictureFilter filter, int value);

}  // namespace zx
