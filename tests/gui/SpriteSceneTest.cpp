// Sprite scenes on real widgets: what a SCENE2D shows, read from grabs of the
// control. Pictures are tiny BMP files written for each test.
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/sprites/SceneView.h"

namespace zx::test {
namespace {

// Pixels are compared exactly against these colours. kNearBlack is one step above pure black, so a
// test can tell transparent black apart from a dark colour that is drawn.
const QRgb kBlue = qRgb(0, 0, 200), kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0);
const QRgb kYellow = qRgb(255, 255, 0), kNearBlack = qRgb(1, 1, 1), kWhite = qRgb(255, 255, 255);

// Each test gets a fresh QTemporaryDir for its BMP files, and the folder is removed along with the
// fixture.
class SpriteScenes : public ::testing::Test {
protected:
    // Writes a 24-bit BMP of `size` in `fill`, with `paint` drawn over it;
    // returns its path for a program.
    template <class Paint>
    std::string bmp(const QString& name, QSize size, QRgb fill, Paint paint)
    {
        // The picture is painted in RGB32 and converted to RGB888 only for saving, so the written
        // BMP has 24 bits per pixel. A failed save fails the test, but the path is still returned.
        QImage image(size, QImage::Format_RGB32);
        image.fill(fill);
        paint(image);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"));
        return path.toStdString();
    }
    std::string bmp(const QString& name, QSize size, QRgb fill)
    {
        // This overload passes a painter that does nothing, for pictures of a single colour.
        return bmp(name, size, fill, [](QImage&) {});
    }
    // What scene n shows now.
    QImage frame(GuiRun& r, int n)
    {
        r.settle();
        // If widget n is not a SceneView, qobject_cast gives null. The expectation then fails and
        // an empty QImage is returned instead of dereferencing null.
        auto* scene = qobject_cast<SceneView*>(r.widget(n));
        EXPECT_NE(scene, nullptr);
        // The grab is converted to RGB32 so that pixel() values compare equal to the qRgb
        // constants.
        return scene ? scene->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }
    static std::string load(int sprite, const std::string& path)
    {
        // For example, load(2, "/t/b.bmp") gives `SPRITE_FILE_LOAD 2, "/t/b.bmp"` and a newline,
        // so several loads can be joined into one program.
        return "SPRITE_FILE_LOAD " + std::to_string(sprite) + ", \"" + path + "\"\n";
    }

    QTemporaryDir dir;
};

TEST_F(SpriteScenes, BlackIsTransparentAndLaterSpritesAreOnTop)
{
    const std::string background = bmp("bg.bmp", {200, 200}, kBlue);
    // Black, then (1, 1, 1), then white, ten columns each.
    const std::string a = bmp("a.bmp", {30, 10}, qRgb(0, 0, 0), [](QImage& im) {
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 30; ++x) im.setPixel(x, y, x < 20 ? kNearBlack : kWhite);
    });
    const std::string b = bmp("b.bmp", {10, 10}, kRed);
    GuiRun r;
    // Sprite 1 at (50,50) spans x 50–79. Sprite 2, a 10x10 red square at x 65, spans 65–74 and so
    // covers part of sprite 1's near-black and white columns.
    r.run("SCENE2D 1\nFILE_LOAD 1, \"" + background + "\"\nSPRITE 1\nSPRITE 2\n" + load(1, a) + load(2, b) +
          "SPRITE_POSITION 1, 50, 50\nSPRITE_POSITION 2, 65, 50");
    // gtest evaluates the streamed message only when the assertion fails, so errors[0] is read
    // only when errors is not empty.
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    QImage f = frame(r, 1);
    // x=55 lies in sprite 1's black columns, so the blue background shows. x=62 is near-black
    // column 12. x=67 is inside the red sprite on top. x=77 is white column 27, past sprite 2's
    // right edge at 74. x=80 is past sprite 1's last column, 79.
    EXPECT_EQ(f.pixel(55, 55), kBlue);
    EXPECT_EQ(f.pixel(62, 55), kNearBlack);
    EXPECT_EQ(f.pixel(67, 55), kRed);
    EXPECT_EQ(f.pixel(77, 55), kWhite);
    EXPECT_EQ(f.pixel(80, 55), kBlue);
    // Hiding, showing, moving and reloading the lower sprite keep the order.
    r.run("SCENE2D 1\nFILE_LOAD 1, \"" + background + "\"\nSPRITE 1\nSPRITE 2\n" + load(1, a) + load(2, b) +
          "SPRITE_POSITION 2, 65, 50\nSPRITE_HIDE 1\nSPRITE_SHOW 1\nSPRITE_POSITION 1, 51, 50\n" + load(1, a) +
          "SPRITE_POSITION 1, 50, 50");
    // Sprite 1 was shown, moved and reloaded after sprite 2 was placed, yet red still covers it at
    // x=67. The drawing order does not follow which sprite changed last.
    f = frame(r, 1);
    EXPECT_EQ(f.pixel(67, 55), kRed);
    EXPECT_EQ(f.pixel(62, 55), kNearBlack);
    r.run("SCENE2D 1\nFILE_LOAD 1, \"" + background + "\"\nSPRITE 1\nSPRITE 2\n" + load(1, a) + load(2, b) +
          "SPRITE_POSITION 1, 50, 50\nSPRITE_POSITION 2, 65, 50\nSPRITE_HIDE 2");
    // With sprite 2 hidden, sprite 1's near-black column 17 shows at x=67.
    EXPECT_EQ(frame(r, 1).pixel(67, 55), kNearBlack);
}

TEST_F(SpriteScenes, HidingRemovesASpriteFromThePicture)
{
    const std::string b = bmp("b.bmp", {10, 10}, kRed);
    const std::string a = bmp("a.bmp", {10, 10}, kGreen);
    GuiRun r;
    // With no background loaded, both 10x10 sprites sit where they start. At (5,5) the hidden red
    // one leaves the green one visible.
    r.run("SCENE2D 1\nSPRITE 1\nSPRITE 2\n" + load(1, a) + load(2, b) + "SPRITE_HIDE 2");
    QImage f = frame(r, 1);
    EXPECT_EQ(f.pixel(5, 5), kGreen);
    // A hidden sprite still counts in NUMBER_SPRITES.
    EXPECT_EQ(r.number("NUMBER_SPRITES"), 2);
    r.rt.loadSource("SPRITE_SHOW 2");
    r.rt.runProgram();  // a new run: the scene is gone
    EXPECT_EQ(r.firstError(), 114);
}

TEST_F(SpriteScenes, ScalingPicksPixelsInTheirOwnColours)
{
    // c.bmp is 40x30: columns 0–19 are green and 20–39 yellow.
    const std::string c = bmp("c.bmp", {40, 30}, kGreen, [](QImage& im) {
        for (int y = 0; y < 30; ++y)
            for (int x = 20; x < 40; ++x) im.setPixel(x, y, kYellow);
    });
    const std::string background = bmp("bg.bmp", {200, 200}, kBlue);
    GuiRun r;
    r.run("SCENE2D 1\nFILE_LOAD 1, \"" + background + "\"\nSPRITE 1\n" + load(1, c) + "SPRITE_SCALE 1, 0.5, 0.5");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_EQ(r.number("SPRITE_WIDTH(1)"), 20);
    EXPECT_EQ(r.number("SPRITE_HEIGHT(1)"), 15);
    const QImage f = frame(r, 1);
    // The 40x40 box is larger than the scaled 20x15 sprite, so any colour spilling past the scaled
    // bounds would raise the counts.
    int green = 0, yellow = 0, other = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = f.pixel(x, y);
            if (p == kGreen) ++green;
            else if (p == kYellow) ++yellow;
            else if (p != kBlue) ++other;
        }
    // Each scaled half is 10 columns by 15 rows, which is 150 pixels. Exact counts show the halves
    // keep their own colours with no mixing at the boundary.
    EXPECT_EQ(green, 10 * 15);
    EXPECT_EQ(yellow, 10 * 15);
    EXPECT_EQ(other, 0);  // no blended fringe
    // (20,5) is just right of scaled columns 0–19, and (5,15) is just below rows 0–14, so both
    // show the background.
    EXPECT_EQ(f.pixel(20, 5), kBlue);
    EXPECT_EQ(f.pixel(5, 15), kBlue);
}

TEST_F(SpriteScenes, BackgroundCentredStretchedAndFollowingTheSize)
{
    const std::string background = bmp("bg.bmp", {100, 50}, kRed);
    const QRgb black = qRgb(0, 0, 0);
    GuiRun r;
    r.run("SCENE2D 1\nFILE_LOAD 1, \"" + background + "\"");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    QImage f = frame(r, 1);
    EXPECT_EQ(f.size(), QSize(200, 200));
    // A 100x50 picture centred in 200x200 starts at ((200-100)/2, (200-50)/2) = (50,75). Red
    // therefore spans x 50–149 and y 75–124, and the black checks sit one pixel outside those
    // edges.
    EXPECT_EQ(f.pixel(50, 75), kRed);
    EXPECT_EQ(f.pixel(149, 124), kRed);
    EXPECT_EQ(f.pixel(49, 75), black);
    EXPECT_EQ(f.pixel(150, 124), black);
    EXPECT_EQ(f.pixel(50, 74), black);
    r.run("SCENE2D 1\nFILE_LOAD 1, \"" + background + "\"\nSTRETCH_ON 1");
    f = frame(r, 1);
    // Stretched, the picture covers the whole scene, corners included.
    EXPECT_EQ(f.pixel(0, 0), kRed);
    EXPECT_EQ(f.pixel(199, 199), kRed);
    r.run("SCENE2D 1\nFILE_LOAD 1, \"" + background + "\"\nSTRETCH_ON 1\nSTRETCH_OFF 1\nWIDTH 1, 301");
    f = frame(r, 1);
    // After STRETCH_OFF the picture is centred again in the 301-wide scene: (301-100)/2 rounds
    // down to 100. Red therefore spans x 100–199, and x 99 and 200 are black.
    EXPECT_EQ(f.pixel(100, 75), kRed);
    EXPECT_EQ(f.pixel(99, 75), black);
    EXPECT_EQ(f.pixel(199, 75), kRed);
    EXPECT_EQ(f.pixel(200, 75), black);
}

// Collisions as programs test them: the rectangles given by the four
// functions overlap exactly when the drawn sprites share pixels.
TEST_F(SpriteScenes, RectanglesFromTheFunctionsOverlapWhenTheDrawnSpritesDo)
{
    const std::string one = bmp("one.bmp", {20, 20}, kRed), two = bmp("two.bmp", {20, 20}, kGreen);
    // Only sprite 1 is scaled. overlap is the expected answer both from the functions and from the
    // drawing.
    struct Pair {
        const char* name;
        int x1, y1, x2, y2;
        double scale1;
        bool overlap;
    };
    // Unscaled, sprite 1 at x 10 spans 10–29, so x2=30 only touches and 29 shares a column. Scaled
    // by 2 it spans 10–49, so 50 touches and 49 overlaps. At -10 it spans -10..9, so sprite 2 at
    // (9,9) shares a single pixel.
    const Pair pairs[] = {
        {"apart", 10, 10, 50, 50, 1, false},          {"touching", 10, 10, 30, 10, 1, false},
        {"one pixel over", 10, 10, 29, 10, 1, true},  {"corner to corner", 10, 10, 30, 30, 1, false},
        {"scaled, touching", 10, 10, 50, 10, 2, false}, {"scaled, over", 10, 10, 49, 10, 2, true},
        {"negative, over", -10, -10, 5, 5, 1, true},  {"negative, touching", -30, -30, -10, -15, 1, false},
        {"negative, one pixel", -10, -10, 9, 9, 1, true},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        GuiRun r;
        // std::to_string of a double writes six decimals, so the scale reaches the program as, for
        // example, "2.000000".
        r.run("SCENE2D 1\nSPRITE 1\nSPRITE 2\n" + load(1, one) + load(2, two) + "SPRITE_SCALE 1, " +
              std::to_string(p.scale1) + ", " + std::to_string(p.scale1) + "\nSPRITE_POSITION 1, " +
              std::to_string(p.x1) + ", " + std::to_string(p.y1) + "\nSPRITE_POSITION 2, " + std::to_string(p.x2) +
              ", " + std::to_string(p.y2));
        ASSERT_TRUE(r.errors.empty()) << r.errors[0];
        // This builds a call such as "SPRITE_WIDTH(2)" and truncates the result to int.
        auto n = [&](const char* f, int s) { return static_cast<int>(r.number(std::string(f) + "(" + std::to_string(s) + ")")); };
        const QRect a(n("SPRITE_X_POSITION", 1), n("SPRITE_Y_POSITION", 1), n("SPRITE_WIDTH", 1), n("SPRITE_HEIGHT", 1));
        const QRect b(n("SPRITE_X_POSITION", 2), n("SPRITE_Y_POSITION", 2), n("SPRITE_WIDTH", 2), n("SPRITE_HEIGHT", 2));
        // The comparisons are strict, so rectangles that meet only at an edge or a corner do not
        // count as overlapping.
        const bool byFunctions = a.x() < b.x() + b.width() && b.x() < a.x() + a.width() && a.y() < b.y() + b.height() &&
                                 b.y() < a.y() + a.height();
        // Sprite 2 lies on top: sprite 1 shows less red than its visible area
        // exactly when they share pixels.
        const QImage f = frame(r, 1);
        int red = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) red += f.pixel(x, y) == kRed;
        // Clipping to the frame matters for negative positions. At (-10,-10) only a 10x10 corner
        // is visible, 100 pixels, and sprite 2 at (9,9) hides one of them, leaving 99.
        const QRect visible = a & f.rect();
        const bool drawnShare = red < visible.width() * visible.height();
        EXPECT_EQ(byFunctions, p.overlap);
        EXPECT_EQ(drawnShare, p.overlap);
    }
}

TEST_F(SpriteScenes, TheMouseOverASpriteIsTheScenes)
{
    const std::string b = bmp("b.bmp", {40, 40}, kRed);
    GuiRun r;
    r.run("SCENE2D 1\nSPRITE 1\n" + load(1, b) + "SPRITE_POSITION 1, 50, 50");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    QWidget* scene = r.widget(1);
    r.settle();
    // The point lies inside the 40x40 sprite at (50,50). The reported position is still (60,70) in
    // scene coordinates, not (10,20) relative to the sprite.
    QTest::mouseMove(scene, QPoint(60, 70));
    QTest::mouseClick(scene, Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
    r.settle();
    EXPECT_EQ(r.number("CLICKED(1)"), 1);
    EXPECT_EQ(r.number("MOUSE_X_LEFT_UP(1)"), 60);
    EXPECT_EQ(r.number("MOUSE_Y_LEFT_UP(1)"), 70);
    EXPECT_EQ(r.number("CLICKED(0)"), 0);
}

TEST_F(SpriteScenes, AFocusedSceneLeavesKeysToTheWindow)
{
    GuiRun r;
    r.run("SCENE2D 1\nSET_FOCUS 1");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    QWidget* scene = r.widget(1);
    r.settle();
    // Key_A with no modifier carries the text "a", and that is what INKEY$ reads.
    QTest::keyClick(scene, Qt::Key_A);
    r.settle();
    EXPECT_EQ(r.text("INKEY$"), "a");
}

TEST_F(SpriteScenes, AFrameIsCompositedOnceHoweverManyStatementsChangedIt)
{
    const std::string b = bmp("b.bmp", {8, 8}, kRed);
    GuiRun r;
    r.run("LABEL MOVES, FRAMES\nDIM I\nSCENE2D 1\nSPRITE 1\n" + load(1, b) +
          "BUTTON 2\nBUTTON 3\nON_CLICK 2, MOVES\nON_CLICK 3, FRAMES\nEND\n"
          "MOVES:\nFOR I = 1 TO 1000\nSPRITE_POSITION 1, I / 10, 0\nNEXT I\nRETURN\n"
          "FRAMES:\nFOR I = 1 TO 20\nSPRITE_POSITION 1, I, 0\nDISPLAY\nNEXT I\nRETURN");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    // Settling before the filter is installed keeps paints from the setup out of the count.
    r.settle(50);
    PaintCount count;
    r.widget(1)->installEventFilter(&count);
    // A thousand moves without letting messages through: one frame.
    r.widgetAs<QPushButton>(2)->click();
    r.settle(50);
    EXPECT_GE(count.paints, 1);
    // One or two paints are accepted, not exactly one.
    EXPECT_LE(count.paints, 2);
    // The last move puts sprite 1 at 1000/10 = 100, so the 8x8 sprite covers x 100–107 at row 0.
    EXPECT_EQ(frame(r, 1).pixel(100, 0), kRed);
    // Each DISPLAY shows a frame of its own, with the sprite where it is then.
    count.paints = 0;
    r.widgetAs<QPushButton>(3)->click();
    // The count is read right after click() with no settling, so the twenty paints must happen
    // while the click is being handled.
    EXPECT_GE(count.paints, 20);
}

}  // namespace
}  // namespace zx::test
