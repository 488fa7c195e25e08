#include "gui/FormWindow.h"

#include <QEvent>
#include <QMenuBar>
#include <algorithm>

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
    // The bar's height changes as items are added to it.
    if (watched == menuBar_ && (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved ||
                                e->type() == QEvent::ActionChanged || e->type() == QEvent::LayoutRequest))
        layoutChildren();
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
