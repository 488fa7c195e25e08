// Window frames: LEFT and TOP place a window's frame (title bar included) on
// the screen, WIDTH and HEIGHT its client area, and the functions read back
// what was set.
#include "DesktopHarness.h"

namespace zx::test {
namespace {

TEST(Frames, LeftAndTopPlaceTheFrameWidthAndHeightTheClientArea)
{
    struct Case { const char* name; std::string program; int n; QPoint frame; QSize client; };
    const std::vector<Case> cases = {
        {"FORM0 as a run starts", "", 0, {0, 0}, {600, 480}},
        {"FORM0 moved", "LEFT 0, 30\nTOP 0, 0\nWIDTH 0, 500", 0, {30, 0}, {500, 480}},
        {"new FORM", "FORM 1", 1, {0, 0}, {320, 240}},
        {"FORM placed at once", "FORM 1\nLEFT 1, 100\nTOP 1, 50\nWIDTH 1, 400\nHEIGHT 1, 300", 1, {100, 50},
         {400, 300}},
        {"FORM with a small border", "FORM 1\nBORDER_SMALL 1\nTOP 1, 0\nLEFT 1, 20", 1, {20, 0}, {320, 240}},
    };
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.n);
        DesktopRun r;
        r.run(c.program + "\nPRINT LEFT(" + n + ")\nPRINT TOP(" + n + ")\nPRINT WIDTH(" + n + ")\nPRINT HEIGHT(" + n +
              ")");
        const std::string expected = std::to_string(c.frame.x()) + "\n" + std::to_string(c.frame.y()) + "\n" +
                                     std::to_string(c.client.width()) + "\n" + std::to_string(c.client.height()) +
                                     "\n";
        EXPECT_EQ(r.printed, expected) << c.name << ": read back at once";
        DesktopRun::settle();
        QWidget* w = r.widget(c.n);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->frameGeometry().topLeft(), c.frame) << c.name;
        EXPECT_EQ(w->size(), c.client) << c.name;
        // The title bar is on the screen, above the client area.
        EXPECT_GT(w->geometry().top(), c.frame.y()) << c.name;
        EXPECT_EQ(r.number("LEFT(" + n + ")"), c.frame.x()) << c.name;
        EXPECT_EQ(r.number("TOP(" + n + ")"), c.frame.y()) << c.name;
        EXPECT_EQ(r.number("WIDTH(" + n + ")"), c.client.width()) << c.name;
    }
}

}  // namespace
}  // namespace zx::test
