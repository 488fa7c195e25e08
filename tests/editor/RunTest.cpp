// Running programs from the editor in the real runtime over the real link.
#include <gtest/gtest.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QImage>
#include <QSignalSpy>

#include "EditorHarness.h"
#include "app/EditorLink.h"
#include "editor/BundleDialog.h"

namespace zx::editor::test {
namespace {

TEST(EditorRun, ErrorsCaptionStopAndASecondRun)
{
    TempFolder folder;
    Editor editor;
    ASSERT_TRUE(editor->openFile(folder.write("error.bas", "PRINT 1\nPRINT 2\n\nFOO BAR\nPRINT 3\n")));

    // No runtime listens on the test's socket: the editor starts one. The
    // error of line 4 marks that line, moves the cursor there and shows the text.
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->markedLine() != 0; })) << editor->messagesText().toStdString();
    EXPECT_EQ(editor->markedLine(), 4);
    EXPECT_EQ(editor.cursorLine(), 4);
    EXPECT_EQ(editor.text()->annotation(3), "(32) Illegal Instruction");
    EXPECT_TRUE(editor->messagesText().contains("Line 4: (32) Illegal Instruction")) << editor->messagesText().toStdString();
    EXPECT_FALSE(editor->isRunning());
    EXPECT_TRUE(editor->runtimeLink().ownsRuntime());

    // On the screen: the marker in the margin and the message boxed under the line.
    const QImage shot = editor->grab().toImage();
    if (const QString path = qEnvironmentVariable("ZX_EDITOR_SCREENSHOT"); !path.isEmpty()) shot.save(path);
    int marker = 0, message = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y) & 0xFFFFFF;
            marker += p == 0xD02020;
            message += p == 0xFFE8E8;
        }
    EXPECT_GT(marker, 20);
    EXPECT_GT(message, 500);

    // A structure error comes with no line: no mark, the message in the panel.
    editor.text()->setText("IF 1=1\nPRINT 2\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->messagesText().contains("More IF"); }));
    EXPECT_TRUE(editor->messagesText().contains("(6) More IF than END_IF"));
    EXPECT_EQ(editor->markedLine(), 0);

    // A good program runs; its caption shows in the run panel.
    editor.text()->setText("DIM A$\nA$ = \"My game \" + STR$(6 * 7)\nCAPTION 0, A$\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->runStateText().contains("My game"); })) << editor->runStateText().toStdString();
    EXPECT_EQ(editor->runStateText(), "Running: My game 42");
    EXPECT_EQ(editor->markedLine(), 0);

    // Run again while a run goes on: the program is not dropped, the
    // editor's runtime starts afresh.
    editor.text()->setText("REPEAT\nWAIT 10\nUNTIL 1=2\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->isRunning(); }));
    editor.text()->setText("CAPTION 0, \"restarted\"\nREPEAT\nWAIT 10\nUNTIL 1=2\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->runStateText() == "Running: restarted"; })) << editor->runStateText().toStdString();

    // Stop ends the runtime the editor started; the next run starts a fresh one.
    editor->stop();
    EXPECT_FALSE(editor->runtimeLink().ownsRuntime());
    EXPECT_FALSE(editor->isRunning());
    EXPECT_TRUE(editor->messagesText().contains("The program was stopped."));

    editor.text()->setText("PRINT \"second run\"\nA = 1/0\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->markedLine() == 2; })) << editor->messagesText().toStdString();
    EXPECT_TRUE(editor->runtimeLink().ownsRuntime());
}

// The runtime's texts are Latin-1: a French message keeps its accents.
TEST(EditorRun, FrenchMessagesKeepTheirAccents)
{
    Editor editor;
    editor.text()->setText("ERROR_FRENCH\nX = 1\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->markedLine() == 2; })) << editor->messagesText().toStdString();
    EXPECT_EQ(editor.text()->annotation(1), QString::fromUtf8("(28) Variable Non D\xC3\xA9" "clar\xC3\xA9" "e (DIM)"));
}

// TERMINATE closes the runtime: "-2/Close" ends the run state quietly, and
// the next run starts a new runtime.
TEST(EditorRun, CloseEndsTheRunAndTheNextRunStartsAgain)
{
    Editor editor;
    editor.text()->setText("PRINT \"bye\"\nTERMINATE\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->runStateText() == "Closed"; })) << editor->runStateText().toStdString();
    ASSERT_TRUE(waitFor([&] { return !editor->runtimeLink().ownsRuntime(); }));
    EXPECT_TRUE(editor->messagesText().contains("bye"));
    EXPECT_FALSE(editor->messagesText().contains("unexpectedly"));

    editor.text()->setText("CAPTION 0, \"again\"\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->runStateText() == "Running: again"; })) << editor->runStateText().toStdString();
}

// A runtime that is already listening gets the program; the editor did not
// start it, so Stop leaves it running and says so.
TEST(EditorRun, UsesARuntimeThatAlreadyListens)
{
    Editor editor;
    QProcess runtime;
    runtime.start(ZX_BINARY, {});
    ASSERT_TRUE(runtime.waitForStarted());
    ASSERT_TRUE(waitFor([&] {
        QLocalSocket probe;
        probe.connectToServer(editorSocketName());
        return probe.waitForConnected(100);
    }));
    editor.text()->setText("PRINT \"from outside\"\nFOO BAR\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->markedLine() == 2; })) << editor->messagesText().toStdString();
    EXPECT_FALSE(editor->runtimeLink().ownsRuntime());
    editor->stop();
    EXPECT_TRUE(editor->messagesText().contains("not started by the editor"));
    EXPECT_EQ(runtime.state(), QProcess::Running);
    runtime.terminate();
    runtime.waitForFinished();
    EXPECT_TRUE(runtime.readAllStandardOutput().contains("from outside"));
}

// A runtime that dies at start, one that cannot be found, and a connection
// that breaks in the middle of an answer: a message, and the editor goes on.
TEST(EditorRun, FailuresLeaveTheEditorUsable)
{
    TempFolder folder;
    const QString dying = folder.write("dying-runtime", "#!/bin/sh\necho 'cannot open display' >&2\nexit 3\n");
    QFile::setPermissions(dying, QFile::permissions(dying) | QFileDevice::ExeOwner);

    struct Case {
        const char* runtime;
        const char* message;
    } cases[] = {
        {"dying", "The runtime ended unexpectedly (exit status 3).\ncannot open display"},
        {"/nonexistent/zoltravex", "Cannot start the runtime /nonexistent/zoltravex"},
    };
    for (const Case& c : cases) {
        Editor editor(QString(c.runtime) == "dying" ? dying : QString(c.runtime));
        editor.text()->setText("PRINT 1\n");
        editor->run();
        ASSERT_TRUE(waitFor([&] { return editor->messagesText().contains(c.message); }))
            << c.runtime << ": " << editor->messagesText().toStdString();
        EXPECT_FALSE(editor->isRunning());
        EXPECT_EQ(editor->runStateText(), "Not running");
    }

    // A peer that answers half a frame and hangs up.
    Editor editor;
    QLocalServer server;
    // A runtime stopped by force leaves its socket file; an earlier test
    // process with this one's number may have left one of this name.
    QLocalServer::removeServer(editorSocketName());
    ASSERT_TRUE(server.listen(editorSocketName())) << server.errorString().toStdString();
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
            peer->readAll();
            peer->write(encodeFrame(kTextFrame, "2/(32) Illegal Instruction").left(12));
            peer->flush();
            peer->disconnectFromServer();
        });
    });
    editor.text()->setText("PRINT 1\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->messagesText().contains("broke"); })) << editor->messagesText().toStdString();
    EXPECT_FALSE(editor->isRunning());
    EXPECT_EQ(editor->markedLine(), 0);
    server.close();

    // The editor is still usable: the next run starts the real runtime.
    editor.text()->setText("CAPTION 0, \"recovered\"\n");
    editor->run();
    ASSERT_TRUE(waitFor([&] { return editor->runStateText() == "Running: recovered"; })) << editor->runStateText().toStdString();
}

// "Make executable" writes a stand-alone program that carries its resource
// and prints what the program prints.
TEST(EditorRun, MakeExecutableFromTheDialog)
{
    TempFolder folder;
    folder.write("greeting.txt", "hello from a resource\r\nsecond line\r\n");
    Editor editor;
    ASSERT_TRUE(editor->openFile(folder.write(
        "hello.bas", "LIST 1\nFILE_LOAD 1, \"greeting.txt\"\nPRINT ITEM_READ$(1, 1); \" /\"; COUNT(1)\n")));
    editor->makeExecutable();
    BundleDialog* dialog = editor->bundleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->outputPath(), folder.path("hello"));
    const QString output = folder.path("hello-app");
    dialog->setOutputPath(output);
    dialog->addResource(folder.path("greeting.txt"));
    QSignalSpy done(dialog, &BundleDialog::finished);
    dialog->make();
    ASSERT_TRUE(waitFor([&] { return done.count() == 1; }));
    EXPECT_TRUE(done.at(0).at(0).toBool()) << dialog->resultText().toStdString();
    EXPECT_TRUE(dialog->resultText().contains("was written"));

    // Run away from the resource's folder: the text comes out of the executable.
    QTemporaryDir elsewhere;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZOLTRAVEX_HEADLESS", "1");
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(elsewhere.path());
    app.start(output, {});
    ASSERT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    EXPECT_EQ(app.readAllStandardOutput(), "hello from a resource /2\n");

    // A resource that is a folder: the runtime's message shows in the dialog.
    dialog->addResource(folder.dir.path());
    dialog->make();
    ASSERT_TRUE(waitFor([&] { return done.count() == 2; }));
    EXPECT_FALSE(done.at(1).at(0).toBool());
    EXPECT_TRUE(dialog->resultText().contains("is a directory")) << dialog->resultText().toStdString();
}

}  // namespace
}  // namespace zx::editor::test
