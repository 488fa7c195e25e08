#include "gui/SurfaceView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace zx {

SurfaceView::SurfaceView(QWidget* parent, bool growWithWidget)
    : QWidget(parent), background_(surface_.brushColor), growWithWidget_(growWithWidget)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

int SurfaceView::drawText(const QString& text, int x, int y)
{
    QFontMetrics metrics(surface_.font);
    const int width = metrics.horizontalAdvance(text);
    if (growWithWidget_) surface_.ensureSize(QSize(x + width + 1, y + metrics.height() + 1));
    if (surface_.image().isNull()) return width;
    QPainter p(&surface_.image());
    p.setFont(surface_.font);
    p.setPen(surface_.fontColor);
    p.setBackground(surface_.brushColor);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.drawText(x, y + metrics.ascent(), text);
    update();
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
    update();
    return x;
}

void SurfaceView::setBackground(const QColor& c)
{
    background_ = c;
    update();
}

void SurfaceView::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void SurfaceView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (stretch_) p.drawImage(rect(), surface_.image());
    else p.drawImage(0, 0, surface_.image());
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
