#pragma once
// "Make executable": turns the program file into a stand-alone executable by
// running the runtime's --bundle with the chosen output and resource files.
#include <QDialog>
#include <QProcess>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zx::editor {

class BundleDialog : public QDialog {
    Q_OBJECT
public:
    BundleDialog(const QString& runtimeProgram, const QString& programFile, QWidget* parent = nullptr);

    void setOutputPath(const QString& path);
    QString outputPath() const;
    // Resources are named by their path from the program's folder.
    void addResource(const QString& path);
    QStringList resources() const;
    // Starts the runtime's --bundle; `finished` tells the outcome.
    void make();
    bool isMaking() const { return process_.state() != QProcess::NotRunning; }
    // What the last attempt said: success or the runtime's error.
    QString resultText() const;

signals:
    void finished(bool ok);

private:
    void chooseOutput();
    void chooseResources();
    void removeResources();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void showResult(bool ok, const QString& text);

    QString runtimeProgram_;
    QString programFile_;
    QLineEdit* output_;
    QListWidget* resources_;
    QPlainTextEdit* result_;
    QPushButton* makeButton_;
    QProcess process_;
};

}  // namespace zx::editor
