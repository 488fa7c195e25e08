#pragma once
// Drives the editor window as a user would, with the real runtime started
// over the real editor link on a socket name private to each test.
#include <Qsci/qsciscintilla.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "editor/EditorWindow.h"

namespace zx::editor::test {

// Waits, serving events, until `done` holds or `ms` pass.
inline bool waitFor(const std::function<bool()>& done, int ms = 15000)
{
    return QTest::qWaitFor(done, ms);
}

// Answers the next message box with `button` and keeps its text.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) : button_(button)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            timer_.stop();
            text_ = box->text();
            if (QAbstractButton* b = box->button(button_)) b->click();
            else box->reject();
        });
        timer_.start();
    }
    bool answered() const { return !timer_.isActive(); }
    QString text() const { return text_; }

private:
    QMessageBox::StandardButton button_;
    QTimer timer_;
    QString text_;
};

// A temporary folder with files in it.
struct TempFolder {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path(name);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

// An editor window whose runtime is the one just built, on a socket name of
// its own; the runtime it starts is headless, so what programs print comes
// back to the editor's message panel.
struct Editor {
    std::unique_ptr<EditorWindow> window;

    explicit Editor(const QString& runtime = QStringLiteral(ZX_BINARY))
    {
        static int count = 0;
        qputenv("ZOLTRAVEX_SOCKET_NAME",
                QStringLiteral("zx-editor-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count).toLocal8Bit());
        qputenv("ZOLTRAVEX_HEADLESS", "1");
        window = std::make_unique<EditorWindow>();
        window->runtimeLink().setRuntimeProgram(runtime);
        window->show();
    }
    ~Editor()
    {
        if (window) window->textEditor()->setModified(false);
    }
    EditorWindow* operator->() const { return window.get(); }
    QsciScintilla* text() const { return window->textEditor(); }
    int cursorLine() const
    {
        int line, index;
        text()->getCursorPosition(&line, &index);
        return line + 1;
    }
};

}  // namespace zx::editor::test
