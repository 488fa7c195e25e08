#pragma once
// A widget that shows a drawing surface: the client area of FORM0 and of every
// FORM, and the PICTURE control. What is drawn on the surface survives repaints.
#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "gui/DrawingSurface.h"

namespace zx {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    // `growWithWidget`: the surface grows when the widget grows (forms); a
    // picture's surface is sized by the program instead.
    SurfaceView(QWidget* parent, bool growWithWidget);

    // Set for runs whose windows nobody looks at (headless runs): text
    // printed on a surface is drawn when its picture is next asked for, as it
    // is on a hidden surface, and surfaces are not painted. Cleared before a
    // picture of the windows is taken.
    static void setNobodyLooks(bool on);

    DrawingSurface& surface() { return surface_; }
    // Draws `text` at (x, y) with the surface's font and colours. Returns its
    // width, which is measured only when `measure` is set or the text is drawn.
    int drawText(const QString& text, int x, int y, bool measure = true);
    // Whether (x, y) lies right of or below anything the surface can hold.
    bool beyondSurface(int x, int y) const;
    // Erases `text` drawn by drawText with its right end at xEnd (the print
    // position after it); returns where it began.
    double eraseTextBefore(const QString& text, double xEnd, int y);
    // Repaints after the surface changed (the whole of it, or `area`). Many
    // changes in a row are shown together, at most once per frame.
    void refresh() { changed(rect()); }
    void changed(const QRect& area);

    // Colour behind the surface where the widget is larger than it.
    void setBackground(const QColor& c);
    const QColor& background() const { return background_; }
    // A picture shows its image stretched to the widget's size.
    void setStretch(bool on);
    bool stretch() const { return stretch_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    // Clicks stay with this widget instead of reaching the window behind it.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Keys that a control on the window ignores end here: they belong to the
    // control, not to the window's key notifications or typed characters.
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void showChanges();

    DrawingSurface surface_;
    QColor background_;
    bool growWithWidget_;
    bool stretch_ = false;
    QRegion changed_;       // not repainted yet
    QTimer nextFrame_;      // shows the changes made since the last frame
    QElapsedTimer lastFrame_;
};

}  // namespace zx
