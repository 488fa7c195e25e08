// Programs with windows and controls run by the real binary: the screenshot
// of a form with controls, files loaded from a bundle's resources, and the
// errors of object statements as a user sees them.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

TEST(GuiPrograms, ScreenshotShowsTheControls)
{
    ProgramDir dir;
    dir.write("prog.bas",
              "CAPTION 0,\"Controls\"\n"
              "EDIT 1\nLEFT 1,10\nTOP 1,10\nTEXT 1,\"hello\"\nCOLOR 1,255,0,0\n"
              "PICTURE 2\nLEFT 2,200\nTOP 2,100\nCOLOR 2,0,0,255\n"
              "LIST 3\nLEFT 3,10\nTOP 3,60\nITEM_ADD 3,\"one\"\nITEM_ADD 3,\"two\"\n"
              "BUTTON 4\nLEFT 4,400\nTOP 4,10\nCAPTION 4,\"OK\"\n"
              "GRID 5\nTOP 5,250\nGRID_WRITE 5,2,2,\"cell\"\nPRINT \"done\"\n");
    RunResult r = dir.run(ZX_BINARY, {"--headless", "--screenshot", "shot.png", "prog.bas"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "done\n");
    QImage shot(dir.file("shot.png"));
    ASSERT_FALSE(shot.isNull());
    ASSERT_GE(shot.width(), 600);
    ASSERT_GE(shot.height(), 480);
    // The picture is blue, the edit box red, and the window is far from blank.
    const QColor picture = shot.pixelColor(250, 150);
    EXPECT_EQ(picture, QColor(0, 0, 255));
    const QColor edit = shot.pixelColor(120, 20);
    EXPECT_GT(edit.red(), 200);
    EXPECT_LT(edit.green(), 60);
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
}

TEST(GuiPrograms, FormExampleShowsBothWindows)
{
    ProgramDir dir;
    const QString example = QString(ZX_EXAMPLES_DIR) + "/form.bas";
    RunResult r = dir.run(ZX_BINARY, {"--headless", "--screenshot", "shot.png", example}, "Ada\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Welcome! Fill in the form in the other window.\nYour first name?Ada\n"
                     "Hello Ada. Now your last name, over there.\n");
    QImage shot(dir.file("shot.png"));
    ASSERT_FALSE(shot.isNull());
    // FORM0 (420 wide) and the second window beside it at left 440.
    EXPECT_GE(shot.width(), 440 + 260);
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
    // Each window shows more than its background: printed text, controls.
    for (const QRect& window : {QRect(0, 0, 420, 60), QRect(440, 40, 260, 130)}) {
        QSet<QRgb> inside;
        for (int y = window.top(); y <= window.bottom(); ++y)
            for (int x = window.left(); x <= window.right(); ++x) inside.insert(shot.pixel(x, y));
        EXPECT_GT(inside.size(), 4) << window.x();
    }
}

TEST(GuiPrograms, FilesComeFromTheBundleResources)
{
    ProgramDir dir;
    dir.write("prog.bas",
              "DLIST 1\nFILE_LOAD 1,\"data.txt\"\nPRINT COUNT(1)\nPRINT ITEM_READ$(1,2)\n"
              "PICTURE 2\nFILE_LOAD 2,\"pic.bmp\"\nPRINT COLOR_PIXEL_RED(2,0,0)\n");
    dir.write("data.txt", "one\r\ntwo\r\nthree\r\n");
    QImage pic(4, 4, QImage::Format_RGB888);
    pic.fill(QColor(200, 100, 50));
    ASSERT_TRUE(pic.save(dir.file("pic.bmp"), "BMP"));
    RunResult made = dir.run(ZX_BINARY, {"--bundle", "prog.bas", "-o", "app", "--resource", "data.txt",
                                         "--resource", "pic.bmp"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // The data files are gone from the disk: only the executable has them.
    QFile::remove(dir.file("data.txt"));
    QFile::remove(dir.file("pic.bmp"));
    QProcessEnvironment env;
    env.insert("ZOLTRAVEX_HEADLESS", "1");
    RunResult r = dir.run(dir.file("app"), {}, {}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "3\ntwo\n200\n");
}

TEST(GuiPrograms, ObjectErrorsAsTheUserSeesThem)
{
    expectPrograms({
        {"number 0", "BUTTON 0", "", "(47) OBJECT Number Out Of Range. Line : 1\n", 1},
        {"delete form0", "PRINT 1\nDELETE 0", "1\n", "(84) FORM0 Cannot Be Deleted. Line : 2\n", 1},
        {"link", "BUTTON 5\nPARENT 5,0", "", "(89) Impossible to Link. Line : 2\n", 1},
        {"kind", "MEMO 1\nTEXT 1,\"x\"", "", "(50) Not Successful Command For This Kind of OBJECT. Line : 2\n", 1},
        {"function detail", "PRINT CAPTION$(3)", "",
         "(52) Not Correct String Expression : OBJECT Does Not Exist (Not Created). Line : 1\n", 1},
        {"headless run ends at END", "BUTTON 1\nLABEL C\nON_CLICK 1,C\nPRINT \"ready\"\nEND\nC:\nRETURN",
         "ready\n", "", 0},
    });
}

}  // namespace
}  // namespace zx::test
