/*
 * Turns the program's pipe-separated file filter into Qt's name-filter form and uses it to set up
 * and run a modal QFileDialog for an open or save object. qtFileFilter walks description/pattern
 * pairs, and namesPatterns decides whether a description already ends with its own pattern list.
 * setUpFileDialog applies the mode, filter and starting directory, and runFileDialog builds the
 * dialog, runs it and returns the first chosen file.
 */
#include "gui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include "gui/ObjectTable.h"

namespace zx {

namespace {

// Whether `name` ends with its patterns in parentheses, in any separator.
bool namesPatterns(const QString& name, const QStringList& patterns)
{
    // The text between the last "(" and the final ")" is split on runs of semicolons, commas or
    // spaces. It must equal `patterns` in count and order: "Text (*.txt,*.doc)" matches ["*.txt",
    // "*.doc"].
    if (!name.endsWith(QLatin1Char(')'))) return false;
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open < 0) return false;
    static const QRegularExpression separators(QStringLiteral("[;, ]+"));
    const QStringList named =
        name.mid(open + 1, name.size() - open - 2).split(separators, Qt::SkipEmptyParts);
    return named == patterns;
}

}  // namespace

QString qtFileFilter(const QString& filter)
{
    // "Text|*.txt;*.doc|All|*.*" splits into [Text, *.txt;*.doc, All, *.*]. A trailing description
    // with no pattern part fails `i + 1 < size` and is ignored.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'))) {
            const QString trimmed = p.trimmed();
            if (!trimmed.isEmpty()) patterns << trimmed;
        }
        // An empty filter gives one empty part, so nothing is appended and the result is empty.
        // setUpFileDialog then keeps Qt's default filter.
        if (patterns.isEmpty()) continue;
        const QString joined = patterns.join(QLatin1Char(' '));
        QString name = parts[i].trimmed();
        // "|*.txt" is named "*.txt". That name has no parentheses, so it becomes "*.txt (*.txt)".
        if (name.isEmpty()) name = joined;
        // "Text files (*.txt)" already names its patterns as Qt reads them.
        if (!namesPatterns(name, patterns)) name += QStringLiteral(" (") + joined + QLatin1Char(')');
        out << name;
    }
    return out.join(QStringLiteral(";;"));
}

void setUpFileDialog(QFileDialog& dialog, const GuiObject& o)
{
    const bool save = o.rec.kind == Kind::SaveDialog;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog offers files that exist; a save dialog any name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filter = qtFileFilter(o.filter);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    // An empty directory falls back to the process's current working directory.
    dialog.setDirectory(o.directory.isEmpty() ? QDir::currentPath() : o.directory);
}

QString runFileDialog(QWidget* parent, const GuiObject& o)
{
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, o);
    // exec() blocks in a nested event loop. Cancelling, closing or rejecting returns an empty
    // string.
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace zx
