// 2D drawing on real windows: what FORM0 shows after drawing, after its
// window is resized, and how often it repaints while a program draws.
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/SurfaceView.h"

namespace zx::test {
namespace {

TEST(Draw2D, DrawingOnAWindowSurvivesRepaintsAndResizes)
{
    GuiRun r;
    r.run("2D_PEN_COLOR 0, 0, 255\n2D_FILL_COLOR 255, 0, 0\n2D_CIRCLE 100, 100, 40\n2D_PEN_WIDTH 5\n"
          "2D_LINE 200, 50, 300, 50\nWIDTH 0, 700\nHEIGHT 0, 500");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    r.settle(50);
    SurfaceView* view = r.state().surfaceOf(0);
    view->repaint();
    const QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(100, 60), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(100, 58), shown.pixel(5, 5));  // the window's colour, outside the circle
    EXPECT_EQ(shown.pixel(250, 52), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(250, 53), shown.pixel(5, 5));
    // The same through the language.
    EXPECT_EQ(r.number("COLOR_PIXEL_RED(0, 100, 100)"), 255);
    EXPECT_EQ(r.number("COLOR_PIXEL_BLUE(0, 250, 48)"), 255);
}

TEST(Draw2D, ThousandsOfShapesRepaintOncePerFrame)
{
    GuiRun r;
    r.run("LABEL DRAW\nDIM I\nBUTTON 1\nLEFT 1, 500\nON_CLICK 1, DRAW\nEND\n"
          "DRAW:\nFOR I = 1 TO 3000\n2D_PEN_COLOR I / 12, 0, 0\n2D_LINE 0, I / 10, 300, 300 - I / 10\n"
          "2D_RECTANGLE I / 10, 10, I / 10 + 20, 30\nNEXT I\nRETURN");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    r.settle(50);
    PaintCount count;
    r.state().surfaceOf(0)->installEventFilter(&count);
    QElapsedTimer clock;
    clock.start();
    r.widgetAs<QPushButton>(1)->click();
    const qint64 elapsed = clock.elapsed();
    r.settle(100);
    EXPECT_TRUE(r.errors.empty()) << r.errors[0];
    // Six thousand shapes: a frame every 16 ms at most, never one per shape.
    EXPECT_GE(count.paints, 1);
    EXPECT_LE(count.paints, elapsed / 16 + 3) << elapsed << " ms";
}

}  // namespace
}  // namespace zx::test
