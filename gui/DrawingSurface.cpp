#include "gui/DrawingSurface.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace zx {

namespace {

QFont printFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// One side of a grown image: at least what is needed, and at least twice the
// side it had, up to the largest side.
int grownSide(int current, int needed)
{
    if (needed <= current) return current;
    return std::min(DrawingSurface::kLargestSide, std::max(needed, current * 2));
}

// A new image of `size` filled with `fill`, with `old` copied at its top left.
QImage copiedInto(const QImage& old, QSize size, const QColor& fill)
{
    QImage out(size, DrawingSurface::kFormat);
    out.fill(fill);
    if (!old.isNull()) {
        QPainter p(&out);
        p.drawImage(0, 0, old);
    }
    return out;
}

}  // namespace

DrawingSurface::DrawingSurface()
    : font(printFont()), brushColor(QApplication::palette().color(QPalette::Button)), metricsFont_(font),
      metrics_(font)
{
}

void DrawingSurface::ensureSize(QSize size)
{
    size = size.boundedTo(QSize(kLargestSide, kLargestSide));
    if (image_.width() >= size.width() && image_.height() >= size.height()) return;
    const QSize grown(grownSide(image_.width(), size.width()), grownSide(image_.height(), size.height()));
    image_ = copiedInto(image_, grown, brushColor);
}

void DrawingSurface::resizeTo(QSize size, const QColor& fill)
{
    if (image_.size() == size) return;
    image_ = copiedInto(image_, size.expandedTo(QSize(1, 1)), fill);
}

void DrawingSurface::clear()
{
    image_.fill(brushColor);
}

void DrawingSurface::setImage(const QImage& picture)
{
    image_ = picture.convertToFormat(kFormat);
}

const QFontMetrics& DrawingSurface::metrics()
{
    if (font != metricsFont_ || lineHeight_ < 0) {
        metricsFont_ = font;
        metrics_ = QFontMetrics(font);
        // Each of these asks the font engine again: printing line after line
        // reads them from here.
        lineHeight_ = metrics_.height();
        ascent_ = metrics_.ascent();
        maxWidth_ = metrics_.maxWidth();
    }
    return metrics_;
}

}  // namespace zx
