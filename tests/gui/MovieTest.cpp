// A MOVIE plays its clip over and over: a tiny uncompressed AVI made here
// wraps to its start instead of ending.
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GuiHarness.h"

namespace zx::test {
namespace {

// Writes in little-endian byte order, as RIFF files store their numbers.
void put16(std::string& out, uint32_t v) { out.push_back(char(v & 0xFF)), out.push_back(char(v >> 8 & 0xFF)); }
void put32(std::string& out, uint32_t v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }
// A RIFF chunk is its four-byte id, the 32-bit body size, then the body, padded to an even length:
// a 5-byte body gives 4 + 4 + 5 + 1 = 14 bytes.
std::string chunk(const char* id, const std::string& body)
{
    std::string c(id, 4);
    put32(c, uint32_t(body.size()));
    return c + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}
// A LIST chunk's body begins with its own four-byte type, counted in the size.
std::string list(const char* type, const std::string& body) { return chunk("LIST", std::string(type, 4) + body); }

// `frames` frames of 16 x 16 pixels, 24-bit, at 10 frames a second, each a
// shade of grey lighter than the one before.
std::string tinyAvi(int frames)
{
    // Each frame is 16 * 16 * 3 = 768 bytes.
    constexpr uint32_t side = 16, fps = 10, frameBytes = side * side * 3;
    std::string avih;
    // The main header starts with 1000000 / 10 = 100000 microseconds a frame and 768 * 10 = 7680
    // bytes a second.
    for (uint32_t v : {1000000 / fps, frameBytes * fps, 0u, 0x10u, uint32_t(frames), 0u, 1u, frameBytes, side, side,
                       0u, 0u, 0u, 0u})
        put32(avih, v);
    // The stream header's scale 1 and rate 10 give 10 frames a second, with a length of `frames`.
    std::string strh = "vidsDIB ";
    for (uint32_t v : {0u, 0u, 0u, 1u, fps, 0u, uint32_t(frames), frameBytes, 0xFFFFFFFFu, 0u}) put32(strh, v);
    put16(strh, 0), put16(strh, 0), put16(strh, side), put16(strh, side);
    std::string strf;
    // The bitmap header: its own size of 40, a 16 x 16 image, one plane, 24 bits a pixel, then the
    // 768-byte image size.
    put32(strf, 40), put32(strf, side), put32(strf, side), put16(strf, 1), put16(strf, 24);
    for (uint32_t v : {0u, frameBytes, 0u, 0u, 0u, 0u}) put32(strf, v);
    const std::string hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    std::string movi, index;
    for (int f = 0; f < frames; ++f) {
        put32(index, 0x62643030);  // "00db"
        put32(index, 0x10);        // a key frame
        // Offsets count from the "movi" type word, so the first frame lies at 4.
        put32(index, uint32_t(4 + movi.size()));
        put32(index, frameBytes);
        // Frame f is filled with the byte 40 + 40 * f, so five frames run from 40 to 200.
        movi += chunk("00db", std::string(frameBytes, char(40 + 40 * f)));
    }
    return chunk("RIFF", "AVI " + hdrl + list("movi", movi) + chunk("idx1", index));
}

TEST(Movie, AClipWrapsToItsStartAndGoesOn)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        QFile clip(dir.filePath("clip.avi"));
        ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
        const std::string bytes = tinyAvi(5);  // half a second
        clip.write(bytes.data(), qint64(bytes.size()));
    }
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
        // A position below the previous one means playback went back to the start.
        if (position < last) ++wraps;
        last = position;
    });
    // Three times the clip's length.
    for (int i = 0; i < 150 && wraps < 2; ++i) r.settle(10);
    r.settle(200);
    EXPECT_GE(wraps, 1);
    // The player loops, so it never reports the end of the clip.
    EXPECT_FALSE(ended);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(player->error(), QMediaPlayer::NoError) << player->errorString().toStdString();
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace zx::test
