/*
 * Builds the Qt element of each new object. makeElement takes the window of the command target as
 * the owner, falling back to the main window, and builds the element its kind needs. Forms and
 * controls go into o.widget; menus, menu items, sounds and timers go into o.element; images go
 * into o.image; dialogs and DList get nothing. Controls come from makeControl on
 * state.placementParent() and are then moved, sized to defaultGeometry and shown. The object's
 * kind and parent are recorded last, and only when a control was actually made, so an element that
 * fails leaves the record untouched.
 */
#include "gui/ObjectFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <climits>

#include "gui/ControlStyle.h"
#include "gui/EventRouter.h"
#include "gui/FormWindow.h"
#include "gui/GridWidget.h"
#include "gui/GuiFrontend.h"
#include "gui/MainWindow.h"
#include "gui/SurfaceView.h"
#include "gui/media/MediaEngine.h"
#include "gui/sprites/SceneView.h"

namespace zx {

namespace {

// Left and top, then the width and height of the client area.
struct Geometry {
    int left, top, width, height;
};

// Default geometry of the placed kinds; width 0 for the kinds without one.
Geometry defaultGeometry(Kind k)
{
    // Every kind starts at 0,0 of its parent.
    switch (k) {
    case Kind::Scene3D: return {0, 0, 200, 200};
    case Kind::Button: return {0, 0, 75, 25};
    case Kind::Edit: return {0, 0, 121, 21};
    case Kind::Memo: return {0, 0, 185, 89};
    case Kind::Combo: return {0, 0, 145, 21};
    case Kind::Alpha: return {0, 0, 65, 17};
    case Kind::Form: return {0, 0, 320, 240};
    case Kind::List: return {0, 0, 121, 97};
    case Kind::Picture: return {0, 0, 105, 105};
    case Kind::Check: return {0, 0, 97, 17};
    case Kind::Option: return {0, 0, 113, 17};
    case Kind::Movie: return {0, 0, 100, 80};
    case Kind::TrackBar: return {0, 0, 150, 45};
    case Kind::ScrollBar: return {0, 0, 121, 17};
    case Kind::ProgressBar: return {0, 0, 150, 17};
    case Kind::Spin: return {0, 0, 121, 22};
    case Kind::Grid: return {0, 0, 320, 120};
    case Kind::Container:
    case Kind::ContainerOption: return {0, 0, 185, 105};
    case Kind::Scene2D: return {0, 0, 200, 200};
    // Menus, timers, sounds, dialogs, images and DList land here, since they have no placement.
    default: return {0, 0, 0, 0};
    }
}

// Returns the box as a QWidget so that makeControl's cases can return it directly.
QWidget* withCheckStyle(QAbstractButton* box)
{
    box->setStyle(checkControlStyle());
    return box;
}

// Returns nullptr for kinds that are not controls. makeElement then returns before recording the
// kind.
QWidget* makeControl(GuiState& state, Kind kind, QWidget* parent, GuiObject& o)
{
    switch (kind) {
    case Kind::Button: {
        // Enter clicks a focused button, as Space does.
        auto* button = new QPushButton(parent);
        button->setAutoDefault(true);
        return button;
    }
    case Kind::Edit: return new QLineEdit(parent);
    case Kind::Memo: return new QPlainTextEdit(parent);
    case Kind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Typing Enter in the editable combo adds no item, so items change only through the list
        // statements.
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case Kind::Alpha: return new QLabel(parent);
    case Kind::List: return new QListWidget(parent);
    case Kind::Picture: {
        auto* picture = new SurfaceView(parent, false);
        picture->surface().brushColor = Qt::white;
        // The drawing surface is sized to the default 105 x 105 geometry and filled white,
        // matching the brush and the background.
        picture->surface().resizeTo(QSize(105, 105), Qt::white);
        picture->setBackground(Qt::white);
        return picture;
    }
    case Kind::Check: return withCheckStyle(new QCheckBox(parent));
    case Kind::Option: return withCheckStyle(new QRadioButton(parent));
    case Kind::Movie:
        // Without the media library a movie is an empty place that never plays.
        if (const MediaEngine* media = mediaEngine()) return media->makeMovie(parent, o.element);
        return new QWidget(parent);
    case Kind::TrackBar: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        // The track bar's positions run from 0 to 10, with a tick mark under each.
        slider->setRange(0, 10);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setPageStep(2);  // a click beside the handle moves it by this much
        return slider;
    }
    case Kind::ScrollBar: return new QScrollBar(Qt::Horizontal, parent);
    case Kind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case Kind::Spin: {
        auto* spin = new QSpinBox(parent);
        // Sets the spin box's range, its lower end one above INT_MIN.
        spin->setRange(INT_MIN + 1, INT_MAX);
        return spin;
    }
    case Kind::Grid: return new GridWidget(parent);
    case Kind::Container:
    case Kind::ContainerOption: return new QGroupBox(parent);
    case Kind::Scene2D: return new SceneView(parent);
    // No other kind is a control.
    default: (void)state; return nullptr;
    }
}

}  // namespace

bool isCreatedHere(Kind kind)
{
    // Scene objects and Kind::None are not created by this subsystem.
    return kind != Kind::Scene2D && kind != Kind::Scene3D && kind != Kind::None;
}

void makeElement(GuiState& state, int n, Kind kind, GuiObject& o)
{
    const Geometry g = defaultGeometry(kind);
    // The command target's window owns the menus and sounds; when the target has no window, the
    // main window owns them.
    FormWindow* owner = state.formWindowOf(state.targets.command);
    if (!owner) owner = &state.frontend->mainWindow();
    switch (kind) {
    case Kind::Form: {
        auto* form = new FormWindow();
        // Closing a form hides it rather than deleting it, so o.widget keeps pointing at a live
        // window.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // The position is the frame's (title bar included), the size the client area's.
        form->place(QRect(g.left, g.top, g.width, g.height));
        o.widget = form;
        form->showFramed();
        break;
    }
    case Kind::MainMenu: {
        auto* bar = new QMenuBar(owner);
        o.element = bar;
        // The first main menu on a window becomes its menu bar, and any later one stays hidden.
        if (!owner->menuBar()) owner->setMenuBar(bar);
        else bar->hide();
        break;
    }
    case Kind::SubMenu:
        o.element = new QAction(owner);
        break;
    case Kind::Sound:
        // Without the media engine, o.element stays empty.
        if (const MediaEngine* media = mediaEngine()) o.element = media->makeSound(owner);
        break;
    case Kind::Timer: {
        // The timer always belongs to the main window, whatever the owner is. It starts at once
        // with a 1000 ms interval.
        auto* timer = new QTimer(&state.frontend->mainWindow());
        timer->setInterval(1000);
        timer->start();
        o.element = timer;
        break;
    }
    case Kind::OpenDialog:
    case Kind::SaveDialog:
    case Kind::DList:
        // Nothing is made for these kinds; only the kind and parent are recorded below.
        break;
    case Kind::Image:
        o.image = QImage();
        break;
    default: {
        QWidget* w = makeControl(state, kind, state.placementParent(), o);
        // The kind is left unset when no control exists for it.
        if (!w) return;
        w->move(g.left, g.top);
        w->resize(g.width, g.height);
        w->show();
        o.widget = w;
        break;
    }
    }
    o.rec.kind = kind;
    // The parent is the object that was the command target when this object was made.
    o.rec.parentObject = state.targets.command;
    (void)n;
}

}  // namespace zx
