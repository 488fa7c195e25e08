/*
 * Builds a find-and-replace dialog over one QsciScintilla text and carries out its searches
 * through the editor's findFirst, findNext and replace calls. The constructor wires the Find next,
 * Replace and Replace all buttons to the three public methods, and showFor hides the replacing
 * widgets when the dialog only finds. replaceOne relies on the current selection: it replaces at
 * once only when the selection already equals the find text, and otherwise searches first.
 * replaceAll groups all its edits into one undo step.
 */
#include "editor/FindDialog.h"

#include <Qsci/qsciscintilla.h>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx::editor {

FindDialog::FindDialog(QsciScintilla* text, QWidget* parent) : QDialog(parent), text_(text)
{
    setWindowTitle(tr("Find and replace"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    find_ = new QLineEdit(this);
    form->addRow(tr("Find:"), find_);
    replace_ = new QLineEdit(this);
    replaceLabel_ = new QLabel(tr("Replace with:"), this);
    form->addRow(replaceLabel_, replace_);
    layout->addLayout(form);
    matchCase_ = new QCheckBox(tr("Match case"), this);
    wholeWords_ = new QCheckBox(tr("Whole words"), this);
    layout->addWidget(matchCase_);
    layout->addWidget(wholeWords_);

    auto* box = new QDialogButtonBox(this);
    auto* next = box->addButton(tr("Find next"), QDialogButtonBox::ActionRole);
    auto* one = box->addButton(tr("Replace"), QDialogButtonBox::ActionRole);
    auto* all = box->addButton(tr("Replace all"), QDialogButtonBox::ActionRole);
    box->addButton(QDialogButtonBox::Close);
    // Find next is the default button, so Enter in either line edit searches.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(one, &QPushButton::clicked, this, &FindDialog::replaceOne);
    connect(all, &QPushButton::clicked, this, &FindDialog::replaceAll);
    // The Close button hides the dialog, so its texts and check boxes are still there for the next
    // showFor.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::hide);
    layout->addWidget(box);
    // Kept so that showFor can hide them when the dialog only finds.
    replaceButton_ = one;
    replaceAllButton_ = all;
}

void FindDialog::showFor(bool replacing)
{
    // The replacing parts hide when the dialog only finds.
    for (QWidget* w : {replaceLabel_, static_cast<QWidget*>(replace_), replaceButton_, replaceAllButton_})
        w->setVisible(replacing);
    setWindowTitle(replacing ? tr("Find and replace") : tr("Find"));
    // Only a selection within one line becomes the find text; a selection that holds a line break
    // leaves the earlier find text in place.
    if (text_->hasSelectedText() && !text_->selectedText().contains('\n')) find_->setText(text_->selectedText());
    show();
    raise();
    activateWindow();
    find_->setFocus();
    find_->selectAll();
}

void FindDialog::setFindText(const QString& text) { find_->setText(text); }
void FindDialog::setReplaceText(const QString& text) { replace_->setText(text); }

bool FindDialog::findNext()
{
    if (find_->text().isEmpty()) return false;
    // The arguments are: not a regular expression, case as checked, whole words as checked, and
    // wrapping round. The match found is selected.
    return text_->findFirst(find_->text(), false, matchCase_->isChecked(), wholeWords_->isChecked(), true);
}

bool FindDialog::selectionMatches() const
{
    if (!text_->hasSelectedText()) return false;
    // Whole words is not checked here, only case. With Match case off, a selected "goto" matches a
    // find text of "GOTO".
    const Qt::CaseSensitivity cs = matchCase_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return text_->selectedText().compare(find_->text(), cs) == 0;
}

bool FindDialog::replaceOne()
{
    if (!selectionMatches() && !findNext()) return false;
    text_->replace(replace_->text());
    // Moves the selection to the following occurrence; its result is ignored, so replaceOne
    // returns true even when none is left.
    findNext();
    return true;
}

int FindDialog::replaceAll()
{
    if (find_->text().isEmpty()) return 0;
    int count = 0;
    text_->beginUndoAction();
    // From the top, without wrapping, so that each occurrence is replaced once.
    if (text_->findFirst(find_->text(), false, matchCase_->isChecked(), wholeWords_->isChecked(), false, true, 0, 0)) {
        do {
            text_->replace(replace_->text());
            ++count;
        } while (text_->findNext());
    }
    // Called even when nothing was found, so that each beginUndoAction is closed; one undo then
    // reverts every replacement.
    text_->endUndoAction();
    return count;
}

}  // namespace zx::editor
