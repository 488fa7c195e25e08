// What 3D scenes draw: the real binary renders a program's scene with Mesa's
// software renderer on an X server of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "RenderShot.h"

namespace zx::test {
namespace {

TEST(SceneRender, ACubeInFrontOfTheCamera)
{
    const Shot s = render("SCENE3D 1\n3D_CUBE 1, 1\n");
    ASSERT_FALSE(s.image.isNull()) << s.run.err;
    EXPECT_EQ(s.run.err, "");
    // The front face, lit head-on, is light grey; around it the white background.
    const QColor centre = s.at(100, 100);
    EXPECT_EQ(centre.red(), centre.green());
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.red(), 245);
    for (QPoint p : {QPoint(5, 5), QPoint(195, 5), QPoint(5, 195), QPoint(195, 195), QPoint(100, 20)})
        EXPECT_TRUE(isWhite(s.at(p.x(), p.y()))) << p.x() << "," << p.y();
}

TEST(SceneRender, TheCameraAndItsPointMoveTheView)
{
    // Aimed to the right of the cube, the camera shows it on the left.
    Shot s = render("SCENE3D 1\n3D_CUBE 1, 1\nPOINT_POSITION 1.5, 0, 0\n");
    EXPECT_TRUE(isWhite(s.at(100, 100)));
    EXPECT_GT(s.count(QRect(0, 80, 80, 40), [](const QColor& c) { return !isWhite(c); }), 400);
    // Raised above it, the camera looks down on its top, which is shown lower.
    s = render("SCENE3D 1\n3D_CUBE 1, 1\nCAM_POSITION 0, 5, 5\n");
    EXPECT_FALSE(isWhite(s.at(100, 100)));
    // Straight above it, or standing on its point, the camera still shows something.
    s = render("SCENE3D 1\n3D_CUBE 1, 1\nCAM_POSITION 0, 5, 0\nLIGHT_POSITION 0, 5, 0\n");
    EXPECT_FALSE(isWhite(s.at(100, 100)));
    s = render("SCENE3D 1\n3D_CUBE 1, 1\nCAM_POSITION 0, 0, 0\nPOINT_POSITION 0, 0, 0\n");
    EXPECT_EQ(s.run.exitCode, 0);
    EXPECT_FALSE(s.image.isNull());
}

TEST(SceneRender, ALightBehindTheCubeDarkensItsFront)
{
    const Shot lit = render("SCENE3D 1\n3D_CUBE 1, 1\n");
    const Shot dark = render("SCENE3D 1\n3D_CUBE 1, 1\nLIGHT_POSITION 0, 0, -5\n");
    EXPECT_LT(dark.grey(100, 100) + 100, lit.grey(100, 100));
    EXPECT_TRUE(isWhite(dark.at(5, 5)));
    // Lit from the side, the cube's visible side faces differ.
    const Shot side = render("SCENE3D 1\n3D_CUBE 1, 1\nCAM_POSITION 3, 3, 5\nLIGHT_POSITION 5, 0, 0\n");
    EXPECT_NE(side.grey(100, 100), lit.grey(100, 100));
}

TEST(SceneRender, ColourTextAndForms)
{
    Shot s = render("SCENE3D 1\nCOLOR 1, 0, 0, 255\n3D_SPHERE 1, 0.5\n");
    EXPECT_EQ(s.at(5, 5), QColor(0, 0, 255));
    EXPECT_NE(s.at(100, 100), QColor(0, 0, 255));
    // Printed text darkens the scene's top left.
    s = render("SCENE3D 1\nPRINT_TARGET_IS 1\nPRINT \"Hello, scene\"\n");
    EXPECT_GT(s.count(QRect(0, 0, 60, 14), [](const QColor& c) { return qGray(c.rgb()) < 128; }), 20);
    EXPECT_EQ(s.count(QRect(0, 30, 200, 170), [](const QColor& c) { return !isWhite(c); }), 0);
    // A scene on a form of its own renders there: its red background shows.
    s = render("FORM 2\nCOMMAND_TARGET_IS 2\nSCENE3D 1\nCOLOR 1, 255, 0, 0\n3D_CUBE 1, 1\n");
    const QRect all = s.image.rect();
    EXPECT_GT(s.count(all, [](const QColor& c) { return c == QColor(255, 0, 0); }), 20000);
}

TEST(SceneRender, LinesAxesAndModels)
{
    ProgramDir dir;
    for (const char* name : {"pyramid.3ds", "skin.bmp"}) {
        QFile f(QString(ZX_ASSETS3D_DIR) + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        dir.write(name, f.readAll().toStdString());
    }
    // A black line from the centre to the right edge.
    Shot s = render("SCENE3D 1\n3D_LINE 1, 0, 0, 0\n3D_LINE 1, 5, 0, 0\n", dir);
    EXPECT_GT(s.count(QRect(110, 95, 80, 10), [](const QColor& c) { return qGray(c.rgb()) < 64; }), 60);
    // The axes: X red to the right, Y green upwards.
    s = render("SCENE3D 1\nAXES_SHOW\n", dir);
    EXPECT_GT(s.count(QRect(110, 95, 80, 10), [](const QColor& c) { return c.red() > 200 && c.green() < 60; }), 60);
    EXPECT_GT(s.count(QRect(95, 10, 10, 80), [](const QColor& c) { return c.green() > 200 && c.red() < 60; }), 60);
    // The pyramid stands apex up: more of it above the centre line than below.
    s = render("SCENE3D 1\n3D_MESH 1\n3D_LOAD_OBJECT 1, \"pyramid.3ds\"\n", dir);
    const auto drawn = [](const QColor& c) { return !isWhite(c); };
    EXPECT_GT(s.count(QRect(0, 0, 200, 100), drawn), 2 * s.count(QRect(0, 100, 200, 100), drawn));
    // A failed load keeps the model shown.
    const Shot kept = render("LABEL E\nSCENE3D 1\n3D_MESH 1\n3D_LOAD_OBJECT 1, \"pyramid.3ds\"\n"
                             "ON_ERROR_GOTO E\n3D_LOAD_OBJECT 1, \"missing.3ds\"\nE:\n", dir);
    EXPECT_EQ(kept.image, s.image);
}

TEST(SceneRender, TheExampleDrawsItsScene)
{
    // Run from examples/, the example finds its model in assets3d/.
    ProgramDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("assets3d"));
    copyAssets(dir, {"pyramid.3ds", "skin.bmp", "actor.md2", "sky0.bmp", "sky1.bmp", "sky2.bmp", "sky3.bmp",
                     "sky4.bmp", "sky5.bmp"}, "assets3d/");
    QFile example(QString(ZX_EXAMPLES_DIR) + "/scene3d.bas");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const Shot s = render(example.readAll().toStdString(), dir);
    EXPECT_EQ(s.run.err, "");
    ASSERT_FALSE(s.image.isNull());
    // Many colours: a floor, lit solids, a model and a title, not a blank scene.
    QSet<QRgb> colours;
    for (int y = 0; y < s.image.height(); y += 2)
        for (int x = 0; x < s.image.width(); x += 2) colours.insert(s.image.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
}

}  // namespace
}  // namespace zx::test
