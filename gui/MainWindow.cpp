#include "gui/MainWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace zx {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QString::fromLatin1(kMainCaption));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resetForRun();
}

void MainWindow::resetForRun()
{
    setGeometry(0, 0, 600, 480);
    setWindowTitle(QString::fromLatin1(kMainCaption));
    surface_ = DrawingSurface();
    surface_.ensureSize(QSize(600, 480));
    surface_.clear();
    update();
}

int MainWindow::drawText(const QString& text, int x, int y)
{
    QFontMetrics metrics(surface_.font);
    const int width = metrics.horizontalAdvance(text);
    surface_.ensureSize(QSize(x + width + 1, y + metrics.height() + 1));
    QPainter p(&surface_.image());
    p.setFont(surface_.font);
    p.setPen(surface_.penColor);
    p.setBackground(surface_.brushColor);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.drawText(x, y + metrics.ascent(), text);
    update(QRect(x, y, width + 1, metrics.height() + 1));
    return width;
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(rect(), surface_.brushColor);
    p.drawImage(0, 0, surface_.image());
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    surface_.ensureSize(size());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (onClose) onClose();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!onCharacter) return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onCharacter('\r');
        return;
    }
    const QByteArray latin1 = event->text().toLatin1();
    for (char c : latin1)
        if (c != 0) onCharacter(c);
}

}  // namespace zx
