#include "gui/SurfaceView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace zx {

namespace {

// The time between two shown frames, in milliseconds.
constexpr int kFrameMs = 16;

bool nobodyLooks = false;

}  // namespace

SurfaceView::SurfaceView(QWidget* parent, bool growWithWidget)
    : QWidget(parent), background_(surface_.brushColor), growWithWidget_(growWithWidget)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this, &SurfaceView::showChanges);
}

void SurfaceView::setNobodyLooks(bool on) { nobodyLooks = on; }

bool SurfaceView::beyondSurface(int x, int y) const
{
    const QSize limit = growWithWidget_ ? QSize(DrawingSurface::kLargestSide, DrawingSurface::kLargestSide)
                                        : surface_.imageSize();
    return x >= limit.width() || y >= limit.height();
}

int SurfaceView::drawText(const QString& text, int x, int y, bool measure)
{
    if (text.isEmpty()) return 0;
    // Below what the widget shows, the text is not seen either until the
    // widget grows (and then repaints).
    const bool outOfSight = !stretch_ && y >= height();
    if (!measure && y >= 0 && (!isVisible() || nobodyLooks || outOfSight)) {
        // Nobody sees the text now: it is drawn when somebody asks for the
        // picture, and a run that never does loads no font.
        if (!beyondSurface(x, y) && (growWithWidget_ || !surface_.imageSize().isEmpty()))
            surface_.drawTextLater(surface_.textAt(text, x, y, growWithWidget_));
        return 0;
    }
    const QFontMetrics& metrics = surface_.metrics();
    // Below or right of anything the surface can hold: nothing to draw.
    if (beyondSurface(x, y) || y + surface_.lineHeight() <= 0) return measure ? metrics.horizontalAdvance(text) : 0;
    if (!growWithWidget_ && surface_.imageSize().isEmpty()) return metrics.horizontalAdvance(text);
    const int width = surface_.drawText(surface_.textAt(text, x, y, growWithWidget_));
    // Italic and overhanging letters may reach a little beyond the advance.
    const int margin = surface_.maxWidth();
    changed(QRect(x - margin, y, width + 2 * margin, surface_.lineHeight()));
    return width;
}

double SurfaceView::eraseTextBefore(const QString& text, double xEnd, int y)
{
    QFontMetrics metrics(surface_.font);
    const int width = metrics.horizontalAdvance(text);
    const double x = xEnd - width;
    if (surface_.image().isNull()) return x;
    // drawText painted the text's cell in the brush colour behind the glyphs.
    QPainter p(&surface_.image());
    p.fillRect(QRect(static_cast<int>(std::lround(x)), y, width, metrics.height()), surface_.brushColor);
    p.end();
    changed(QRect(static_cast<int>(std::lround(x)), y, width, metrics.height()));
    return x;
}

void SurfaceView::changed(const QRect& area)
{
    const QRect shown = stretch_ ? rect() : area & rect();
    if (shown.isEmpty()) return;
    changed_ += shown;
    if (nextFrame_.isActive()) return;
    // The first change after a quiet time shows at once; later ones wait for
    // the next frame.
    const qint64 since = lastFrame_.isValid() ? lastFrame_.elapsed() : kFrameMs;
    nextFrame_.start(static_cast<int>(std::max<qint64>(0, kFrameMs - since)));
}

void SurfaceView::showChanges()
{
    lastFrame_.start();
    update(changed_);
    changed_ = QRegion();
}

void SurfaceView::setBackground(const QColor& c)
{
    background_ = c;
    refresh();
}

void SurfaceView::setStretch(bool on)
{
    stretch_ = on;
    refresh();
}

void SurfaceView::paintEvent(QPaintEvent* event)
{
    // What a window nobody looks at would show is never seen: its text waits.
    if (nobodyLooks) return;
    QPainter p(this);
    const QImage& image = surface_.image();
    if (stretch_) {
        if (image.isNull()) p.fillRect(rect(), background_);
        else p.drawImage(rect(), image);
        return;
    }
    const QRect area = event->rect();
    const QRect fromImage = area & image.rect();
    if (!fromImage.isEmpty()) p.drawImage(fromImage.topLeft(), image, fromImage);
    for (const QRect& r : QRegion(area) - QRegion(image.rect())) p.fillRect(r, background_);
}

void SurfaceView::resizeEvent(QResizeEvent*)
{
    if (growWithWidget_) surface_.ensureSize(size());
}

void SurfaceView::mousePressEvent(QMouseEvent* e) { e->accept(); }
void SurfaceView::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void SurfaceView::keyPressEvent(QKeyEvent* e) { e->accept(); }
void SurfaceView::keyReleaseEvent(QKeyEvent* e) { e->accept(); }

}  // namespace zx
