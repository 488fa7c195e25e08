/*
 * A widget that keeps a pre-rendered background image and a list of sprite pointers it does not
 * own, and composites them on each paint. The background (the fill colour plus the picture,
 * centred or stretched) is re-rendered on every picture, stretch or size change. Placing, removing
 * or changing a sprite only schedules a repaint. spriteImage turns a picture into a sprite image
 * whose black pixels are transparent.
 */
#include "gui/sprites/SceneView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>

namespace zx {

SceneView::SceneView(QWidget* parent) : QWidget(parent)
{
    // The paint covers every pixel with the background, which always has the widget's size, so Qt
    // need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    renderBackground();
}

void SceneView::setPicture(const QImage& picture)
{
    picture_ = picture;
    renderBackground();
}

void SceneView::setStretch(bool on)
{
    stretch_ = on;
    renderBackground();
}

void SceneView::place(const Sprite* sprite)
{
    // A pointer already placed is not added twice; paintEvent dereferences every placed pointer,
    // so a sprite must be removed before it is destroyed.
    if (std::find(placed_.begin(), placed_.end(), sprite) == placed_.end()) placed_.push_back(sprite);
    update();
}

void SceneView::remove(const Sprite* sprite)
{
    placed_.erase(std::remove(placed_.begin(), placed_.end(), sprite), placed_.end());
    update();
}

void SceneView::renderBackground()
{
    // A zero-sized widget still gets a 1×1 image rather than a null one.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    background_ = QImage(size, QImage::Format_RGB32);
    background_.fill(color_);
    if (!picture_.isNull()) {
        // For a 100×80 scene and a 30×20 picture the target starts at (35, 30); a 150-wide picture
        // starts at x = −25 and is cut off on both sides.
        const QSize p = picture_.size();
        // Centred: halves rounded toward zero; black around the picture.
        const QRect target = stretch_ ? QRect(QPoint(0, 0), size)
                                      : QRect(QPoint((size.width() - p.width()) / 2, (size.height() - p.height()) / 2), p);
        QPainter painter(&background_);
        painter.drawImage(target, picture_);
    }
    update();
}

void SceneView::paintEvent(QPaintEvent*)
{
    // Cleared on each paint, so the next spriteChanged after this frame asks for another.
    framePending_ = false;
    QPainter p(this);
    p.drawImage(0, 0, background_);
    const int w = width(), h = height();
    for (const Sprite* s : placed_) {
        if (!s->shown || s->image.isNull()) continue;
        // Positions anywhere in 32 bits: only what meets the scene is drawn.
        if (int64_t(s->x) + s->image.width() <= 0 || s->x >= w || int64_t(s->y) + s->image.height() <= 0 || s->y >= h)
            continue;
        p.drawImage(QPoint(s->x, s->y), s->image);
    }
}

void SceneView::resizeEvent(QResizeEvent*)
{
    renderBackground();
}

void SceneView::keyPressEvent(QKeyEvent* e)
{
    // When the scene is itself the top-level window, forwarding would send the event back to it.
    if (window() != this) QCoreApplication::sendEvent(window(), e);
}

void SceneView::keyReleaseEvent(QKeyEvent* e)
{
    if (window() != this) QCoreApplication::sendEvent(window(), e);
}

QImage spriteImage(const QImage& picture, int largestSide)
{
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // Oversized pictures are cropped from the top left, not scaled: 300×200 with a side of 128
    // keeps the top-left 128×128.
    if (rgb.width() > largestSide || rgb.height() > largestSide)
        rgb = rgb.copy(0, 0, std::min(rgb.width(), largestSide), std::min(rgb.height(), largestSide));
    QImage out(rgb.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The alpha byte is masked off so only the colour decides; with alpha either 0 or 255,
            // premultiplied and straight values are the same.
            const QRgb c = from[x] & 0x00ffffff;
            to[x] = c == 0 ? 0 : (c | 0xff000000);
        }
    }
    return out;
}

}  // namespace zx
