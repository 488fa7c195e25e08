// PRINT_TARGET_IS and INPUT_SOURCE_IS, and INPUT from an edit box or a combo
// box. Where printed text goes is the Printer's job.
#include <QComboBox>
#include <QLineEdit>

#include "gui/FormWindow.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"

namespace zx {

namespace {

// Object 0, accepted as Kind::None, stands for FORM0; the number and its kind are stored in the
// shared targets, which the Printer looks up on every print.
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
    if (n != 0) rt.frontend.printPosition.moveTo(0, 0);
}

// Only an edit box, a combo box, a form or 0 can become the input source.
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

// Returns false and leaves `out` untouched when the source is 0, no longer exists, has no widget,
// or is a form; the control gets the focus before its text is read as Latin-1.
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

void connectInputSource(Runtime& rt, GuiFrontend& frontend)
{
    // Both handlers keep a reference to `rt`, which must outlive the frontend's use of them.
    // inputSourceIsControl tests only the stored kind, so it can answer true while readFromControl
    // returns false for a deleted object.
    frontend.readFromInputSource = [&rt](std::string& out) { return readFromControl(rt, out); };
    frontend.inputSourceIsControl = [&rt] {
        const Kind k = guiState(rt).targets.inputKind;
        return k == Kind::Edit || k == Kind::Combo;
    };
}

}  // namespace zx
