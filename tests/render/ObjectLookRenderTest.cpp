// What moving and dressing 3D objects draws: colours, transparency,
// textures, line colour and width, hidden and moved objects.
#include <gtest/gtest.h>

#include <QFile>

#include "RenderShot.h"

namespace zx::test {
namespace {

ProgramDir dirWithGrass()
{
    ProgramDir dir;
    QFile f(QString(ZX_ASSETS3D_DIR) + "/grass.bmp");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string bytes = f.readAll().toStdString();
    dir.write("grass.bmp", bytes);
    dir.write("Grass.Bmp", bytes);
    return dir;
}

bool isGreen(const QColor& c) { return c.green() > 80 && c.green() > c.red() + 40 && c.green() > c.blue() + 40; }

TEST(ObjectLookRender, ColoursReadAsThemselves)
{
    // A red cube facing the light is red, not pink; a line takes its colour.
    struct Case {
        const char* program;
        QRect area;
        int minPixels;
    } cases[] = {
        {"SCENE3D 1\n3D_CUBE 1, 1\n3D_COLOR 1, 255, 0, 0\n", QRect(95, 95, 10, 10), 100},
        {"SCENE3D 1\n3D_LINE 1, 0, 0, 0\n3D_LINE 1, 5, 0, 0\n3D_COLOR 1, 255, 0, 0\n3D_LINE_WIDTH 1, 6\n",
         QRect(110, 90, 80, 20), 6 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const Shot s = render(c.program);
        ASSERT_FALSE(s.image.isNull()) << s.run.err;
        EXPECT_EQ(s.run.err, "");
        EXPECT_GE(s.count(c.area, [](const QColor& p) { return p.red() > 180 && p.green() < 60 && p.blue() < 60; }),
                  c.minPixels);
    }
}

TEST(ObjectLookRender, TransparencyShowsWhatIsBehind)
{
    const std::string scene = "SCENE3D 1\nCOLOR 1, 0, 0, 255\n3D_CUBE 1, 1\n3D_COLOR 1, 255, 0, 0\n";
    const Shot opaque = render(scene);
    const Shot half = render(scene + "3D_TRANSPARENT 1, 128\n");
    const Shot gone = render(scene + "3D_TRANSPARENT 1, 255\n");
    EXPECT_LT(opaque.at(100, 100).blue(), 40);
    // Half the cube's colour and half the background's, never more than either.
    const double a = 1 - 128 / 255.0;
    const QColor o = opaque.at(100, 100), h = half.at(100, 100);
    EXPECT_NEAR(h.red(), o.red() * a, 25);
    EXPECT_NEAR(h.green(), o.green() * a, 25);
    EXPECT_NEAR(h.blue(), o.blue() * a + 255 * (1 - a), 25);
    EXPECT_EQ(gone.at(100, 100), QColor(0, 0, 255));
    // Back to opaque.
    EXPECT_EQ(render(scene + "3D_TRANSPARENT 1, 128\n3D_TRANSPARENT 1, 0\n").image, opaque.image);
}

TEST(ObjectLookRender, TexturesFromFilesAndImages)
{
    const ProgramDir dir = dirWithGrass();
    const QRect middle(60, 60, 80, 80);
    const auto green = [](const QColor& c) { return isGreen(c); };
    // A plane filling the view, textured from the file and from an IMAGE.
    Shot s = render("SCENE3D 1\n3D_PLANE 1\n3D_LOAD_TEXTURE 1, \"grass.bmp\"\n", dir);
    EXPECT_EQ(s.run.err, "");
    EXPECT_GT(s.count(middle, green), 6000);
    // The name is used as written; its extension may be in any letter case.
    s = render("SCENE3D 1\n3D_PLANE 1\n3D_LOAD_TEXTURE 1, \"Grass.Bmp\"\n", dir);
    EXPECT_EQ(s.run.err, "");
    EXPECT_GT(s.count(middle, green), 6000);
    s = render("SCENE3D 1\nIMAGE 5\nFILE_LOAD 5, \"grass.bmp\"\n3D_CUBE 1, 1\n3D_IMAGE_TEXTURE 1, 5\n", dir);
    EXPECT_EQ(s.run.err, "");
    EXPECT_GT(s.count(QRect(90, 90, 20, 20), green), 350);
    // A picture that fails to load keeps the texture shown.
    const Shot kept = render("LABEL E\nSCENE3D 1\n3D_PLANE 1\n3D_LOAD_TEXTURE 1, \"grass.bmp\"\n"
                             "ON_ERROR_GOTO E\n3D_LOAD_TEXTURE 1, \"missing.bmp\"\nE:\n", dir);
    EXPECT_GT(kept.count(middle, green), 6000);
    // A textured father does not texture its child.
    s = render("SCENE3D 1\n3D_PLANE 1\n3D_LOAD_TEXTURE 1, \"grass.bmp\"\n3D_POSITION 1, 0, 0, -5\n"
               "3D_CUBE 2, 1\n3D_CHAIN 2, 1\n3D_POSITION 2, 0, 0, 5\n", dir);
    EXPECT_EQ(s.count(QRect(95, 95, 10, 10), green), 0);
}

TEST(ObjectLookRender, HiddenMovedAndTurnedObjects)
{
    const Shot empty = render("SCENE3D 1\n");
    EXPECT_EQ(render("SCENE3D 1\n3D_CUBE 1, 1\n3D_HIDE 1\n").image, empty.image);
    EXPECT_NE(render("SCENE3D 1\n3D_CUBE 1, 1\n3D_HIDE 1\n3D_SHOW 1\n").image, empty.image);
    // Moved to the right, the cube leaves the centre white.
    const Shot moved = render("SCENE3D 1\n3D_CUBE 1, 1\n3D_POSITION 1, 1.5, 0, 0\n");
    EXPECT_TRUE(isWhite(moved.at(100, 100)));
    EXPECT_GT(moved.count(QRect(120, 80, 80, 40), [](const QColor& c) { return !isWhite(c); }), 400);
    // Turned 45 degrees, it is wider than square-on.
    const auto drawnRow = [](const Shot& s) {
        return s.count(QRect(0, 100, 200, 1), [](const QColor& c) { return !isWhite(c); });
    };
    const Shot square = render("SCENE3D 1\n3D_CUBE 1, 1\n");
    const Shot turned = render("SCENE3D 1\n3D_CUBE 1, 1\n3D_Y_ROTATE 1, 45\n");
    EXPECT_GT(drawnRow(turned), drawnRow(square) + 10);
}

}  // namespace
}  // namespace zx::test
