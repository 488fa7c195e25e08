#pragma once
// The picture of a texture statement (an object's texture, a sky-box face).
#include <osg/Image>
#include <osg/ref_ptr>
#include <string>

namespace zx {

// Whether `name` ends in ".BMP" or ".JPG", in any letter case.
bool hasPictureExtension(const std::string& name);
// Loads `name`: ".BMP" or ".JPG" in any letter case (else error 128, whose
// detail is the name), from the program's resources first, then from disk,
// decoded by Qt (else error 99). Returns 0 with the picture in `out`, or the
// error number with `out` untouched.
int loadTexturePicture(const std::string& name, osg::ref_ptr<osg::Image>& out);

}  // namespace zx
