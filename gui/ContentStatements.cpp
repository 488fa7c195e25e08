// FILE_LOAD, FILE_ADD and FILE_SAVE on objects, and the picture filters
// BRIGHTNESS, CONTRAST and GAMMA. Files are looked up first among the
// resources carried by a stand-alone executable, then on disk.
#include <QFile>
#include <QPainter>

#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ListAccess.h"
#include "gui/ObjectArgs.h"
#include "gui/PictureFilters.h"
#include "gui/SurfaceView.h"
#include "gui/media/MediaEngine.h"
#include "gui/sprites/SceneView.h"
#include "host/ReadFile.h"
#include "host/Text.h"
#include "io/ResourceStore.h"

namespace zx {

namespace {

// Kinds FILE_LOAD accepts; FILE_ADD narrows this to lists alone.
const KindSet kLoadable = kinds::Lists | KindSet{Kind::Picture, Kind::Sound, Kind::Movie, Kind::Scene2D, Kind::Image};
// Kinds FILE_SAVE accepts: lists as text, pictures and images as bitmaps.
const KindSet kSavable = kinds::Lists | KindSet{Kind::Picture, Kind::Image};

// The lines of a text: CR LF, LF or CR end a line; a last line without an end counts.
QStringList textLines(const std::string& bytes)
{
    QStringList lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << fromLatin1(line);
            line.clear();
            // A CR followed by LF skips the LF, so the pair ends only one line. "a\r\nb\rc" gives
            // a, b, c, and "a\n\n" gives "a" then an empty line.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    // A trailing empty piece is dropped, so an empty text gives no lines.
    if (!line.empty()) lines << fromLatin1(line);
    return lines;
}

// A picture file: ".BMP" or ".JPG" only (error 140).
int loadPicture(const std::string& name, QImage& out)
{
    // The extension is compared in upper case, so ".jpg" passes and ".jpeg" fails.
    const std::string upper = toUpperAscii(name);
    const bool bmp = endsWith(upper, ".BMP"), jpg = endsWith(upper, ".JPG");
    if (!bmp && !jpg) return errors::PictureExtensionNotBmpOrJpg;
    std::string bytes;
    if (!loadResourceOrFile(name, bytes)) return errors::CannotLoadFile;
    QImage image;
    // The decoder is forced by the extension instead of being guessed from the bytes.
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                            bmp ? "BMP" : "JPG"))
        return errors::CannotLoadFile;
    out = std::move(image);
    return 0;
}

// Loads a file into an object; with Add true, the lines are appended to a list instead of
// replacing its items.
template <bool Add>
void fileLoad(Runtime& rt, LineInfo& line)
{
    int n;
    std::string name;
    if (!objectNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, name)) return;
    GuiObject* o = acceptedObject(rt, n, Add ? kinds::Lists : kLoadable);
    if (!o) return;
    const Kind kind = o->rec.kind;
    if (kinds::Lists.has(kind)) {
        std::string bytes;
        if (!loadResourceOrFile(name, bytes)) {
            rt.reportError(errors::CannotLoadFile);
            return;
        }
        const QStringList lines = textLines(bytes);
        // FILE_ADD keeps the existing items ahead of the new lines; FILE_LOAD replaces them all.
        setListItems(*o, Add ? listItems(*o) + lines : lines);
        return;
    }
    if (kind == Kind::Picture || kind == Kind::Image || kind == Kind::Scene2D) {
        QImage image;
        // Image and Scene2D accept any format Qt can detect from the data. Picture goes through
        // loadPicture and its BMP/JPG rule.
        if (kind != Kind::Picture) {
            // A bitmap of any type the name does not rule out.
            std::string bytes;
            if (!loadResourceOrFile(name, bytes) ||
                !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) {
                rt.reportError(errors::CannotLoadFile);
                return;
            }
            // Both targets get the surface's 32-bit format.
            if (kind == Kind::Image) o->image = image.convertToFormat(DrawingSurface::kFormat);
            else static_cast<SceneView*>(o->widget.data())->setPicture(image.convertToFormat(DrawingSurface::kFormat));
            return;
        }
        if (int error = loadPicture(name, image)) {
            rt.reportError(error);
            return;
        }
        auto* view = static_cast<SurfaceView*>(o->widget.data());
        view->surface().setImage(image);
        view->refresh();
        return;
    }
    if (kind == Kind::Sound || kind == Kind::Movie) {
        // Players read the disk: sounds and clips are not taken from resources.
        if (!isUsableFileName(name) || !QFile::exists(fromLatin1(name))) {
            rt.reportError(errors::CannotLoadFile);
            return;
        }
        // The source is set only when the object has an element and a media engine exists.
        if (const MediaEngine* media = o->element ? mediaEngine() : nullptr)
            media->setSource(o->element.data(), fromLatin1(name));
    }
}

// Writes a list as Latin-1 lines, each ending in CR LF, so textLines reads it back. A picture or
// image is written as a 24-bit BMP, whatever the name's extension.
void fileSave(Runtime& rt, LineInfo& line)
{
    int n;
    std::string name;
    if (!objectNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, name)) return;
    GuiObject* o = acceptedObject(rt, n, kSavable);
    if (!o) return;
    QFile file(fromLatin1(name));
    // Every later step runs only while ok holds, so one flag gathers all failures.
    bool ok = isUsableFileName(name) && file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (ok && kinds::Lists.has(o->rec.kind)) {
        std::string bytes;
        for (const QString& item : listItems(*o)) bytes += toLatin1(item) + "\r\n";
        // A short write counts as a failure.
        ok = file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    } else if (ok) {
        const QImage& image = o->rec.kind == Kind::Image ? o->image
                                                         : static_cast<SurfaceView*>(o->widget.data())->surface().image();
        // Colours are 24-bit, and so are the files.
        ok = !image.isNull() && image.convertToFormat(QImage::Format_RGB888).save(&file, "BMP");
    }
    if (ok) ok = file.flush();
    file.close();
    // An unusable name, a failed open, a short write, an empty image and a failed flush all report
    // the same error.
    if (!ok) rt.reportError(errors::CannotSaveFile);
}

template <PictureFilter F>
void pictureFilter(Runtime& rt, LineInfo& line)
{
    int n, value;
    // The filter strength must lie in -128 to 127; otherwise rangedArg rejects it.
    if (!objectNumberArg(rt, line, 0, n) || !rangedArg(rt, line, 1, -128, 127, errors::ValueNotInMinus128To127, value)) return;
    GuiObject* o = acceptedObject(rt, n, {Kind::Picture});
    if (!o) return;
    auto* view = static_cast<SurfaceView*>(o->widget.data());
    // A working copy at the control's size, drawn back at the top left.
    QImage copy = view->surface().image().copy(QRect(QPoint(0, 0), view->size()));
    applyPictureFilter(copy, F, value);
    // The filtered copy is painted over the surface, so pixels beyond the control's size keep
    // their old values.
    QPainter p(&view->surface().image());
    p.drawImage(0, 0, copy);
    p.end();
    view->refresh();
}

}  // namespace

// Binds FILE_LOAD, FILE_ADD, FILE_SAVE and the three filters to their handlers.
void registerContentStatements(StatementTable& t)
{
    t.add(Stmt::K_FILE_LOAD, fileLoad<false>);
    t.add(Stmt::K_FILE_ADD, fileLoad<true>);
    t.add(Stmt::K_FILE_SAVE, fileSave);
    t.add(Stmt::K_BRIGHTNESS, pictureFilter<PictureFilter::Brightness>);
    t.add(Stmt::K_CONTRAST, pictureFilter<PictureFilter::Contrast>);
    t.add(Stmt::K_GAMMA, pictureFilter<PictureFilter::Gamma>);
}

}  // namespace zx
