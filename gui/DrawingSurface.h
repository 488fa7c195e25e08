#pragma once
// An image owned by a window and painted under its child widgets, so that
// what a program draws survives repaints. The colours are 24-bit; the image
// is kept in a 32-bit format, where fills and blits are fastest.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

#include "host/PrintPosition.h"

namespace zx {

// A text drawn on a surface with the font and colours of the moment it was
// printed.
struct SurfaceText {
    QString text;
    int x = 0, y = 0;
    bool grow = false;  // the surface grows to hold it
    QFont font;
    QColor color, background;
    Qt::BrushStyle backgroundStyle = Qt::SolidPattern;
};

class DrawingSurface {
public:
    static constexpr QImage::Format kFormat = QImage::Format_RGB32;
    static constexpr int kLargestSide = kLargestSurfaceSide;

    DrawingSurface();
    // The image with everything drawn on it so far.
    QImage& image()
    {
        if (!pending_.empty()) drawPendingTexts();
        return image_;
    }
    // The size of the image, without drawing what waits.
    QSize imageSize() const { return image_.size(); }
    // Grows the image to hold at least `size` (up to the largest side),
    // keeping what is drawn and filling the rest with `fill` (the brush
    // colour). It grows in large steps, so that text printed line after line
    // down the surface does not copy the image every line.
    void ensureSize(QSize size) { ensureSize(size, brushColor); }
    void ensureSize(QSize size, const QColor& fill);
    // Gives the image exactly `size`, keeping what fits and filling the rest.
    void resizeTo(QSize size, const QColor& fill);
    void clear();
    // Takes a picture as the surface's image, converted to the surface's format.
    void setImage(const QImage& picture);

    // The metrics of `font`, kept until the font changes.
    const QFontMetrics& metrics();
    // A text with the surface's font and colours at (x, y).
    SurfaceText textAt(const QString& text, int x, int y, bool grow) const
    {
        return {text, x, y, grow, font, fontColor, brushColor, brushStyle};
    }
    // Draws `t` now; returns its width. The metrics then are those of its font.
    int drawText(const SurfaceText& t);
    // Keeps `t` to draw when the image is next asked for: a surface nobody
    // sees then needs no font at all. Drawn in the order kept, before anything
    // else touches the image, so the picture is the one drawing at once gives.
    void drawTextLater(SurfaceText t);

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
    // The largest number of texts kept before they are drawn anyway.
    static constexpr size_t kMostPending = 4096;
    void drawPendingTexts();
    const QFontMetrics& metricsOf(const QFont& f);

    QImage image_;
    std::vector<SurfaceText> pending_;
    QFont metricsFont_;
    QFontMetrics metrics_;
    int lineHeight_ = -1, ascent_ = 0, maxWidth_ = 0;
};

}  // namespace zx
