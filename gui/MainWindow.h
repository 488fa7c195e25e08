#pragma once
// FORM0: the runtime's main window and the program's first window.
#include <QWidget>
#include <functional>

#include "gui/DrawingSurface.h"

namespace zx {

inline constexpr const char* kMainCaption = "ZOLTRAVEX V 0.9.21i4";

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    DrawingSurface& surface() { return surface_; }
    // Geometry, caption and drawing surface as at the start of a run.
    void resetForRun();
    // Draws `text` at (x, y) on the surface; returns its width in pixels.
    int drawText(const QString& text, int x, int y);

    // Called when the user closes the window.
    std::function<void()> onClose;
    // Called with every character typed into the window (Latin-1, 13 for Enter).
    std::function<void(char)> onCharacter;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    DrawingSurface surface_;
};

}  // namespace zx
