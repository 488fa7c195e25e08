// PRINT_TARGET_IS and INPUT_SOURCE_IS, and where printed text goes: the
// drawing surface of a form or picture, an edit box, a memo, a combo box or
// a list. FORM0's own printing stays in GuiFrontend.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "gui/FormWindow.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ListAccess.h"
#include "gui/ObjectArgs.h"
#include "gui/SurfaceView.h"

namespace zx {

namespace {

void printTargetIs(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, {Kind::None, Kind::Scene3D, Kind::Edit, Kind::Memo, Kind::Combo,
                                          Kind::Form, Kind::List, Kind::Picture});
    if (!o) return;
    Targets& t = guiState(rt).targets;
    t.print = n;
    t.printKind = n == 0 ? Kind::None : o->rec.kind;
    // A new target starts printing at its top left; FORM0 keeps its position.
    if (n != 0) rt.frontend.setPrintPosition(0, 0);
}

void inputSourceIs(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, {Kind::None, Kind::Edit, Kind::Combo, Kind::Form});
    if (!o) return;
    Targets& t = guiState(rt).targets;
    t.input = n;
    t.inputKind = n == 0 ? Kind::None : o->rec.kind;
}

// The print target when it is not FORM0.
GuiObject* printTargetObject(GuiState& s)
{
    return s.targets.print == 0 ? nullptr : s.objects.find(s.targets.print);
}

bool printToTarget(Runtime& rt, const std::string& text, bool stayOnLine)
{
    GuiState& s = guiState(rt);
    const int n = s.targets.print;
    GuiObject* o = printTargetObject(s);
    if (!o) return false;
    switch (o->rec.kind) {
    case Kind::Form:
    case Kind::Picture:
        if (SurfaceView* view = s.surfaceOf(n)) s.frontend->printOnSurface(*view, text, stayOnLine);
        return true;
    case Kind::Edit:
        static_cast<QLineEdit*>(o->widget.data())->setText(fromLatin1(text));
        return true;
    case Kind::Memo:
    case Kind::Combo:
    case Kind::List:
        addListItem(*o, fromLatin1(text));
        return true;
    default:
        // A 3D scene prints through its own layer.
        return true;
    }
}

bool unprintFromTarget(Runtime& rt, const std::string& text)
{
    GuiState& s = guiState(rt);
    GuiObject* o = printTargetObject(s);
    if (!o) return false;
    const bool surface = o->rec.kind == Kind::Form || o->rec.kind == Kind::Picture;
    if (SurfaceView* view = surface ? s.surfaceOf(s.targets.print) : nullptr) {
        Frontend& fe = rt.frontend;
        const int y = static_cast<int>(std::lround(fe.printY()));
        fe.setPrintPosition(view->eraseTextBefore(fromLatin1(text), fe.printX(), y), fe.printY());
    }
    // Text targets got the text as an item or a whole text of its own: it stays.
    return true;
}

bool readFromControl(Runtime& rt, std::string& out)
{
    GuiState& s = guiState(rt);
    GuiObject* o = s.targets.input == 0 ? nullptr : s.objects.find(s.targets.input);
    if (!o || !o->widget) return false;
    if (o->rec.kind == Kind::Edit) {
        auto* edit = static_cast<QLineEdit*>(o->widget.data());
        focusWithWindow(edit);
        out = toLatin1(edit->text());
        return true;
    }
    if (o->rec.kind == Kind::Combo) {
        auto* combo = static_cast<QComboBox*>(o->widget.data());
        focusWithWindow(combo);
        out = toLatin1(combo->currentText());
        return true;
    }
    return false;
}

}  // namespace

void registerPrintTargetStatements(StatementTable& t)
{
    t.add(Stmt::K_PRINT_TARGET_IS, printTargetIs);
    t.add(Stmt::K_INPUT_SOURCE_IS, inputSourceIs);
}

void connectPrintTargets(Runtime& rt, GuiFrontend& frontend)
{
    frontend.printToTarget = [&rt](const std::string& text, bool stayOnLine) {
        return printToTarget(rt, text, stayOnLine);
    };
    frontend.unprintFromTarget = [&rt](const std::string& text) { return unprintFromTarget(rt, text); };
    frontend.readFromInputSource = [&rt](std::string& out) { return readFromControl(rt, out); };
    frontend.inputSourceIsControl = [&rt] {
        const Kind k = guiState(rt).targets.inputKind;
        return k == Kind::Edit || k == Kind::Combo;
    };
}

}  // namespace zx
