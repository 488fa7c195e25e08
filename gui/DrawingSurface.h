#pragma once
// An image owned by a window and painted under its child widgets, so that
// what a program draws survives repaints. The colours are 24-bit; the image
// is kept in a 32-bit format, where fills and blits are fastest.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSize>

namespace zx {

class DrawingSurface {
public:
    static constexpr QImage::Format kFormat = QImage::Format_RGB32;
    // Text printed far to the right or below would otherwise ask for an image
    // of any size; nothing beyond this is ever shown.
    static constexpr int kLargestSide = 4096;

    DrawingSurface();
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Grows the image to hold at least `size` (up to the largest side),
    // keeping what is drawn. It grows in large steps, so that text printed
    // line after line down the surface does not copy the image every line.
    void ensureSize(QSize size);
    // Gives the image exactly `size`, keeping what fits and filling the rest.
    void resizeTo(QSize size, const QColor& fill);
    void clear();
    // Takes a picture as the surface's image, converted to the surface's format.
    void setImage(const QImage& picture);

    // The metrics of `font`, kept until the font changes.
    const QFontMetrics& metrics();
    // Measures of `font` from metrics(), valid after a call of it.
    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }
    int maxWidth() const { return maxWidth_; }

    QFont font;
    QColor fontColor = Qt::black;  // text drawn and printed on the surface
    QColor brushColor;  // fills, and the box behind printed text while the fill is solid
    Qt::BrushStyle brushStyle = Qt::SolidPattern;
    // The pen of the 2D drawing statements, and their current point (kept
    // unrounded to 32 bits: a point far outside still gives the right line).
    QColor penColor = Qt::black;
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    double currentX = 0, currentY = 0;

private:
    QImage image_;
    QFont metricsFont_;
    QFontMetrics metrics_;
    int lineHeight_ = -1, ascent_ = 0, maxWidth_ = 0;
};

}  // namespace zx
