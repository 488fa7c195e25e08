#pragma once
// The SCENE2D control: a background picture and sprites drawn over it. The
// sprites are records, not widgets: the scene composites them over its
// rendered background whenever it paints, and a change only asks for a
// repaint, so that a frame is drawn once however many statements changed it.
#include <QImage>
#include <QWidget>
#include <vector>

namespace zx {

struct Sprite {
    // Exactly black pixels are transparent, every other pixel is drawn as it is.
    QImage image;  // ARGB32_Premultiplied, alpha 0 or 255
    int x = 0, y = 0;
    int width = 60, height = 60;  // the image's size once it has one
    bool shown = true;
};

class SceneView : public QWidget {
    Q_OBJECT
public:
    explicit SceneView(QWidget* parent);

    // The background picture, drawn centred (or stretched) over the colour.
    void setPicture(const QImage& picture);
    void setStretch(bool on);
    bool stretch() const { return stretch_; }

    // Sprites are drawn in the order they were placed, later ones on top.
    void place(const Sprite* sprite);
    void remove(const Sprite* sprite);
    // A placed sprite changed: the scene is composited at the next repaint.
    void spriteChanged()
    {
        if (framePending_) return;  // asked already: one frame shows every change
        framePending_ = true;
        update();
    }
    const QImage& background() const { return background_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    // Keys typed while the scene has the focus are the window's.
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void renderBackground();

    QImage picture_;
    QColor color_ = Qt::black;
    bool stretch_ = false;
    QImage background_;  // the control's size: the colour and the picture
    std::vector<const Sprite*> placed_;
    bool framePending_ = false;
};

// A picture as a sprite image: black becomes transparent, at most
// `largestSide` pixels a side.
QImage spriteImage(const QImage& picture, int largestSide);

}  // namespace zx
