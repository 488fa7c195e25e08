// Media objects on the Qt front end: a MOVIE plays its clip over and over (a
// tiny uncompressed AVI wraps to its start instead of ending); PLAY_WAIT
// waits for the end of its sound while windows repaint and handlers wait,
// and closing FORM0 ends the wait.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "tests/audio/TestMedia.h"

namespace zx::test {
namespace {

// Writes `bytes` as `name` in the current directory.
void writeFile(const char* name, const std::string& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

TEST(Movie, AClipWrapsToItsStartAndGoesOn)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    writeFile("clip.avi", tinyAvi(5));  // half a second
    GuiRun r;
    r.run("MOVIE 1\nFILE_LOAD 1,\"clip.avi\"\nPLAY 1\nEND");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    auto* player = qobject_cast<QMediaPlayer*>(r.state().objects.find(1)->element.data());
    ASSERT_TRUE(player);
    bool ended = false;
    int wraps = 0;
    qint64 last = 0;
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, [&](QMediaPlayer::MediaStatus s) {
        ended = ended || s == QMediaPlayer::EndOfMedia;
    });
    QObject::connect(player, &QMediaPlayer::positionChanged, [&](qint64 position) {
        if (position < last) ++wraps;
        last = position;
    });
    // Three times the clip's length.
    for (int i = 0; i < 150 && wraps < 2; ++i) r.settle(10);
    r.settle(200);
    EXPECT_GE(wraps, 1);
    EXPECT_FALSE(ended);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(player->error(), QMediaPlayer::NoError) << player->errorString().toStdString();
    QDir::setCurrent(previous);
}

TEST(PlayWait, WindowsRepaintWhileTheSoundPlaysAndHandlersRunAfterIt)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    writeFile("tone.wav", toneWav(1.0));
    GuiRun r;
    MainWindow& main = r.frontend.mainWindow();
    int paints = 0;
    std::string printedDuringWait = "<not reached>";
    QTimer::singleShot(400, &main, [&] {
        printedDuringWait = r.printed;
        main.client()->update();
    });
    struct PaintCounter : QObject {
        GuiRun& run;
        int& count;
        PaintCounter(GuiRun& r, int& c) : run(r), count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && run.rt.current && run.rt.current->stmt == Stmt::K_PLAY_WAIT) ++count;
            return false;
        }
    } counter(r, paints);
    main.client()->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    r.run("SOUND 1\nFILE_LOAD 1,\"tone.wav\"\nTIMER 2\nLABEL T\nON_TIMER 2, T\nTIMER_INTERVAL 2, 100\n"
          "PRINT \"before\"\nPLAY_WAIT 1\nPRINT \"after\"\nEND\nT:\nTIMER_OFF 2\nPRINT \"tick\"\nRETURN");
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_GT(paints, 0);
    // The timer ticked during the sound; its handler waited for the run.
    EXPECT_EQ(printedDuringWait, "before\n");
    r.settle(50);
    EXPECT_EQ(r.printed, "before\nafter\ntick\n");
    main.client()->removeEventFilter(&counter);
    QDir::setCurrent(previous);
}

TEST(PlayWait, ClosingForm0EndsTheWait)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    writeFile("tone.wav", toneWav(5.0));
    GuiRun r;
    bool closed = false;
    r.frontend.mainWindow().onClose = [&] { closed = true; };
    QTimer::singleShot(500, &r.frontend.mainWindow(), [&] { r.frontend.mainWindow().close(); });
    QElapsedTimer clock;
    clock.start();
    r.run("LABEL C\nON_CLOSE 0, C\nSOUND 1\nFILE_LOAD 1,\"tone.wav\"\nPLAY_WAIT 1\nPRINT \"after\"\nEND\n"
          "C:\nPRINT \"closing\"\nRETURN");
    EXPECT_LT(clock.elapsed(), 4000);
    for (int i = 0; i < 100 && !closed; ++i) r.settle(10);
    EXPECT_TRUE(closed);
    // The run ended in the wait; the close handler ran, then the window closed.
    EXPECT_EQ(r.printed, "closing\n");
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace zx::test
