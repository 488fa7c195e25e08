#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QtEndian>
#include <cstring>
#include <unistd.h>

#include "app/EditorLink.h"
#include "ProgramRunner.h"

namespace zx::test {
namespace {

// Reads text frames from the runtime until `count` arrived or time is up.
std::vector<std::string> readTextFrames(QLocalSocket& socket, size_t count, int timeoutMs)
{
    std::vector<std::string> texts;
    QByteArray buffer;
    QElapsedTimer clock;
    clock.start();
    while (texts.size() < count && clock.elapsed() < timeoutMs) {
        socket.waitForReadyRead(100);
        buffer += socket.readAll();
        while (buffer.size() >= 8) {
            uchar head[8];
            std::memcpy(head, buffer.constData(), sizeof head);
            const quint32 id = qFromLittleEndian<quint32>(head);
            const quint32 length = qFromLittleEndian<quint32>(head + 4);
            if (buffer.size() < qsizetype(8 + length)) break;
            EXPECT_EQ(id, kTextFrame);
            texts.push_back(buffer.mid(8, length).toStdString());
            buffer.remove(0, 8 + length);
        }
    }
    return texts;
}

// The runtime in editor-link mode in a temporary directory, and an editor
// connected to it. `changes` alters its environment ("" removes a variable).
struct LinkedRuntime {
    ProgramDir dir;
    QProcess runtime;
    QLocalSocket socket;

    void start(const QString& socketName, const QProcessEnvironment& changes)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const QString& k : changes.keys()) {
            if (changes.value(k).isEmpty()) env.remove(k);
            else env.insert(k, changes.value(k));
        }
        runtime.setProcessEnvironment(env);
        runtime.setWorkingDirectory(dir.path());
        runtime.start(ZX_BINARY, {"--headless"});
        ASSERT_TRUE(runtime.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && runtime.state() == QProcess::Running) {
            socket.connectToServer(socketName);
            if (socket.waitForConnected(200)) break;
            QThread::msleep(50);
        }
        ASSERT_EQ(socket.state(), QLocalSocket::ConnectedState) << runtime.readAllStandardError().toStdString();
    }
    // Starts the runtime on a socket name of its own, `prefix` and this process's id.
    void startNamed(const QString& prefix)
    {
        const QString name = QStringLiteral("%1-%2").arg(prefix).arg(QCoreApplication::applicationPid());
        QProcessEnvironment env;
        env.insert("ZOLTRAVEX_SOCKET_NAME", name);
        start(name, env);
    }
    void send(const QByteArray& program)
    {
        socket.write(encodeFrame(kProgramFrame, program));
        socket.flush();
    }
};

TEST(EditorLink, ProgramFrameInErrorTextOut)
{
    LinkedRuntime linked;
    linked.startNamed("zoltravex-test");
    ASSERT_FALSE(HasFatalFailure());
    QProcess& runtime = linked.runtime;
    QLocalSocket& socket = linked.socket;

    // A frame with another identifier is ignored.
    socket.write(encodeFrame(39, "PRINT \"ignored\""));
    // A program with an error on its second line.
    socket.write(encodeFrame(kProgramFrame, "PRINT \"hi\"\r\nFOO BAR\r\n"));
    socket.flush();
    std::vector<std::string> texts = readTextFrames(socket, 1, 5000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "2/(32) Illegal Instruction");

    // After that run has ended, a new program replaces it; a structure error comes with line -1.
    socket.write(encodeFrame(kProgramFrame, "IF 1=1\nPRINT 2"));
    socket.flush();
    texts = readTextFrames(socket, 1, 5000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "-1/(6) More IF than END_IF");

    // TERMINATE says goodbye and ends the process.
    socket.write(encodeFrame(kProgramFrame, "TERMINATE"));
    socket.flush();
    texts = readTextFrames(socket, 1, 5000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "-2/Close");
    EXPECT_TRUE(runtime.waitForFinished(5000));
    const std::string out = runtime.readAllStandardOutput().toStdString();
    EXPECT_EQ(out, "hi\n");
}

TEST(EditorLink, AProgramSentWhileAHandlerRunsIsIgnored)
{
    LinkedRuntime linked;
    linked.startNamed("zoltravex-busy");
    ASSERT_FALSE(HasFatalFailure());
    // The run ends at END; its timer's handler then waits 1.5 s.
    linked.send("LABEL T\nTIMER 1\nTIMER_INTERVAL 1,50\nON_TIMER 1,T\nEND\n"
                "T:\nTIMER_OFF 1\nWAIT 1500\nPRINT \"handler done\"\nRETURN\n");
    QThread::msleep(600);
    linked.send("PRINT \"second\"\n");
    QThread::msleep(2000);
    linked.send("PRINT \"third\"\nTERMINATE\n");
    const std::vector<std::string> texts = readTextFrames(linked.socket, 1, 10000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "-2/Close");
    EXPECT_TRUE(linked.runtime.waitForFinished(5000));
    EXPECT_EQ(linked.runtime.readAllStandardOutput().toStdString(), "handler done\nthird\n");
}

// Without XDG_RUNTIME_DIR (a console login, a container, CI) the runtime
// listens on its usual name in the temporary directory, even where an
// earlier version left a directory of that name; what a program wrote is on
// the disk when its run ends, and the next program finds it.
TEST(EditorLink, DefaultSocketNameWithoutRuntimeDirectory)
{
    LinkedRuntime linked;
    QTemporaryDir tmp;
    const QString socketPath = tmp.filePath(QStringLiteral("zoltravex-runtime-%1").arg(::getuid()));
    ASSERT_TRUE(QDir().mkdir(socketPath));
    QProcessEnvironment env;
    env.insert("XDG_RUNTIME_DIR", "");
    env.insert("ZOLTRAVEX_SOCKET_NAME", "");
    env.insert("TMPDIR", tmp.path());
    linked.start(socketPath, env);
    ASSERT_FALSE(HasFatalFailure());

    linked.send("FILE_OPEN_WRITE 1,\"log.txt\"\nFILE_WRITELN 1,\"hello\"\nFOO");
    std::vector<std::string> texts = readTextFrames(linked.socket, 1, 5000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "3/(32) Illegal Instruction");
    EXPECT_EQ(linked.dir.read("log.txt"), "hello\r\n");

    linked.send("DIM A$\nFILE_OPEN_READ 1,\"log.txt\"\nFILE_READLN 1,A$\nPRINT A$\nTERMINATE");
    texts = readTextFrames(linked.socket, 1, 5000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "-2/Close");
    EXPECT_TRUE(linked.runtime.waitForFinished(5000));
    EXPECT_EQ(linked.runtime.readAllStandardOutput().toStdString(), "hello\n");
    EXPECT_EQ(linked.runtime.readAllStandardError().toStdString(), "");
}

}  // namespace
}  // namespace zx::test

namespace zx::test {
namespace {

// Every run starts with no library loaded and the port off: the second of
// two runs over the link finds no library and switches the port on again.
TEST(EditorLink, ASecondRunStartsWithoutLibraryAndWithThePortOff)
{
    LinkedRuntime linked;
    const QString name = QStringLiteral("zoltravex-devices-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env;
    env.insert("ZOLTRAVEX_SOCKET_NAME", name);
    env.insert("ZOLTRAVEX_PORT_LIBRARY", ZX_FAKE_PORT);
    env.insert("FAKE_PORT_LOG", linked.dir.file("port.log"));
    linked.start(name, env);
    ASSERT_FALSE(HasFatalFailure());
    const std::string load = std::string("DLL_ON \"") + ZX_TEST_LIBRARY + "\"\n";
    linked.send(QByteArray::fromStdString(load + "PARALLEL_ON\nPARALLEL_OUT 888,1\nPRINT DLL_CALL0(\"d0\")\nEND\n"));
    QThread::msleep(800);
    linked.send(QByteArray::fromStdString("LABEL E\nON_ERROR_GOTO E\nPRINT DLL_CALL0(\"d0\")\nE:\nPRINT ERROR_NUMBER\n"
                                          "PARALLEL_ON\nPARALLEL_OUT 888,2\n" + load +
                                          "PRINT DLL_CALL0(\"d0\")\nTERMINATE\n"));
    const std::vector<std::string> texts = readTextFrames(linked.socket, 1, 10000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "-2/Close");
    EXPECT_TRUE(linked.runtime.waitForFinished(5000));
    EXPECT_EQ(linked.runtime.readAllStandardOutput().toStdString(), "7\n29\n7\n");
    EXPECT_EQ(linked.dir.read("port.log"), "load\nout 888 1\nunload\nload\nout 888 2\nunload\n");
}

}  // namespace
}  // namespace zx::test
