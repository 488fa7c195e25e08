#include "gui/FormWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "gui/WindowManager.h"

namespace zx {

QFont defaultControlFont()
{
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

FormWindow::FormWindow(QWidget* parent) : QWidget(parent), client_(new SurfaceView(this, true))
{
    client_->setGeometry(rect());
    setFont(defaultControlFont());
    setCaption(QString());
}

void FormWindow::setCaption(const QString& text)
{
    caption_ = text;
    // The window system puts the executable's name in a title that is wholly
    // empty; a blank one shows as the empty caption it is.
    setWindowTitle(text.isEmpty() ? QStringLiteral(" ") : text);
}

QMenuBar* FormWindow::menuBar() const { return menuBar_.data(); }

void FormWindow::setMenuBar(QMenuBar* bar)
{
    if (menuBar_) menuBar_->removeEventFilter(this);
    menuBar_ = bar;
    if (bar) {
        bar->setParent(this);
        bar->installEventFilter(this);
        bar->show();
    }
    layoutChildren();
}

void FormWindow::setColor(const QColor& c)
{
    DrawingSurface& s = surface();
    s.brushColor = c;
    s.clear();
    client_->setBackground(c);
}

void FormWindow::showFramed()
{
    show();
    QWindow* handle = windowHandle();
    if (!handle) return;
    // A window manager puts a frame around the window; without one (the
    // offscreen platform, a bare X server) being exposed is enough.
    const bool framedByManager = !(windowFlags() & Qt::FramelessWindowHint) && windowManagerRuns();
    auto framed = [&] { return handle->isExposed() && (!framedByManager || frameGeometry() != geometry()); };
    if (framed()) return;
    // Only what the window system sends: no user input, and the runtime's
    // own notifications are queued meanwhile rather than run.
    QElapsedTimer waited;
    waited.start();
    QTimer tick;
    tick.start(10);
    while (!framed() && isVisible() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void FormWindow::place(const QRect& g)
{
    move(g.topLeft());  // a window's position is that of its frame
    resize(g.size());
    placed_ = g;
    placedAt_.start();
}

QRect FormWindow::placement() const
{
    if (placedAt_.isValid() && placedAt_.elapsed() < 1000) return placed_;
    return QRect(pos(), size());
}

void focusWithWindow(QWidget* w)
{
    if (!w) return;
    QWidget* window = w->window();
    if (window->isVisible()) {
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
    }
    w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

bool FormWindow::event(QEvent* e)
{
    // The menu bar's height settles once it is polished and shown.
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) layoutChildren();
    return QWidget::event(e);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e)
{
    // The bar's height changes as items are added to it. A bar being
    // destroyed (no longer a QMenuBar) loses its items too: it is not compared
    // with menuBar_, whose cast to QMenuBar would then be invalid.
    const bool barChange = e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved ||
                           e->type() == QEvent::ActionChanged || e->type() == QEvent::LayoutRequest;
    if (barChange && qobject_cast<QMenuBar*>(watched) && watched == menuBar_) layoutChildren();
    return QWidget::eventFilter(watched, e);
}

void FormWindow::layoutChildren()
{
    int top = 0;
    if (menuBar_ && !menuBar_->actions().isEmpty()) {
        menuBar_->ensurePolished();
        top = std::max(menuBar_->heightForWidth(width()), menuBar_->sizeHint().height());
    }
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

}  // namespace zx
