/*
 * Dialog that collects an output path and a list of resource files, then makes a stand-alone
 * executable by running the runtime program with --bundle as a child process. make() checks the
 * inputs, builds the arguments and disables the Make button while process_ runs. The outcome,
 * whether a failed check, the process failing to start or the process finishing, always passes
 * through showResult. showResult re-enables Make, shows the text and emits finished. Resources are
 * kept as paths relative to the program's folder, and the process runs in that folder so those
 * names resolve.
 */
#include "editor/BundleDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx::editor {

BundleDialog::BundleDialog(const QString& runtimeProgram, const QString& programFile, QWidget* parent)
    : QDialog(parent), runtimeProgram_(runtimeProgram), programFile_(programFile)
{
    setWindowTitle(tr("Make executable"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* program = new QLabel(QDir::toNativeSeparators(programFile), this);
    program->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Program:"), program);

    auto* outputRow = new QHBoxLayout;
    output_ = new QLineEdit(this);
    output_->setObjectName(QStringLiteral("output"));
    const QFileInfo info(programFile);
    // The default output is the program's path without its last suffix: "/home/p/game.bas" gives
    // "/home/p/game".
    output_->setText(info.dir().filePath(info.completeBaseName()));
    auto* browse = new QPushButton(tr("Browse..."), this);
    connect(browse, &QPushButton::clicked, this, &BundleDialog::chooseOutput);
    outputRow->addWidget(output_);
    outputRow->addWidget(browse);
    form->addRow(tr("Executable:"), outputRow);
    layout->addLayout(form);

    layout->addWidget(new QLabel(tr("Resource files carried inside (pictures, texts):"), this));
    auto* resourceRow = new QHBoxLayout;
    resources_ = new QListWidget(this);
    resources_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* buttons = new QVBoxLayout;
    auto* add = new QPushButton(tr("Add..."), this);
    auto* remove = new QPushButton(tr("Remove"), this);
    connect(add, &QPushButton::clicked, this, &BundleDialog::chooseResources);
    connect(remove, &QPushButton::clicked, this, &BundleDialog::removeResources);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    resourceRow->addWidget(resources_);
    resourceRow->addLayout(buttons);
    layout->addLayout(resourceRow);

    result_ = new QPlainTextEdit(this);
    result_->setObjectName(QStringLiteral("result"));
    result_->setReadOnly(true);
    result_->setMaximumBlockCount(200);
    // Tall enough for four text lines plus 12 pixels of frame and padding.
    result_->setFixedHeight(fontMetrics().lineSpacing() * 4 + 12);
    layout->addWidget(result_);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The AcceptRole button's clicks go to make(); accepted() is not connected, so the dialog
    // stays open to show the result.
    makeButton_ = box->addButton(tr("Make"), QDialogButtonBox::AcceptRole);
    makeButton_->setDefault(true);
    connect(makeButton_, &QPushButton::clicked, this, &BundleDialog::make);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    connect(&process_, &QProcess::finished, this, &BundleDialog::onFinished);
    // Only FailedToStart is reported here, because Qt emits no finished() for a process that never
    // started; a crash still arrives through onFinished with CrashExit.
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            showResult(false, tr("Cannot start the runtime %1: %2").arg(runtimeProgram_, process_.errorString()));
    });
    resize(560, 380);
}

void BundleDialog::setOutputPath(const QString& path) { output_->setText(path); }
QString BundleDialog::outputPath() const { return output_->text().trimmed(); }

void BundleDialog::addResource(const QString& path)
{
    // A program names its files relative to its own folder, where the editor
    // runs it; the resource keeps that name.
    const QString name = QDir::cleanPath(QFileInfo(programFile_).dir().relativeFilePath(QFileInfo(path).absoluteFilePath()));
    // The same file added twice is listed once, compared by its relative name.
    if (resources().contains(name)) return;
    resources_->addItem(name);
}

QStringList BundleDialog::resources() const
{
    QStringList list;
    for (int i = 0; i < resources_->count(); ++i) list.append(resources_->item(i)->text());
    return list;
}

QString BundleDialog::resultText() const { return result_->toPlainText(); }

void BundleDialog::chooseOutput()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Executable"), outputPath());
    if (!path.isEmpty()) setOutputPath(path);
}

void BundleDialog::chooseResources()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Resource files"), QFileInfo(programFile_).absolutePath(),
        tr("Pictures and texts (*.bmp *.jpg *.jpeg *.txt);;All files (*)"));
    for (const QString& path : paths) addResource(path);
}

// Deleting a QListWidgetItem removes it from the list, so this drops every selected entry.
void BundleDialog::removeResources() { qDeleteAll(resources_->selectedItems()); }

void BundleDialog::make()
{
    // A second Make while the runtime is still bundling is ignored.
    if (isMaking()) return;
    if (runtimeProgram_.isEmpty()) {
        showResult(false, tr("The runtime zoltravex was not found next to the editor or on the PATH."));
        return;
    }
    if (outputPath().isEmpty()) {
        showResult(false, tr("Choose where to write the executable."));
        return;
    }
    // Absolute paths are compared, so a relative output path that names the program file is also
    // refused.
    if (QFileInfo(outputPath()).absoluteFilePath() == QFileInfo(programFile_).absoluteFilePath()) {
        showResult(false, tr("The executable cannot replace the program file."));
        return;
    }
    // Example: --bundle /p/game.bas -o /p/game, followed by one "--resource name" pair for each
    // listed file.
    QStringList args{QStringLiteral("--bundle"), QFileInfo(programFile_).absoluteFilePath(), QStringLiteral("-o"),
                     QFileInfo(outputPath()).absoluteFilePath()};
    for (const QString& resource : resources()) args << QStringLiteral("--resource") << resource;
    result_->setPlainText(tr("Making %1 ...").arg(outputPath()));
    // Stays disabled until showResult, which every outcome reaches.
    makeButton_->setEnabled(false);
    // Resource names are relative to the program's folder, so the runtime must run there to find
    // them.
    process_.setWorkingDirectory(QFileInfo(programFile_).absolutePath());
    process_.start(runtimeProgram_, args);
}

void BundleDialog::onFinished(int exitCode, QProcess::ExitStatus status)
{
    // Standard error is read in the local 8-bit encoding; on success it is ignored.
    const QString errors = QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
    // Success needs both a normal exit and code 0; otherwise stderr is shown, or the exit code
    // when stderr is empty.
    if (status == QProcess::NormalExit && exitCode == 0)
        showResult(true, tr("The executable %1 was written.").arg(QDir::toNativeSeparators(outputPath())));
    else
        showResult(false, errors.isEmpty() ? tr("The executable could not be made (exit status %1).").arg(exitCode)
                                           : errors);
}

void BundleDialog::showResult(bool ok, const QString& text)
{
    makeButton_->setEnabled(true);
    result_->setPlainText(text);
    // Also emitted when one of make()'s checks fails and no process was started.
    emit finished(ok);
}

}  // namespace zx::editor
