#pragma once
// A 24-bit image owned by a window and painted under its child widgets, so
// that what a program draws survives repaints.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

namespace zx {

class DrawingSurface {
public:
    DrawingSurface();
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Grows the image to hold at least `size`, keeping what is drawn.
    void ensureSize(QSize size);
    // Gives the image exactly `size`, keeping what fits and filling the rest.
    void resizeTo(QSize size, const QColor& fill);
    void clear();

    QFont font;
    QColor penColor = Qt::black;
    QColor fontColor = Qt::black;  // text drawn and printed on the surface
    QColor brushColor;  // background of text and fills

private:
    QImage image_;
};

}  // namespace zx
