#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QtEndian>
#include <cstring>

#include "host/EditorLink.h"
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

TEST(EditorLink, ProgramFrameInErrorTextOut)
{
    ProgramDir dir;
    const QString name = QStringLiteral("zoltravex-test-%1").arg(QCoreApplication::applicationPid());
    QProcess runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZOLTRAVEX_SOCKET_NAME", name);
    runtime.setProcessEnvironment(env);
    runtime.setWorkingDirectory(dir.path());
    runtime.start(ZX_BINARY, {"--headless"});
    ASSERT_TRUE(runtime.waitForStarted(10000));

    QLocalSocket socket;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        socket.connectToServer(name);
        if (socket.waitForConnected(200)) break;
        QThread::msleep(50);
    }
    ASSERT_EQ(socket.state(), QLocalSocket::ConnectedState);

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

}  // namespace
}  // namespace zx::test
