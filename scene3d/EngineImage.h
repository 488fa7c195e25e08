#pragma once
// Pictures decoded by Qt, handed to the engine as images.
#include <osg/Image>
#include <osg/ref_ptr>

class QImage;

namespace zx {

// A copy of `picture` as an RGBA engine image, rows going upwards as the
// engine expects.
osg::ref_ptr<osg::Image> engineImage(const QImage& picture);

}  // namespace zx
