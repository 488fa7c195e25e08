// The creating statements of every object kind, PARENT, DELETE and
// COMMAND_TARGET_IS.
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "gui/EventRouter.h"
#include "gui/FormWindow.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"
#include "gui/ObjectFactory.h"

namespace zx {

// Creates an object of `kind` under the number read from the first argument and returns that
// number, or -1 when the argument is rejected or the number already exists.
int createObject(Runtime& rt, LineInfo& line, Kind kind)
{
    int n;
    if (!newObjectNumberArg(rt, line, 0, n)) return -1;
    GuiState& s = guiState(rt);
    // highest grows to cover n before the duplicate check, so it is raised even when creation is
    // then refused.
    if (n > s.objects.highest) s.objects.highest = n;
    // find returns FORM0 for 0, so number 0 always counts as already defined here.
    if (s.objects.find(n)) {
        rt.reportError(errors::ObjectAlreadyDefined);
        return -1;
    }
    // slot makes a free record for a new number; clearForUse resets handlers and positions but
    // keeps the four mouse-button flags.
    GuiObject& o = s.objects.slot(n);
    o.rec.clearForUse();
    makeElement(s, n, kind, o);
    // The number is set after the element is made: find treats a record as existing only when
    // rec.number equals its key.
    o.rec.number = n;
    s.router().watch(n, o);
    ++s.objects.count;
    rt.letMessagesThrough();
    return n;
}

namespace {

// One instantiation per creating keyword, so each table entry is a plain function with its kind
// fixed; the returned number is dropped.
template <Kind K>
void createStatement(Runtime& rt, LineInfo& line)
{
    createObject(rt, line, K);
}

void commandTargetIs(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    // Only FORM0 or a FORM can take the command target.
    if (!acceptedObject(rt, n, {Kind::None, Kind::Form})) return;
    guiState(rt).targets.command = n;
}

// Where a child goes inside its new parent: the client area of a form.
QWidget* containerWidget(GuiState& s, int parent)
{
    // A form's children go into its client widget, not the window itself; any other parent holds
    // them directly.
    if (FormWindow* f = s.formWindowOf(parent)) return f->client();
    return s.widgetOf(parent);
}

// Appends menu item `item` to a menu bar or to the drop-down of another item.
void linkMenuItem(GuiObject& item, GuiObject& parent)
{
    // A SUB_MENU's element is its QAction; removing it from every widget showing it first moves
    // the item instead of listing it twice.
    auto* action = static_cast<QAction*>(item.element.data());
    for (QObject* w : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(w)) widget->removeAction(action);
    if (parent.rec.kind == Kind::MainMenu) {
        static_cast<QMenuBar*>(parent.element.data())->addAction(action);
        return;
    }
    auto* parentAction = static_cast<QAction*>(parent.element.data());
    // Under another item, the parent's drop-down is made on first use, parented to the action's
    // parent when that is a widget.
    if (!parent.menu) {
        auto* menu = new QMenu(qobject_cast<QWidget*>(parentAction->parent()));
        parent.menu = menu;
        parentAction->setMenu(menu);
    }
    static_cast<QMenu*>(parent.menu.data())->addAction(action);
}

void parentStatement(Runtime& rt, LineInfo& line)
{
    GuiState& s = guiState(rt);
    int child, parent;
    if (!objectNumberArg(rt, line, 0, child)) return;
    // Kinds that can never be moved: 3D scenes, forms, main menus, dialogs and DLISTs.
    GuiObject* c = acceptedObject(rt, child,
        KindSet::all() - KindSet{Kind::Scene3D, Kind::Form, Kind::MainMenu, Kind::OpenDialog,
                                 Kind::SaveDialog, Kind::DList});
    if (!c) return;
    if (!objectNumberArg(rt, line, 1, parent)) return;
    GuiObject* p = s.objects.find(parent);
    if (!p) {
        rt.reportError(errors::ObjectDoesNotExist);
        return;
    }
    if (child == parent) {
        rt.reportError(errors::ObjectFatherOfItself);
        return;
    }
    // Kinds are chosen by number, so FORM0 is Kind::None whatever its record holds.
    const Kind ck = child == 0 ? Kind::None : c->rec.kind;
    const Kind pk = parent == 0 ? Kind::None : p->rec.kind;
    KindSet allowed;
    switch (ck) {
    case Kind::None:
    case Kind::Timer:
        // FORM0 and timers accept PARENT silently: no error and no change, not even to
        // parentObject.
        return;  // nothing happens
    case Kind::Option: allowed = {Kind::Form, Kind::Container, Kind::ContainerOption}; break;
    case Kind::SubMenu: allowed = {Kind::MainMenu, Kind::SubMenu}; break;
    case Kind::Sound: allowed = {Kind::Form}; break;
    // An IMAGE allows no parent kind, so it always ends in CannotLink.
    case Kind::Image: allowed = {}; break;
    default: allowed = {Kind::Form, Kind::Container}; break;
    }
    // Parent 0 is refused for every kind; e.g. an OPTION goes into a FORM but not into a LIST.
    if (parent == 0 || !allowed.has(pk)) {
        rt.reportError(errors::CannotLink);
        return;
    }
    // A container may not go into one of its own children.
    for (int m : s.deletionSet(child))
        if (m == parent) {
            rt.reportError(errors::CannotLink);
            return;
        }
    if (ck == Kind::SubMenu) {
        linkMenuItem(*c, *p);
    } else if (ck == Kind::Sound) {
        // A sound is reparented to the form's widget itself, not its client area, and only while
        // its element still exists.
        if (c->element) c->element->setParent(s.widgetOf(parent));
    } else if (QWidget* w = c->widget) {
        // QWidget::setParent hides the widget, so geometry and visibility are restored; the same
        // coordinates now count from the new parent.
        const QRect geometry = w->geometry();
        const bool visible = !w->isHidden();
        w->setParent(containerWidget(s, parent));
        w->setGeometry(geometry);
        w->setVisible(visible);
    }
    // Recorded for every linked kind, even one with no widget to move.
    c->rec.parentObject = parent;
}

void deleteStatement(Runtime& rt, LineInfo& line)
{
    GuiState& s = guiState(rt);
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    // Checked before existence because find(0) always succeeds.
    if (n == 0) {
        rt.reportError(errors::CannotDeleteForm0);
        return;
    }
    if (!s.objects.find(n)) {
        rt.reportError(errors::ObjectDoesNotExist);
        return;
    }
    // The object and everything deleted with it: no target may be among them.
    const std::vector<int> doomed = s.deletionSet(n);
    auto among = [&](int target) {
        return target != 0 && std::find(doomed.begin(), doomed.end(), target) != doomed.end();
    };
    const Targets& t = s.targets;
    int error = 0;
    // The first blocked target picks the error in this order; print, input and 3D scene targets
    // share one code.
    if (among(t.draw2D)) error = errors::DeletingThe2DTarget;
    else if (among(t.command)) error = errors::DeletingTheCommandTarget;
    else if (among(t.print) || among(t.input) || among(t.scene3D)) error = errors::DeletingThePrintTarget;
    if (error) {
        rt.reportError(error);
        return;
    }
    // A sprite scene goes with its sprites; new sprites wait for another target.
    const bool spriteTarget = among(t.sprite);
    s.deleteObject(n);
    if (spriteTarget) s.targets.sprite = 0;
}

}  // namespace

// Binds each keyword to its handler; FORM0, SCENE3D and SCENE2D get no creating entry here.
void registerObjectStatements(StatementTable& t)
{
    t.add(Stmt::K_BUTTON, createStatement<Kind::Button>);
    t.add(Stmt::K_EDIT, createStatement<Kind::Edit>);
    t.add(Stmt::K_MEMO, createStatement<Kind::Memo>);
    t.add(Stmt::K_COMBO, createStatement<Kind::Combo>);
    t.add(Stmt::K_ALPHA, createStatement<Kind::Alpha>);
    t.add(Stmt::K_FORM, createStatement<Kind::Form>);
    t.add(Stmt::K_LIST, createStatement<Kind::List>);
    t.add(Stmt::K_PICTURE, createStatement<Kind::Picture>);
    t.add(Stmt::K_CHECK, createStatement<Kind::Check>);
    t.add(Stmt::K_OPTION, createStatement<Kind::Option>);
    t.add(Stmt::K_MAIN_MENU, createStatement<Kind::MainMenu>);
    t.add(Stmt::K_SUB_MENU, createStatement<Kind::SubMenu>);
    t.add(Stmt::K_SOUND, createStatement<Kind::Sound>);
    t.add(Stmt::K_MOVIE, createStatement<Kind::Movie>);
    t.add(Stmt::K_TRACK_BAR, createStatement<Kind::TrackBar>);
    t.add(Stmt::K_OPEN_DIALOG, createStatement<Kind::OpenDialog>);
    t.add(Stmt::K_SAVE_DIALOG, createStatement<Kind::SaveDialog>);
    t.add(Stmt::K_SCROLL_BAR, createStatement<Kind::ScrollBar>);
    t.add(Stmt::K_PROGRESS_BAR, createStatement<Kind::ProgressBar>);
    t.add(Stmt::K_SPIN, createStatement<Kind::Spin>);
    t.add(Stmt::K_GRID, createStatement<Kind::Grid>);
    t.add(Stmt::K_CONTAINER, createStatement<Kind::Container>);
    t.add(Stmt::K_DLIST, createStatement<Kind::DList>);
    t.add(Stmt::K_TIMER, createStatement<Kind::Timer>);
    t.add(Stmt::K_CONTAINER_OPTION, createStatement<Kind::ContainerOption>);
    t.add(Stmt::K_IMAGE, createStatement<Kind::Image>);
    t.add(Stmt::K_COMMAND_TARGET_IS, commandTargetIs);
    t.add(Stmt::K_PARENT, parentStatement);
    t.add(Stmt::K_DELETE, deleteStatement);
}

}  // namespace zx
