/*
 * Copies a Qt picture into a new RGBA engine image, flipped so rows run bottom-up; the engine owns
 * the copied bytes and frees them with delete[].
 */
#include "scene3d/EngineImage.h"

#include <QImage>
#include <cstring>

namespace zx {

osg::ref_ptr<osg::Image> engineImage(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888).mirrored();
    osg::ref_ptr<osg::Image> image = new osg::Image;
    const size_t bytes = static_cast<size_t>(rgba.sizeInBytes());
    auto* data = new unsigned char[bytes];
    std::memcpy(data, rgba.constBits(), bytes);
    image->setImage(rgba.width(), rgba.height(), 1, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, data,
                    osg::Image::USE_NEW_DELETE);
    return image;
}

}  // namespace zx
