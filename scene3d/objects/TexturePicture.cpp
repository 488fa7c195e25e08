/*
 * Checks that a texture picture's name ends in .BMP or .JPG in any letter case, then loads it. The
 * bytes come from loadResourceOrFile under the name as given, or else under fileInAnyCase(name).
 * QImage decodes them with the format that the ending names, and the result becomes an engine
 * image that carries the name.
 */
#include "scene3d/objects/TexturePicture.h"

#include <QImage>

#include "host/Text.h"
#include "io/ResourceStore.h"
#include "scene3d/EngineImage.h"
#include "scene3d/ModelFiles.h"
#include "values/ErrorNumbers.h"

namespace zx {

bool hasPictureExtension(const std::string& name)
{
    const std::string upper = toUpperAscii(name);
    return endsWith(upper, ".BMP") || endsWith(upper, ".JPG");
}

int loadTexturePicture(const std::string& name, osg::ref_ptr<osg::Image>& out)
{
    const std::string upper = toUpperAscii(name);
    if (!hasPictureExtension(name)) return errors::NotCorrectFileFormat;
    const bool bmp = endsWith(upper, ".BMP");
    std::string bytes;
    QImage picture;
    // A failed lookup under both names, or a failed decode, gives CannotLoadFile, and `out` is not
    // assigned in either case.
    if ((!loadResourceOrFile(name, bytes) && !loadResourceOrFile(fileInAnyCase(name), bytes)) ||
        !picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                              bmp ? "BMP" : "JPG"))
        return errors::CannotLoadFile;
    out = engineImage(picture);
    out->setFileName(name);
    return 0;
}

}  // namespace zx
