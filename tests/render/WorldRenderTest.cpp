// What actors, 3D texts, sky boxes and fog draw: the real binary renders each
// program under xvfb-run with Mesa's software renderer.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "RenderShot.h"

namespace zx::test {
namespace {

bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(WorldRender, AnActorPlaysAndAMeshStands)
{
    ProgramDir dir;
    copyAssets(dir, {"actor.md2", "skin.bmp"});
    // The sample actor is a box whose width changes from frame to frame
    // (0.2 s each); the screenshot is taken when the run ends.
    auto shot = [&](const char* kind, int waitMs, const char* form = "") {
        return render(std::string(form) + "SCENE3D 1\nCAM_POSITION 0, 0, 60\n" + kind +
                          " 1\n3D_LOAD_OBJECT 1, \"actor.md2\"\nWAIT " + std::to_string(waitMs) + "\n",
                      dir);
    };
    const Shot early = shot("3D_ACTOR", 50), late = shot("3D_ACTOR", 900);
    ASSERT_FALSE(early.image.isNull()) << early.run.err;
    EXPECT_EQ(early.run.err, "");
    EXPECT_FALSE(isWhite(early.at(100, 100)));
    EXPECT_NE(early.image, late.image);
    const Shot meshEarly = shot("3D_MESH", 50), meshLate = shot("3D_MESH", 900);
    EXPECT_FALSE(isWhite(meshEarly.at(100, 100)));
    EXPECT_EQ(meshEarly.image, meshLate.image);
    // On a form of its own too.
    const char* form = "FORM 2\nCOMMAND_TARGET_IS 2\n";
    const Shot onForm = shot("3D_ACTOR", 50, form), onFormLate = shot("3D_ACTOR", 900, form);
    EXPECT_EQ(onForm.run.err, "");
    EXPECT_NE(onForm.image, onFormLate.image);
}

TEST(WorldRender, TextIsWrittenToTheRightOfItsPosition)
{
    const auto dark = [](const QColor& c) { return qGray(c.rgb()) < 240; };
    Shot s = render("SCENE3D 1\n3D_TEXT 1, \"WWW\"\n");
    ASSERT_FALSE(s.image.isNull()) << s.run.err;
    EXPECT_EQ(s.run.err, "");
    // Letters 1 unit high stand on the centre line, from the centre rightwards.
    EXPECT_GT(s.count(QRect(105, 60, 90, 38), dark), 800);
    EXPECT_EQ(s.count(QRect(0, 0, 95, 200), dark), 0);
    EXPECT_EQ(s.count(QRect(0, 110, 200, 90), dark), 0);
    // An empty text shows nothing; a changed one shows the new letters.
    s = render("SCENE3D 1\n3D_TEXT 1, \"WWW\"\n3D_TEXT_CHANGE 1, \"\"\n");
    EXPECT_EQ(s.count(QRect(0, 0, 200, 200), dark), 0);
    s = render("SCENE3D 1\n3D_TEXT 1, \"\"\n3D_TEXT_CHANGE 1, \"WWW\"\n");
    EXPECT_GT(s.count(QRect(105, 60, 90, 38), dark), 800);
}

TEST(WorldRender, FogPullsFarObjectsToItsColour)
{
    const char* scene = "SCENE3D 1\n3D_CUBE 1, 4\nCAM_POSITION 0, 0, 30\n";
    const Shot clear = render(std::string(scene));
    const QColor grey = clear.at(100, 100);
    EXPECT_EQ(grey.red(), grey.green());
    // The front face lies 28 units away: between 1 and 40 it is mostly fog.
    Shot s = render(std::string(scene) + "FOG_ON\nFOG_COLOR 255, 0, 0\nFOG_DISTANCE_MAX 40\n");
    EXPECT_EQ(s.run.err, "");
    EXPECT_GT(s.at(100, 100).red() - s.at(100, 100).green(), 80) << s.at(100, 100).name().toStdString();
    EXPECT_LT(s.at(100, 100).red(), 255);
    EXPECT_EQ(s.at(5, 5), QColor(255, 0, 0));  // the background takes the fog's colour
    // Beyond the end it is all fog; equal distances too.
    s = render(std::string(scene) + "FOG_ON\nFOG_COLOR 0, 0, 255\nFOG_DISTANCE_MIN 5\nFOG_DISTANCE_MAX 5\n");
    EXPECT_TRUE(near(s.at(100, 100), QColor(0, 0, 255), 2)) << s.at(100, 100).name().toStdString();
    // FOG_ON is white fog from 1 to 1000: a near cube barely changes.
    s = render(std::string(scene) + "FOG_ON\n");
    EXPECT_TRUE(near(s.at(100, 100), grey, 10));
    // Turned off, the cube is grey again; the background keeps its colour.
    s = render(std::string(scene) + "FOG_ON\nFOG_COLOR 255, 0, 0\nFOG_DISTANCE_MAX 2\nFOG_OFF\n");
    EXPECT_EQ(s.at(100, 100), grey);
    EXPECT_EQ(s.at(5, 5), QColor(255, 0, 0));
}

// Face i of the sky box shows a picture whose top left quarter is kSkyColours[i],
// top right white, bottom left black, bottom right grey: which face and which
// way up show in any screenshot.
const QColor kSkyColours[6] = {{200, 50, 50}, {50, 200, 50}, {50, 50, 200},
                               {200, 200, 50}, {50, 200, 200}, {200, 50, 200}};

void writeSkyPictures(const ProgramDir& dir)
{
    for (int i = 0; i < 6; ++i) {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                if (y < 32 && x < 32) picture.setPixelColor(x, y, kSkyColours[i]);
                if (y >= 32) picture.setPixelColor(x, y, x < 32 ? QColor(0, 0, 0) : QColor(128, 128, 128));
            }
        ASSERT_TRUE(picture.save(dir.file(QString("face%1.bmp").arg(i)), "BMP"));
    }
}

TEST(WorldRender, EachSkyBoxFaceFromItsDirection)
{
    ProgramDir dir;
    writeSkyPictures(dir);
    const char* statements[6] = {"TOP", "BOTTOM", "LEFT", "RIGHT", "FRONT", "BACK"};
    const char* directions[6] = {"0, 4, 3", "0, 2, 3", "-1, 3, 3", "1, 3, 3", "0, 3, 2", "0, 3, 4"};
    std::string sky = "SCENE3D 1\n3D_SKYBOX 1\nCAM_POSITION 0, 3, 3\n";
    // A cube in front of the camera stands before the sky, fogged; the sky is not.
    sky += "3D_CUBE 2, 1\nFOG_ON\nFOG_COLOR 255, 0, 255\nFOG_DISTANCE_MAX 1\n";
    for (int i = 0; i < 6; ++i)
        sky += std::string("3D_LOAD_TEXTURE_") + statements[i] + " 1, \"face" + std::to_string(i) + ".bmp\"\n";
    for (int i = 0; i < 6; ++i) {
        const Shot s = render(sky + "POINT_POSITION " + directions[i] + "\n", dir);
        ASSERT_FALSE(s.image.isNull()) << s.run.err;
        EXPECT_EQ(s.run.err, "");
        EXPECT_TRUE(near(s.at(30, 30), kSkyColours[i])) << statements[i] << " " << s.at(30, 30).name().toStdString();
        EXPECT_TRUE(near(s.at(170, 30), QColor(255, 255, 255))) << statements[i];
        EXPECT_TRUE(near(s.at(30, 170), QColor(0, 0, 0))) << statements[i];
        EXPECT_TRUE(near(s.at(170, 170), QColor(128, 128, 128))) << statements[i];
    }
    // Looking down at the cube from above: the cube in fog colour before the sky.
    const Shot s = render(sky + "CAM_POSITION 0, 3, 0\nPOINT_POSITION 0, 0, 0\n", dir);
    EXPECT_TRUE(near(s.at(100, 100), QColor(255, 0, 255), 2)) << s.at(100, 100).name().toStdString();
    EXPECT_TRUE(near(s.at(30, 30), kSkyColours[1]));
}

TEST(WorldRender, ASkyFaceLoadedAgainIsReplacedAndEmptyFacesShowTheBackground)
{
    ProgramDir dir;
    writeSkyPictures(dir);
    Shot s = render("SCENE3D 1\nCOLOR 1, 0, 0, 255\n3D_SKYBOX 1\n3D_LOAD_TEXTURE_FRONT 1, \"face0.bmp\"\n"
                    "3D_LOAD_TEXTURE_FRONT 1, \"face3.bmp\"\n",
                    dir);
    EXPECT_TRUE(near(s.at(30, 30), kSkyColours[3])) << s.at(30, 30).name().toStdString();
    s = render("SCENE3D 1\nCOLOR 1, 0, 0, 255\n3D_SKYBOX 1\n3D_LOAD_TEXTURE_BACK 1, \"face0.bmp\"\n", dir);
    EXPECT_EQ(s.at(30, 30), QColor(0, 0, 255));
    EXPECT_EQ(s.at(100, 100), QColor(0, 0, 255));
}

}  // namespace
}  // namespace zx::test
