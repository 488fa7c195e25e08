#include "scene3d/TextNode.h"

#include <QFileInfo>
#include <osgDB/Registry>
#include <osgText/Text3D>

#include "scene3d/ModelFiles.h"

namespace zx {

namespace {

// Liberation Sans read by the engine's FreeType reader, called directly: the
// engine's own file lookup stays locked. Null when the font is missing, in
// which case 3D texts exist but show nothing.
osgText::Font* textFont()
{
    static const osg::ref_ptr<osgText::Font> font = []() -> osg::ref_ptr<osgText::Font> {
        lockDownEngine();
        static const char* const places[] = {
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        };
        osgDB::ReaderWriter* reader = osgDB::Registry::instance()->getReaderWriterForExtension("ttf");
        if (!reader) return nullptr;
        for (const char* path : places) {
            if (!QFileInfo(QString::fromLatin1(path)).isFile()) continue;
            osgDB::ReaderWriter::ReadResult r = reader->readObject(path, nullptr);
            if (auto* f = dynamic_cast<osgText::Font*>(r.getObject())) return f;
        }
        return nullptr;
    }();
    return font.get();
}

}  // namespace

osg::ref_ptr<osg::Node> makeTextNode()
{
    osg::ref_ptr<osgText::Text3D> text = new osgText::Text3D;
    if (osgText::Font* font = textFont()) text->setFont(font);
    text->setCharacterSize(1.0f);
    text->setCharacterDepth(0.1f);
    text->setAxisAlignment(osgText::TextBase::XY_PLANE);
    text->setAlignment(osgText::TextBase::LEFT_BASE_LINE);
    text->setPosition(osg::Vec3(0, 0, 0));
    // The letters have no texture coordinates: a texture left on by what was
    // drawn before would tint them.
    text->getOrCreateStateSet()->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
    return text;
}

void setTextNodeText(osg::Node& node, const std::string& latin1)
{
    auto* text = dynamic_cast<osgText::Text3D*>(&node);
    if (!text) return;
    // Latin-1 bytes are the first 256 code points.
    osgText::String s;
    s.reserve(latin1.size());
    for (unsigned char c : latin1) s.push_back(c);
    text->setText(s);
    // The engine keeps the old letters of a text made empty: it is hidden instead.
    text->setNodeMask(latin1.empty() ? 0u : ~0u);
}

}  // namespace zx
