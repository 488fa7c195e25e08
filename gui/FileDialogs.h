#pragma once
// The file-open and file-save dialogs of OPEN_DIALOG and SAVE_DIALOG objects:
// the program's filter ("Text|*.txt|All|*.*") in Qt's form, and the dialog
// set up from the object's filter and starting directory.
#include <QString>

class QFileDialog;
class QWidget;

namespace zx {

struct GuiObject;

// "Text|*.txt;*.doc|All|*.*" becomes "Text (*.txt *.doc);;All (*.*)".
// Blanks around names and patterns are dropped, a pair without a pattern is
// dropped, a description without a name is named after its patterns, and a
// name that already ends with its patterns in parentheses is kept as it is.
QString qtFileFilter(const QString& filter);

// A dialog for the OPEN_DIALOG or SAVE_DIALOG `o`, not yet shown.
void setUpFileDialog(QFileDialog& dialog, const GuiObject& o);

// Shows the dialog of `o` and waits for the user: the chosen file name, or an
// empty text when the dialog is cancelled.
QString runFileDialog(QWidget* parent, const GuiObject& o);

}  // namespace zx
