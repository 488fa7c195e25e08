// The editor's keys on a real desktop: keys typed through the X server reach
// the text, F9 runs (the program's window takes the keyboard), the error
// brings the editor forward with the cursor on its line,
// Ctrl+F finds, Shift+F9 stops.
#include <gtest/gtest.h>

#include <QProcess>

#include "../EditorHarness.h"

namespace zx::editor::test {
namespace {

bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool focusIsIn(QWidget* widget)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

TEST(EditorKeys, TypeRunSeeTheErrorFindAndStop)
{
    Editor editor;
    editor->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == editor.window.get(); }, 10000));
    editor.text()->setFocus();
    ASSERT_TRUE(waitFor([&] { return focusIsIn(editor.text()); }, 5000));

    ASSERT_TRUE(xdotool({"type", "--delay", "20", "PRINT \"typed\""}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "FOO BAR"}));
    ASSERT_TRUE(waitFor([&] { return editor.text()->text().contains("FOO BAR"); }, 5000));
    EXPECT_TRUE(editor->isWindowModified());

    // F9 with the cursor at the end of line 2, then back to line 1: the error
    // brings the cursor to line 2.
    editor.text()->setCursorPosition(0, 0);
    ASSERT_TRUE(xdotool({"key", "F9"}));
    ASSERT_TRUE(waitFor([&] { return editor->markedLine() == 2; })) << editor->messagesText().toStdString();
    EXPECT_EQ(editor.cursorLine(), 2);
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == editor.window.get(); }, 5000));
    EXPECT_TRUE(focusIsIn(editor.text()));

    // Ctrl+F opens the find dialog with the keyboard in its field.
    ASSERT_TRUE(xdotool({"key", "ctrl+f"}));
    ASSERT_TRUE(waitFor([&] {
        QWidget* active = QApplication::activeWindow();
        return active && active != editor.window.get();
    }, 5000));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "BAR"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(waitFor([&] { return editor.text()->selectedText() == "BAR"; }, 5000));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == editor.window.get(); }, 5000));

    // A program that waits for ever; Shift+F9 ends it.
    editor.text()->setText("REPEAT\nWAIT 10\nUNTIL 1=2\n");
    ASSERT_TRUE(xdotool({"key", "F9"}));
    ASSERT_TRUE(waitFor([&] { return editor->runtimeLink().ownsRuntime() && editor->isRunning(); }));
    ASSERT_TRUE(xdotool({"key", "shift+F9"}));
    ASSERT_TRUE(waitFor([&] { return !editor->runtimeLink().ownsRuntime(); }, 8000));
    EXPECT_TRUE(editor->messagesText().contains("The program was stopped."));
}

}  // namespace
}  // namespace zx::editor::test
