#include "gui/draw2d/Shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zx::draw2d {

namespace {

// Shapes within this distance of the origin go to the painter as they are;
// larger ones are clipped first (the painter's dashes and curves would cost
// time in proportion to their full size).
constexpr double kSafe = 16384;

QPen penOf(const DrawingSurface& s)
{
    return QPen(s.penColor, s.penWidth, s.penStyle, Qt::RoundCap, Qt::RoundJoin);
}

QBrush brushOf(const DrawingSurface& s) { return QBrush(s.brushColor, s.brushStyle); }

// How far outside the image a pen may stand and still touch it.
double marginOf(const DrawingSurface& s) { return s.penWidth + 2; }

bool safe(double a, double b, double c, double d)
{
    return std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)}) <= kSafe;
}

// The changed area: `r` grown by the pen, within the image.
QRect touched(const DrawingSurface& s, double left, double top, double right, double bottom)
{
    const double grow = marginOf(s);
    const QRectF area(QPointF(left - grow, top - grow), QPointF(right + grow, bottom + grow));
    const QRect image(QPoint(0, 0), s.imageSize());
    return (area & QRectF(image)).toAlignedRect() & image;
}

// Liang-Barsky: cuts the segment to the box; false when nothing is left.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double low, double highX, double highY)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - low, highX - x1, y1 - low, highY - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx, y1 = oy + t0 * dy;
    x2 = ox + t1 * dx, y2 = oy + t1 * dy;
    return true;
}

// A dot of the pen's width centred on the pixel (x, y).
void drawDot(QPainter& p, const DrawingSurface& s, double x, double y)
{
    if (s.penWidth <= 1) {
        p.fillRect(QRectF(x, y, 1, 1), s.penColor);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(s.penColor);
    const double r = s.penWidth / 2.0;
    p.drawEllipse(QPointF(x + 0.5, y + 0.5), r, r);
}

// An ellipse too large for the painter (centre and radii in pixel-centre
// coordinates): the fill row by row, the outline as polylines through the
// points where it crosses the rows and columns near the image.
void drawLargeEllipse(QPainter& p, const DrawingSurface& s, double cx, double cy, double rx, double ry)
{
    const int w = s.imageSize().width(), h = s.imageSize().height();
    // Half the chord at distance d from the centre along an axis of radius r,
    // scaled to the other radius; (r - d)(r + d) keeps the precision near the ends.
    auto halfChord = [](double d, double r, double other) {
        d = std::abs(d);
        return d > r ? -1.0 : other / r * std::sqrt((r - d) * (r + d));
    };
    const QBrush brush = brushOf(s);
    for (int y = 0; y < h; ++y) {
        const double half = halfChord(y + 0.5 - cy, ry, rx);
        if (half < 0) continue;
        const double from = std::max(0.0, std::ceil(cx - half - 0.5));
        const double to = std::min(double(w - 1), std::floor(cx + half - 0.5));
        if (from <= to) p.fillRect(QRect(int(from), y, int(to - from) + 1, 1), brush);
    }
    const double m = marginOf(s);
    std::vector<QPointF> points;
    auto keep = [&](double x, double y) {
        if (x >= -m && x <= w + m && y >= -m && y <= h + m) points.emplace_back(x, y);
    };
    for (int y = int(-m); y <= int(h + m); ++y) {
        const double half = halfChord(y + 0.5 - cy, ry, rx);
        if (half >= 0) keep(cx - half, y + 0.5), keep(cx + half, y + 0.5);
    }
    for (int x = int(-m); x <= int(w + m); ++x) {
        const double half = halfChord(x + 0.5 - cx, rx, ry);
        if (half >= 0) keep(x + 0.5, cy - half), keep(x + 0.5, cy + half);
    }
    if (points.empty()) return;
    auto angle = [&](const QPointF& q) { return std::atan2((q.y() - cy) / ry, (q.x() - cx) / rx); };
    std::sort(points.begin(), points.end(), [&](const QPointF& a, const QPointF& b) { return angle(a) < angle(b); });
    // Neighbours in angle further apart than a few pixels lie on two separate
    // visible arcs: the path is broken there.
    QPainterPath path;
    path.moveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF d = points[i] - points[i - 1];
        if (std::abs(d.x()) + std::abs(d.y()) > 4) path.moveTo(points[i]);
        else path.lineTo(points[i]);
    }
    const QPointF wrap = points.front() - points.back();
    if (points.size() > 2 && std::abs(wrap.x()) + std::abs(wrap.y()) <= 4) path.lineTo(points.front());
    p.setPen(penOf(s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The corners in order, as left, top, right, bottom.
struct Box {
    double left, top, right, bottom;
    Box(double x1, double y1, double x2, double y2)
        : left(std::min(x1, x2)), top(std::min(y1, y2)), right(std::max(x1, x2)), bottom(std::max(y1, y2)) {}
    bool empty() const { return right <= left || bottom <= top; }
};

}  // namespace

QRect drawPoint(DrawingSurface& s, double x, double y)
{
    QImage& image = s.image();
    if (!(x >= 0 && y >= 0 && x < image.width() && y < image.height())) return {};
    image.setPixel(int(x), int(y), s.penColor.rgb());
    return QRect(int(x), int(y), 1, 1);
}

QRect drawLine(DrawingSurface& s, double x1, double y1, double x2, double y2)
{
    QImage& image = s.image();
    if (image.isNull()) return {};
    QPainter p(&image);
    if (x1 == x2 && y1 == y2) {
        drawDot(p, s, x1, y1);
        return touched(s, x1, y1, x1 + 1, y1 + 1);
    }
    // A wide pen is centred on the line through the pixel centres; a thin
    // line takes the pixels its whole-number end points name (at half-pixel
    // positions the rasterizer's rounding would shift some directions).
    const double centre = s.penWidth > 1 ? 0.5 : 0;
    double ax = x1 + centre, ay = y1 + centre, bx = x2 + centre, by = y2 + centre;
    if (!safe(ax, ay, bx, by)) {
        const double m = marginOf(s);
        if (!clipSegment(ax, ay, bx, by, -m, image.width() + m, image.height() + m)) return {};
    }
    p.setPen(penOf(s));
    p.drawLine(QPointF(ax, ay), QPointF(bx, by));
    return touched(s, std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
}

QRect drawRectangle(DrawingSurface& s, double x1, double y1, double x2, double y2)
{
    QImage& image = s.image();
    Box b(x1, y1, x2, y2);
    if (image.isNull() || b.empty()) return {};
    // Edges far outside are moved to just outside, where their pen is not seen.
    const double m = marginOf(s);
    b.left = std::max(b.left, -m), b.top = std::max(b.top, -m);
    b.right = std::min(b.right, image.width() + m), b.bottom = std::min(b.bottom, image.height() + m);
    if (b.empty()) return {};
    QPainter p(&image);
    p.fillRect(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)), brushOf(s));
    p.setPen(penOf(s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(b.left + 0.5, b.top + 0.5, b.right - b.left - 1, b.bottom - b.top - 1));
    return touched(s, b.left, b.top, b.right, b.bottom);
}

QRect drawEllipse(DrawingSurface& s, double x1, double y1, double x2, double y2)
{
    QImage& image = s.image();
    const Box b(x1, y1, x2, y2);
    if (image.isNull() || b.empty()) return {};
    const double m = marginOf(s);
    if (b.right < -m || b.bottom < -m || b.left > image.width() + m || b.top > image.height() + m) return {};
    QPainter p(&image);
    if (safe(b.left, b.top, b.right, b.bottom)) {
        p.setPen(penOf(s));
        p.setBrush(brushOf(s));
        p.drawEllipse(QRectF(b.left + 0.5, b.top + 0.5, b.right - b.left - 1, b.bottom - b.top - 1));
    } else {
        drawLargeEllipse(p, s, (b.left + b.right) / 2, (b.top + b.bottom) / 2, (b.right - b.left - 1) / 2,
                         (b.bottom - b.top - 1) / 2);
    }
    return touched(s, b.left, b.top, b.right, b.bottom);
}

QRect floodFill(DrawingSurface& s, double x, double y)
{
    QImage& image = s.image();
    const int w = image.width(), h = image.height();
    if (!(x >= 0 && y >= 0 && x < w && y < h)) return {};
    // Which pixels of an 8 x 8 tile the fill pattern paints.
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::black);
    {
        QPainter p(&tile);
        p.fillRect(tile.rect(), QBrush(Qt::white, s.brushStyle));
    }
    bool paints[8][8];
    for (int ty = 0; ty < 8; ++ty)
        for (int tx = 0; tx < 8; ++tx) paints[ty][tx] = tile.pixel(tx, ty) != qRgb(0, 0, 0);

    constexpr QRgb kColorBits = 0x00ffffff;
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(image.scanLine(yy)); };
    const QRgb target = row(int(y))[int(x)] & kColorBits;
    const QRgb fill = s.brushColor.rgb();
    std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
    auto open = [&](int xx, int yy) { return !seen[size_t(yy) * w + xx] && (row(yy)[xx] & kColorBits) == target; };
    int left = w, top = h, right = -1, bottom = -1;
    std::vector<QPoint> seeds{QPoint(int(x), int(y))};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int yy = seed.y();
        if (!open(seed.x(), yy)) continue;
        int a = seed.x(), b = seed.x();
        while (a > 0 && open(a - 1, yy)) --a;
        while (b < w - 1 && open(b + 1, yy)) ++b;
        QRgb* line = row(yy);
        for (int xx = a; xx <= b; ++xx) {
            seen[size_t(yy) * w + xx] = 1;
            if (paints[yy & 7][xx & 7]) line[xx] = fill;
        }
        left = std::min(left, a), right = std::max(right, b);
        top = std::min(top, yy), bottom = std::max(bottom, yy);
        // One seed per run of open pixels above and below the span.
        for (int ny : {yy - 1, yy + 1}) {
            if (ny < 0 || ny >= h) continue;
            for (int xx = a; xx <= b; ++xx) {
                if (!open(xx, ny)) continue;
                seeds.emplace_back(xx, ny);
                while (xx <= b && open(xx, ny)) ++xx;
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage copyArea(const QImage& from, double x1, double y1, double x2, double y2)
{
    const Box b(x1, y1, x2, y2);
    if (b.empty()) return {};
    const double side = DrawingSurface::kLargestSide;
    const int width = int(std::min(b.right - b.left, side)), height = int(std::min(b.bottom - b.top, side));
    QImage out(width, height, DrawingSurface::kFormat);
    out.fill(Qt::black);
    // The part of the source inside the copied area, in source coordinates.
    const double left = std::max(b.left, 0.0), top = std::max(b.top, 0.0);
    const double right = std::min(b.left + width, double(from.width()));
    const double bottom = std::min(b.top + height, double(from.height()));
    if (left < right && top < bottom) {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(int(left - b.left), int(top - b.top)), from,
                    QRect(int(left), int(top), int(right - left), int(bottom - top)));
    }
    return out;
}

QRect pasteImage(DrawingSurface& s, const QImage& picture, double x, double y)
{
    QImage& image = s.image();
    if (picture.isNull() || image.isNull()) return {};
    if (x >= image.width() || y >= image.height() || x + picture.width() <= 0 || y + picture.height() <= 0) return {};
    const QPoint at{int(x), int(y)};
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, picture);
    return QRect(at, picture.size()) & image.rect();
}

}  // namespace zx::draw2d
