#pragma once
// The 2D primitives on a drawing surface's image, drawn with the surface's pen
// and fill, without antialiasing. A rectangle (x1, y1)-(x2, y2) covers the
// columns x1 to x2 - 1 and the rows y1 to y2 - 1, corners in any order; the
// pen is centred on its outline. Coordinates are whole numbers held as
// doubles: a shape reaching far outside (even beyond 32 bits) is clipped to
// what shows rather than wrapped around. Each returns the area it changed.
#include <QRect>

#include "gui/DrawingSurface.h"

namespace zx::draw2d {

// One pixel in the pen colour, whatever the pen's width.
QRect drawPoint(DrawingSurface& s, double x, double y);
// A line with both end points.
QRect drawLine(DrawingSurface& s, double x1, double y1, double x2, double y2);
// Inside with the fill, outline with the pen.
QRect drawRectangle(DrawingSurface& s, double x1, double y1, double x2, double y2);
// The ellipse inscribed in the rectangle (x1, y1)-(x2, y2).
QRect drawEllipse(DrawingSurface& s, double x1, double y1, double x2, double y2);
// Fills the 4-connected area of exactly the colour of (x, y) with the fill.
QRect floodFill(DrawingSurface& s, double x, double y);
// Copies the rectangle (x1, y1)-(x2, y2) of `from` (corners in any order; black
// outside it), at most kLargestSide pixels a side. Empty: a null image.
QImage copyArea(const QImage& from, double x1, double y1, double x2, double y2);
// Draws `picture` with its top left corner at (x, y), pixel for pixel.
QRect pasteImage(DrawingSurface& s, const QImage& picture, double x, double y);

}  // namespace zx::draw2d
