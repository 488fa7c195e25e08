#pragma once
// Find and replace in the program text.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QsciScintilla;

namespace zx::editor {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(QsciScintilla* text, QWidget* parent = nullptr);

    // Shows the dialog for finding only, or for finding and replacing.
    void showFor(bool replacing);
    void setFindText(const QString& text);
    void setReplaceText(const QString& text);
    // Selects the next occurrence after the cursor (wrapping round); false when there is none.
    bool findNext();
    // Replaces the selected occurrence and selects the next one.
    bool replaceOne();
    // Replaces every occurrence; how many.
    int replaceAll();

private:
    bool selectionMatches() const;

    QsciScintilla* text_;
    QLineEdit* find_;
    QLineEdit* replace_;
    QWidget* replaceLabel_;
    QWidget* replaceButton_;
    QWidget* replaceAllButton_;
    QCheckBox* matchCase_;
    QCheckBox* wholeWords_;
};

}  // namespace zx::editor
