#pragma once
// The editor's main window: the program text, its files, and running it in
// the runtime with the errors shown at their lines.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "editor/BundleDialog.h"
#include "editor/RuntimeLink.h"
#include "editor/SourceFile.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QsciScintilla;

namespace zx::editor {

class BasicLexer;
class CompletionWords;
class FindDialog;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Files. openFile and saveTo show what went wrong in a message box.
    void newFile();
    // A new, empty program that Save writes to `path`.
    void startNewFile(const QString& path);
    bool openFile(const QString& path);
    bool save();  // asks for a name when the program has none
    bool saveAs();
    bool saveTo(const QString& path);
    // Asks whether to save unsaved changes; false when the user cancels.
    bool maybeSave();

    // Running.
    void run();
    void stop();
    void makeExecutable();
    void showHelp();

    QsciScintilla* textEditor() const { return text_; }
    RuntimeLink& runtimeLink() { return link_; }
    QString currentPath() const { return path_; }
    const SourceFormat& sourceFormat() const { return format_; }
    QStringList recentFiles() const;
    // The line marked with the last error (1-based), 0 when none.
    int markedLine() const;
    QString messagesText() const;
    QString runStateText() const;
    bool isRunning() const { return running_; }
    BundleDialog* bundleDialog() const { return bundleDialog_; }
    // The language reference that F1 opens, empty when it is not installed.
    static QString referencePath();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpText();
    void setUpActions();
    void setUpPanel();
    void updateTitle();
    void setPath(const QString& path);
    void addRecentFile(const QString& path);
    void rebuildRecentMenu();
    void openChosen();
    void refreshNames();
    void onCharAdded(int ch);
    void clearErrorMarks();
    void markError(int line, const QString& message);
    void note(const QString& text);
    void setRunState(bool running, const QString& text);

    QsciScintilla* text_;
    BasicLexer* lexer_;
    CompletionWords* words_;
    FindDialog* find_ = nullptr;
    QPointer<BundleDialog> bundleDialog_;
    QPlainTextEdit* messages_;
    QLabel* runState_;
    QMenu* recentMenu_;
    QAction* runAction_;
    QAction* stopAction_;
    RuntimeLink link_;
    QTimer namesTimer_;
    QString path_;
    SourceFormat format_;
    QString caption_;
    int errorMarker_ = -1;
    bool running_ = false;
};

}  // namespace zx::editor
