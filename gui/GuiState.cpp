/*
 * Holds the per-runtime object subsystem: the object table, the targets and the key state. attach
 * wires the printer, the event router and an application-wide key filter to the Qt front end.
 * Lookups map object numbers to widgets, with 0 standing for FORM0's window. Deletion walks
 * children by their parentObject, unbinds their Qt objects from the table and schedules them for
 * deletion. It then clears the record but keeps its four mouse-button flags. resetForRun clears
 * everything before a run, and closeForm0 either closes at once or asks the scheduler to run
 * FORM0's close handler.
 */
#include "gui/GuiState.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "gui/EventRouter.h"
#include "gui/FormWindow.h"
#include "gui/GuiFrontend.h"
#include "gui/MainWindow.h"
#include "gui/SurfaceView.h"

namespace zx {

GuiState::GuiState(Runtime& runtime) : rt(runtime), router_(std::make_unique<EventRouter>(*this)) {}

GuiState::~GuiState() = default;

void GuiState::attach(GuiFrontend& fe)
{
    frontend = &fe;
    fe.printer().attach(*this);
    router_->watchForm0();
    keyTracker_ = std::make_unique<KeyTracker>(*this);
    // Installed on the application, the filter sees key events for every window, whichever has
    // focus.
    qApp->installEventFilter(keyTracker_.get());
}

// ---- objects --------------------------------------------------------------------

QWidget* GuiState::widgetOf(int n)
{
    // 0 is never looked up in the table; before attach there is no window and the result is null.
    if (n == 0) return frontend ? &frontend->mainWindow() : nullptr;
    GuiObject* o = objects.find(n);
    return o ? o->widget.data() : nullptr;
}

FormWindow* GuiState::formWindowOf(int n)
{
    if (n == 0) return frontend ? &frontend->mainWindow() : nullptr;
    GuiObject* o = objects.find(n);
    // Only a record of kind Form is cast to a window; any other kind gives null.
    return o && o->rec.kind == Kind::Form ? static_cast<FormWindow*>(o->widget.data()) : nullptr;
}

SurfaceView* GuiState::surfaceOf(int n)
{
    // FORM0 and forms give their client surface; otherwise only a PICTURE's own widget qualifies.
    if (FormWindow* f = formWindowOf(n)) return f->client();
    GuiObject* o = objects.find(n);
    return o && o->rec.kind == Kind::Picture ? static_cast<SurfaceView*>(o->widget.data()) : nullptr;
}

QWidget* GuiState::placementParent()
{
    // Falls back to FORM0 when the command target is not a form, for example a control or a
    // deleted form.
    FormWindow* f = formWindowOf(targets.command);
    if (!f) f = formWindowOf(0);
    return f ? f->client() : nullptr;
}

std::vector<int> GuiState::deletionSet(int n)
{
    // For a form 5 holding container 7 that holds button 9, the result is {5, 7, 9}. A main menu
    // adds only its direct submenus; the submenus of a SUBMENU are not listed, because
    // deleteObject only detaches them.
    std::vector<int> out{n};
    GuiObject* o = objects.find(n);
    if (!o) return out;
    const Kind kind = o->rec.kind;
    const bool holdsAll = kind == Kind::Form || kind == Kind::Container || kind == Kind::ContainerOption;
    if (!holdsAll && kind != Kind::MainMenu) return out;
    for (int child : objects.existingNumbers()) {
        GuiObject* c = objects.find(child);
        if (child == n || c->rec.parentObject != n) continue;
        if (holdsAll) {
            for (int m : deletionSet(child)) out.push_back(m);
        } else if (c->rec.kind == Kind::SubMenu) {
            out.push_back(child);
        }
    }
    return out;
}

namespace {

// Removes a menu item from the menu bar or menu that shows it.
void detachAction(QAction* action)
{
    if (!action) return;
    for (QObject* w : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(w)) widget->removeAction(action);
}

void destroyLater(QObject* o)
{
    if (!o) return;
    // Signals are cut and the element is hidden, stopped or made invisible at once, so nothing
    // fires or shows before the deferred deletion happens.
    QObject::disconnect(o, nullptr, nullptr, nullptr);
    if (auto* w = qobject_cast<QWidget*>(o)) w->hide();
    if (auto* t = qobject_cast<QTimer*>(o)) t->stop();
    if (auto* a = qobject_cast<QAction*>(o)) a->setVisible(false);
    // Later: the element may be the one whose notification is running now.
    o->deleteLater();
}

}  // namespace

void GuiState::deleteObject(int n)
{
    GuiObject* o = objects.find(n);
    // FORM0 is never deleted, and missing or already free records are ignored, so deleting the
    // same number twice does nothing the second time.
    if (!o || n == 0 || o->rec.kind == Kind::None) return;
    const Kind kind = o->rec.kind;
    if (kind == Kind::Form || kind == Kind::Container || kind == Kind::ContainerOption) {
        // Children go first, each through its own recursive call, before the parent's widget is
        // destroyed.
        for (int child : objects.existingNumbers()) {
            GuiObject* c = objects.find(child);
            if (c && child != n && c->rec.parentObject == n) deleteObject(child);
        }
    } else if (kind == Kind::MainMenu) {
        for (int child : objects.existingNumbers()) {
            GuiObject* c = objects.find(child);
            if (c && c->rec.kind == Kind::SubMenu && c->rec.parentObject == n) {
                // The submenu's action is taken off the menu bar before its record is deleted.
                detachAction(static_cast<QAction*>(c->element.data()));
                deleteObject(child);
            }
        }
    } else if (kind == Kind::SubMenu) {
        for (int child : objects.existingNumbers()) {
            GuiObject* c = objects.find(child);
            if (c && c->rec.kind == Kind::SubMenu && c->rec.parentObject == n) {
                detachAction(static_cast<QAction*>(c->element.data()));
                // Submenus of a deleted SUBMENU stay in the table, detached and with no parent.
                c->rec.parentObject = -1;
            }
        }
    }
    o = objects.find(n);  // the map may have changed while children went
    if (!o) return;
    if (o->widget) {
        // The client, every descendant and the widget itself are unbound, so the table no longer
        // maps any of them to an object.
        if (auto* form = qobject_cast<FormWindow*>(o->widget.data())) objects.unbind(form->client());
        for (QObject* child : o->widget->findChildren<QObject*>()) objects.unbind(child);
        objects.unbind(o->widget);
    }
    objects.unbind(o->element);
    if (kind == Kind::SubMenu) detachAction(static_cast<QAction*>(o->element.data()));
    destroyLater(o->widget);
    destroyLater(o->element);
    destroyLater(o->menu);
    ObjectRecord& r = o->rec;
    // The record is reset to a fresh GuiObject except for the four mouse-button flags, which
    // survive the deletion.
    const ObjectRecord flags = r;
    *o = GuiObject();
    o->rec.rightUp = flags.rightUp, o->rec.rightDown = flags.rightDown;
    o->rec.leftUp = flags.leftUp, o->rec.leftDown = flags.leftDown;
    // Each deleted object decrements the count once; children do so in their own calls.
    --objects.count;
}

void GuiState::deleteAllObjects()
{
    for (int n : objects.existingNumbers()) deleteObject(n);
}

void GuiState::resetForRun()
{
    deleteAllObjects();
    // After the objects are gone, the remaining records are cleared and the numbering starts again
    // from kStartHighest.
    objects.clearRecords();
    objects.count = 0;
    objects.highest = ObjectTable::kStartHighest;
    targets = Targets();
    keys = KeyValues();
    if (frontend) {
        MainWindow& main = frontend->mainWindow();
        // FORM0 loses its menu bar and the router starts watching it afresh.
        main.setMenuBar(nullptr);
        router_->watchForm0();
    }
}

// ---- events -----------------------------------------------------------------------

void GuiState::closeForm0()
{
    GuiObject* form0 = objects.find(0);
    Scheduler& scheduler = rt.scheduler();
    // FORM0 closes at once while a close is already in progress, when it has no record, or when
    // its close line is -1; otherwise the scheduler runs the close handler first.
    if (scheduler.closing() || !form0 || form0->rec.onCloseLine == -1) {
        frontend->closeMainWindow();
        return;
    }
    scheduler.close(form0->rec.onCloseLine);
}

}  // namespace zx
