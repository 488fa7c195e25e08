#include "gui/DrawingSurface.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace zx {

DrawingSurface::DrawingSurface()
    : brushColor(QApplication::palette().color(QPalette::Button))
{
    font.setFamily(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    font.setStyleHint(QFont::TypeWriter);
}

void DrawingSurface::ensureSize(QSize size)
{
    // Text printed far to the right or below would otherwise ask for an image
    // of any size; nothing beyond this is ever shown.
    constexpr int kLargestSide = 4096;
    size = size.boundedTo(QSize(kLargestSide, kLargestSide));
    if (image_.width() >= size.width() && image_.height() >= size.height()) return;
    QImage grown(size.expandedTo(image_.size()), QImage::Format_RGB888);
    grown.fill(brushColor);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

void DrawingSurface::resizeTo(QSize size, const QColor& fill)
{
    if (image_.size() == size) return;
    QImage resized(size.expandedTo(QSize(1, 1)), QImage::Format_RGB888);
    resized.fill(fill);
    if (!image_.isNull()) {
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
}

void DrawingSurface::clear()
{
    image_.fill(brushColor);
}

}  // namespace zx
