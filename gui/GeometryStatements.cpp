// LEFT, TOP, WIDTH, HEIGHT, FULL_SPACE, SHOW, HIDE, ACTIVE, INACTIVE,
// SET_FOCUS, TO_FOREGROUND, TO_BACKGROUND and the BORDER_ statements.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "gui/FormWindow.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"
#include "gui/SurfaceView.h"

namespace zx {

namespace {

// These sets differ only at the edges: geometry refuses Timer, full space allows it, SHOW/HIDE
// allow SubMenu but not Timer, and ACTIVE allows both.
const KindSet kGeometryKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::SubMenu, Kind::Sound,
                                                                      Kind::DList, Kind::Timer});
const KindSet kFullSpaceKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::SubMenu,
                                                                       Kind::Sound, Kind::DList});
const KindSet kShowKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::Sound, Kind::DList,
                                                                  Kind::Timer});
const KindSet kActiveKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::Sound, Kind::DList});
// Only objects that can take keyboard focus; Kind::None is included along with Form.
const KindSet kFocusKinds{Kind::None, Kind::Button, Kind::Edit, Kind::Memo, Kind::Combo, Kind::Form, Kind::List,
                          Kind::Check, Kind::Option, Kind::Movie, Kind::TrackBar, Kind::ScrollBar,
                          Kind::ProgressBar, Kind::Spin, Kind::Grid, Kind::Container, Kind::Scene2D,
                          Kind::ContainerOption};
const KindSet kWindowKinds{Kind::None, Kind::Form};

// A picture's drawing surface follows the size of the control.
void fitPictureSurface(GuiObject& o)
{
    // Only a picture with a live widget is resized; its surface is refilled with its current brush
    // colour at the widget's new size.
    if (o.rec.kind != Kind::Picture || !o.widget) return;
    auto* view = static_cast<SurfaceView*>(o.widget.data());
    view->surface().resizeTo(view->size(), view->surface().brushColor);
    view->refresh();
}

enum class Edge { Left, Top, Width, Height };

// Positions beyond what a window system holds (X11 coordinates are 16-bit,
// and a control is up to 2000 pixels wide) are taken as the farthest it does.
constexpr int kFarthest = 30000;

template <Edge E>
void geometryStatement(Runtime& rt, LineInfo& line)
{
    int n, v;
    if (!objectNumberArg(rt, line, 0, n)) return;
    // Width and height must be 1 to 2000. Left and top are rounded and clamped: 40000 becomes
    // 30000, and -50000 becomes -30000.
    if (E == Edge::Width || E == Edge::Height) {
        if (!rangedArg(rt, line, 1, 1, 2000, errors::ValueNotIn1To2000, v)) return;
    } else if (!roundedArg(rt, line, 1, v)) {
        return;
    } else {
        v = std::clamp(v, -kFarthest, kFarthest);
    }
    GuiObject* o = acceptedObject(rt, n, kGeometryKinds);
    if (!o) return;
    QWidget* w = guiState(rt).widgetOf(n);
    if (!w) return;
    // Any explicit edge ends full-space mode for the object.
    o->fullSpace = false;
    // Forms build on placement() rather than pos() and size(). LEFT followed at once by TOP keeps
    // the new left edge even before the window system reports the move, since placement returns
    // the last placed rectangle for one second.
    if (auto* form = qobject_cast<FormWindow*>(w)) {
        QRect g = form->placement();
        switch (E) {
        case Edge::Left: g.moveLeft(v); break;
        case Edge::Top: g.moveTop(v); break;
        case Edge::Width: g.setWidth(v); break;
        case Edge::Height: g.setHeight(v); break;
        }
        form->place(g);
        return;
    }
    switch (E) {
    case Edge::Left: w->move(v, w->pos().y()); break;
    case Edge::Top: w->move(w->pos().x(), v); break;
    case Edge::Width: w->resize(v, w->height()); break;
    case Edge::Height: w->resize(w->width(), v); break;
    }
    fitPictureSurface(*o);
}

void fullSpace(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kFullSpaceKinds);
    if (!o) return;
    QWidget* w = guiState(rt).widgetOf(n);
    if (!w) return;
    // The screen's available area is reduced by the frame's extra size. If the frame is 10 by 30
    // pixels larger than the client, a 1920x1040 area gives a 1910x1010 client. The screen falls
    // back to the primary screen.
    if (w->isWindow()) {
        // The frame fills the screen's free area, title bar included.
        if (QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize frame = w->frameGeometry().size() - w->size();
            static_cast<FormWindow*>(w)->place(QRect(area.topLeft(), area.size() - frame));
        }
    } else if (QWidget* parent = w->parentWidget()) {
        // A control fills its parent's current rectangle, and fullSpace is marked only for
        // controls, not windows.
        o->fullSpace = true;
        w->setGeometry(parent->rect());
    }
    fitPictureSurface(*o);
}

template <bool Visible>
void showStatement(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kShowKinds);
    if (!o) return;
    // A submenu is a QAction held in `element`, not a widget, so it is shown or hidden through the
    // action.
    if (o->rec.kind == Kind::SubMenu) {
        if (auto* a = qobject_cast<QAction*>(o->element.data())) a->setVisible(Visible);
    } else if (QWidget* w = guiState(rt).widgetOf(n)) {
        w->setVisible(Visible);
    }
}

template <bool Enabled>
void activeStatement(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kActiveKinds);
    if (!o) return;
    if (o->rec.kind == Kind::SubMenu) {
        if (auto* a = qobject_cast<QAction*>(o->element.data())) a->setEnabled(Enabled);
    } else if (o->rec.kind != Kind::Timer) {
        if (QWidget* w = guiState(rt).widgetOf(n)) w->setEnabled(Enabled);
    }
}

void setFocus(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, kFocusKinds)) return;
    // focusWithWindow does nothing for a null widget.
    focusWithWindow(guiState(rt).widgetOf(n));
}

template <bool Front>
void windowOrder(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, kWindowKinds)) return;
    QWidget* w = guiState(rt).widgetOf(n);
    if (Front) {
        w->raise();
        w->activateWindow();
    } else {
        w->lower();
    }
}

enum class Border { Hide, Small, Normal };

template <Border B>
void borderStatement(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, kWindowKinds)) return;
    QWidget* w = guiState(rt).widgetOf(n);
    // Normal uses a plain window, Hide adds the frameless hint, and Small replaces the flags with
    // a tool window.
    Qt::WindowFlags flags = Qt::Window;
    if (B == Border::Hide) flags |= Qt::FramelessWindowHint;
    if (B == Border::Small) flags = Qt::Tool;
    // New flags hide the window: show it again as it was, where it was.
    const bool visible = w->isVisible();
    auto* form = static_cast<FormWindow*>(w);
    // The placement is read before setWindowFlags, which hides the window, so it can be restored
    // afterwards.
    const QRect at = form->placement();
    form->setWindowFlags(flags);
    form->place(at);
    // showFramed waits for the frame, so the restored position is that of the frame again.
    if (visible) form->showFramed();
}

}  // namespace

void registerGeometryStatements(StatementTable& t)
{
    t.add(Stmt::K_LEFT, geometryStatement<Edge::Left>);
    t.add(Stmt::K_TOP, geometryStatement<Edge::Top>);
    t.add(Stmt::K_WIDTH, geometryStatement<Edge::Width>);
    t.add(Stmt::K_HEIGHT, geometryStatement<Edge::Height>);
    t.add(Stmt::K_FULL_SPACE, fullSpace);
    t.add(Stmt::K_SHOW, showStatement<true>);
    t.add(Stmt::K_HIDE, showStatement<false>);
    t.add(Stmt::K_ACTIVE, activeStatement<true>);
    t.add(Stmt::K_INACTIVE, activeStatement<false>);
    t.add(Stmt::K_SET_FOCUS, setFocus);
    t.add(Stmt::K_TO_FOREGROUND, windowOrder<true>);
    t.add(Stmt::K_TO_BACKGROUND, windowOrder<false>);
    t.add(Stmt::K_BORDER_HIDE, borderStatement<Border::Hide>);
    t.add(Stmt::K_BORDER_SMALL, borderStatement<Border::Small>);
    t.add(Stmt::K_BORDER_NORMAL, borderStatement<Border::Normal>);
}

}  // namespace zx
