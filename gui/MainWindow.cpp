#include "gui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>

namespace zx {

MainWindow::MainWindow(QWidget* parent) : FormWindow(parent)
{
    setCaption(QString::fromLatin1(kMainCaption));
    setFocusPolicy(Qt::StrongFocus);
    defaultFlags_ = windowFlags();
    resetForRun();
}

void MainWindow::resetForRun()
{
    if (windowFlags() != defaultFlags_) {
        // Changing the flags hides the window; keep it as it was.
        const bool visible = isVisible();
        setWindowFlags(defaultFlags_);
        if (visible) showFramed();
    }
    // The frame at the top left of the screen, the client area 600 x 480.
    place(QRect(0, 0, 600, 480));
    setCaption(QString::fromLatin1(kMainCaption));
    setToolTip(QString());
    setProperty(kHintHiddenProperty, QVariant());
    unsetCursor();
    setEnabled(true);
    setFont(defaultControlFont());
    surface() = DrawingSurface();
    surface().ensureSize(QSize(600, 480));
    surface().clear();
    client()->setBackground(surface().brushColor);
    client()->unsetCursor();
    update();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The runtime ends the process (or hides the window) once the program has
    // finished with it (GuiState::closeForm0).
    event->ignore();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!onCharacter) return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onCharacter('\r');
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        onCharacter('\b');
        return;
    }
    const QByteArray latin1 = event->text().toLatin1();
    for (char c : latin1)
        if (c != 0) onCharacter(c);
}

}  // namespace zx
