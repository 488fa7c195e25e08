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

void DrawingSurface::ensureSize(QSize size, const QColor& fill)
{
    QImage& current = image();
    size = size.boundedTo(QSize(kLargestSide, kLargestSide));
    if (current.width() >= size.width() && current.height() >= size.height()) return;
    const QSize grown(grownSide(current.width(), size.width()), grownSide(current.height(), size.height()));
    image_ = copiedInto(current, grown, fill);
}

void DrawingSurface::resizeTo(QSize size, const QColor& fill)
{
    if (image().size() == size) return;
    image_ = copiedInto(image_, size.expandedTo(QSize(1, 1)), fill);
}

void DrawingSurface::clear()
{
    image().fill(brushColor);
}

void DrawingSurface::setImage(const QImage& picture)
{
    image() = picture.convertToFormat(kFormat);
}

int DrawingSurface::drawText(const SurfaceText& t)
{
    image();  // what waits is drawn first
    const QFontMetrics& m = metricsOf(t.font);
    const int width = m.horizontalAdvance(t.text);
    if (t.grow) ensureSize(QSize(t.x + width + 1, t.y + lineHeight_ + 1), t.background);
    if (image_.isNull()) return width;
    QPainter p(&image_);
    p.setFont(t.font);
    p.setPen(t.color);
    p.setBackground(t.background);
    // Over a patterned fill the text stands on nothing.
    p.setBackgroundMode(t.backgroundStyle == Qt::SolidPattern ? Qt::OpaqueMode : Qt::TransparentMode);
    p.drawText(t.x, t.y + ascent_, t.text);
    p.end();
    return width;
}

void DrawingSurface::drawTextLater(SurfaceText t)
{
    pending_.push_back(std::move(t));
    if (pending_.size() >= kMostPending) drawPendingTexts();
}

void DrawingSurface::drawPendingTexts()
{
    std::vector<SurfaceText> texts;
    texts.swap(pending_);
    for (const SurfaceText& t : texts) drawText(t);
}

const QFontMetrics& DrawingSurface::metrics() { return metricsOf(font); }

const QFontMetrics& DrawingSurface::metricsOf(const QFont& f)
{
    if (f != metricsFont_ || lineHeight_ < 0) {
        metricsFont_ = f;
        metrics_ = QFontMetrics(f);
        // Each of these asks the font engine again: printing line after line
        // reads them from here.
        lineHeight_ = metrics_.height();
        ascent_ = metrics_.ascent();
        maxWidth_ = metrics_.maxWidth();
    }
    return metrics_;
}

}  // namespace zx
