#pragma once
// A top-level window of the program (FORM0 or a FORM): an optional menu bar
// above a client area that shows the window's drawing surface and holds its
// controls.
#include <QFont>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "gui/SurfaceView.h"

class QMenuBar;

namespace zx {

// Gives the keyboard focus to `w` and raises and activates its window, so that
// what the user types next goes to `w`.
void focusWithWindow(QWidget* w);

// Set on a widget whose hints HINT_HIDE turned off: no tooltip shows over it,
// nor over its controls that have no hint of their own.
inline constexpr const char* kHintHiddenProperty = "zxHintHidden";

// The default font of the controls on a window: the face and size their
// default sizes are made for.
QFont defaultControlFont();

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QWidget* parent = nullptr);

    // Where controls are placed and text is printed.
    SurfaceView* client() { return client_; }
    DrawingSurface& surface() { return client_->surface(); }

    // The program's caption, shown in the title bar.
    void setCaption(const QString& text);
    const QString& caption() const { return caption_; }

    QMenuBar* menuBar() const;
    void setMenuBar(QMenuBar* bar);
    // The background colour of the window and of its surface.
    void setColor(const QColor& c);

    // Shows the window and waits (briefly) until the window manager has
    // framed it. A window's position (move, pos) is that of its frame, but
    // only once the frame is known: a move made before would place the
    // client area, and a focus given before would go to the window shown last.
    void showFramed();
    // Places the frame's top left corner at `g`'s and sizes the client area to
    // `g`'s size.
    void place(const QRect& g);
    // Frame position and client size: as last placed while the window system
    // catches up with it (its reports may lag behind), then as they are.
    QRect placement() const;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void layoutChildren();

    SurfaceView* client_;
    QString caption_;
    QRect placed_;
    QElapsedTimer placedAt_;
    QPointer<QMenuBar> menuBar_;
};

}  // namespace zx
