// Drawing and sprite programs run by the real binary: the screenshots of
// the two examples, and sprite pictures and scene backgrounds taken from a
// bundle's resources.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QSet>
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

QImage exampleShot(ProgramDir& dir, const char* name)
{
    const QString example = QString(ZX_EXAMPLES_DIR) + "/" + name;
    RunResult r = dir.run(ZX_BINARY, {"--headless", "--screenshot", "shot.png", example});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return QImage(dir.file("shot.png"));
}

int colourCount(const QImage& shot, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(shot.pixel(x, y));
    return colours.size();
}

TEST(DrawingPrograms, DrawExampleShowsItsPicture)
{
    ProgramDir dir;
    const QImage shot = exampleShot(dir, "draw.bas");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(470, 70), QColor(255, 210, 0));   // the sun
    EXPECT_EQ(shot.pixelColor(140, 100), QColor(180, 40, 30));  // the flooded roof
    EXPECT_EQ(shot.pixelColor(45, 305), QColor(0, 0, 160));     // the solid pattern
    EXPECT_GT(colourCount(shot, QRect(0, 0, 560, 400)), 12);
}

TEST(DrawingPrograms, SpritesExampleShowsItsScene)
{
    ProgramDir dir;
    const QImage shot = exampleShot(dir, "sprites.bas");
    ASSERT_FALSE(shot.isNull());
    // The ship at (188, 260) in the scene at (10, 30): green at its middle.
    EXPECT_EQ(shot.pixelColor(10 + 200, 30 + 280), QColor(60, 220, 60));
    // The night sky with its stars, the rocks and the star.
    const QRect scene(10, 30, 400, 300);
    EXPECT_GT(colourCount(shot, scene), 4);
    EXPECT_EQ(shot.pixelColor(10 + 308, 30 + 68), QColor(255, 220, 0));
}

TEST(DrawingPrograms, SpritesAndBackgroundsComeFromTheBundleResources)
{
    ProgramDir dir;
    dir.write("prog.bas",
              "SCENE2D 1\nFILE_LOAD 1,\"sky.bmp\"\nSPRITE 1\nSPRITE_FILE_LOAD 1,\"ship.bmp\"\n"
              "PRINT SPRITE_WIDTH(1); \" \"; SPRITE_HEIGHT(1)\n");
    QImage ship(12, 7, QImage::Format_RGB888);
    ship.fill(QColor(0, 200, 0));
    ASSERT_TRUE(ship.save(dir.file("ship.bmp"), "BMP"));
    ASSERT_TRUE(ship.save(dir.file("sky.bmp"), "BMP"));
    RunResult made = dir.run(ZX_BINARY, {"--bundle", "prog.bas", "-o", "app", "--resource", "ship.bmp",
                                         "--resource", "sky.bmp"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    QFile::remove(dir.file("ship.bmp"));
    QFile::remove(dir.file("sky.bmp"));
    QProcessEnvironment env;
    env.insert("ZOLTRAVEX_HEADLESS", "1");
    RunResult r = dir.run(dir.file("app"), {}, {}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "12 7\n");
}

}  // namespace
}  // namespace zx::test
