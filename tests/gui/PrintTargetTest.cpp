// PRINT on every kind of print target, INPUT from an edit box, and the
// picture filters and content files on known pixels and files.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/PictureFilters.h"
#include "gui/SurfaceView.h"

namespace zx::test {
namespace {

// Each target kind stores output its own way. The memo joins a ;-ended PRINT with the next line.
// The list makes one item per PRINT, with the comma-separated 1 and 2 joined as "12". The combo
// adds an item. The edit keeps only the last line printed.
TEST(PrintTargets, TextGoesToTheTarget)
{
    GuiRun r;
    r.run("MEMO 1\nLIST 2\nCOMBO 3\nEDIT 4\n"
          "PRINT_TARGET_IS 1\nPRINT \"a\";\nPRINT \"b\"\n"
          "PRINT_TARGET_IS 2\nPRINT 1,2\nPRINT_TARGET_IS 3\nPRINT \"c\"\n"
          "PRINT_TARGET_IS 4\nPRINT \"d\"\nPRINT \"e\"");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_EQ(r.widgetAs<QPlainTextEdit>(1)->toPlainText(), "a\nb");
    EXPECT_EQ(r.widgetAs<QListWidget>(2)->item(0)->text(), "12");
    EXPECT_EQ(r.widgetAs<QComboBox>(3)->itemText(0), "c");
    EXPECT_EQ(r.widgetAs<QLineEdit>(4)->text(), "e");
}

TEST(PrintTargets, SurfacesAndThePrintPosition)
{
    GuiRun r;
    // PRINT_LOCATE runs while form 0 is the target, so it does not move the start on picture 1.
    r.run("PRINT_LOCATE 30,40\nPICTURE 1\nWIDTH 1,200\nPRINT_TARGET_IS 1\nPRINT \"Hello\"\nPRINT \"x\";");
    auto* view = qobject_cast<SurfaceView*>(r.widget(1));
    ASSERT_NE(view, nullptr);
    // A new target starts at its top left; a line moves 14 pixels down.
    EXPECT_GT(r.frontend.printPosition.x(), 0);
    EXPECT_EQ(r.frontend.printPosition.y(), 14);
    // Scans the 40 by 14 band at the picture's top left for any pixel darker than grey 128. This
    // shows "Hello" was drawn there and not at (30,40).
    bool dark = false;
    const QImage& image = view->surface().image();
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 40; ++x) dark = dark || qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(dark);
    // Here the located position belongs to form 0, and making form 2 the target moves it to form
    // 2's origin.
    r.run("PRINT_LOCATE 30,40\nFORM 2\nPRINT_TARGET_IS 2\nPRINT_TARGET_IS 0");
    EXPECT_EQ(r.frontend.printPosition.x(), 0);  // FORM 2 started at (0, 0)...
    r.run("PRINT_LOCATE 30,40\nPRINT_TARGET_IS 0");
    EXPECT_EQ(r.frontend.printPosition.x(), 30);  // ...FORM0 keeps its position
    EXPECT_EQ(r.frontend.printPosition.y(), 40);
}

// INPUT from an edit evaluates "6*7" into the number 42. With INPUT_REDO_ON, an empty edit leaves
// A$ at "kept". A prompt is printed directly before the value, giving "Nametyped".
TEST(PrintTargets, TargetKindsAndInputSources)
{
    struct Case {
        const char* program;
        std::string printed;
        int error;
    };
    const std::vector<Case> cases = {
        {"BUTTON 1\nPRINT_TARGET_IS 1", "", 50},
        {"PRINT_TARGET_IS 7", "", 51},
        {"LIST 1\nINPUT_SOURCE_IS 1", "", 50},
        {"DIM A\nEDIT 1\nTEXT 1,\"6*7\"\nINPUT_SOURCE_IS 1\nINPUT A\nPRINT A", "42\n", 0},
        {"DIM A$\nA$=\"kept\"\nEDIT 1\nINPUT_SOURCE_IS 1\nINPUT_REDO_ON\nINPUT A$\nPRINT A$", "kept\n", 0},
        {"DIM A$\nCOMBO 1\nTEXT 1,\"typed\"\nINPUT_SOURCE_IS 1\nINPUT \"Name\";A$\nPRINT A$", "Nametyped\n", 0},
    };
    // A fresh GuiRun per case keeps objects from one program out of the next.
    for (const Case& c : cases) {
        GuiRun r;
        r.run(c.program);
        EXPECT_EQ(r.printed, c.printed) << c.program;
        EXPECT_EQ(r.firstError(), c.error) << c.program;
    }
}

// Brightness 10 raises each channel by 5, while 100 and -100 saturate mid grey to white or black.
// Contrast 50 spreads channels apart: 200 rises to 236, 100 falls to 87 and 27 clamps at 0. Gamma
// 0 leaves the pixel unchanged, and gamma 10 lightens 64 to 76.
TEST(PictureFilters, Arithmetic)
{
    struct Case {
        PictureFilter filter;
        int value;
        QColor in, out;
    };
    const std::vector<Case> cases = {
        {PictureFilter::Brightness, 100, QColor(128, 128, 128), QColor(255, 255, 255)},
        {PictureFilter::Brightness, -100, QColor(128, 128, 128), QColor(0, 0, 0)},
        {PictureFilter::Brightness, 10, QColor(30, 60, 90), QColor(35, 65, 95)},
        {PictureFilter::Contrast, 50, QColor(200, 100, 27), QColor(236, 87, 0)},
        {PictureFilter::Gamma, 10, QColor(64, 64, 64), QColor(76, 76, 76)},
        {PictureFilter::Gamma, 0, QColor(64, 65, 66), QColor(64, 65, 66)},
    };
    for (const Case& c : cases) {
        // The pixel checked is the second of two, so the test looks past the first pixel in the
        // row.
        QImage image(2, 1, QImage::Format_RGB888);
        image.fill(c.in);
        applyPictureFilter(image, c.filter, c.value);
        EXPECT_EQ(QColor(image.pixel(1, 0)), c.out) << int(c.filter) << " " << c.value;
    }
}

// COLOR fills the picture with grey, so pixel (104,104) reads 128. BRIGHTNESS 100 then turns it to
// 255. CONTRAST -128 is accepted, but GAMMA 128 is refused with 141, and a negative pixel
// coordinate gives 29.
TEST(PictureFilters, OnAPicture)
{
    GuiRun r;
    r.run("PICTURE 1\nCOLOR 1,128,128,128\nPRINT COLOR_PIXEL_RED(1,104,104)\nBRIGHTNESS 1,100\n"
          "PRINT COLOR_PIXEL_GREEN(1,3,3)\nCONTRAST 1,-128");
    EXPECT_EQ(r.printed, "128\n255\n");
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(GuiRun().run("PICTURE 1\nGAMMA 1,128").firstError(), 141);
    EXPECT_EQ(GuiRun().run("BUTTON 1\nGAMMA 1,1").firstError(), 50);
    EXPECT_EQ(GuiRun().run("PICTURE 1\nPRINT COLOR_PIXEL_RED(1,-1,0)").firstError(), 29);
}

// A list saved and then loaded and added again into the drop list gives 4 items. A memo loads the
// file one line per item, so item 2 is "two". The saved picture keeps green 20, and the loaded
// image is 105 pixels wide.
TEST(ContentFiles, ListsAndPicturesRoundTrip)
{
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    GuiRun r;
    r.run("LIST 1\nITEM_ADD 1,\"one\"\nITEM_ADD 1,\"two\"\nFILE_SAVE 1,\"" + d + "/l.txt\"\n"
          "DLIST 2\nFILE_LOAD 2,\"" + d + "/l.txt\"\nFILE_ADD 2,\"" + d + "/l.txt\"\nPRINT COUNT(2)\n"
          "MEMO 3\nFILE_LOAD 3,\"" + d + "/l.txt\"\nPRINT ITEM_READ$(3,2)\n"
          "PICTURE 4\nCOLOR 4,10,20,30\nFILE_SAVE 4,\"" + d + "/p.bmp\"\n"
          "PICTURE 5\nFILE_LOAD 5,\"" + d + "/p.bmp\"\nPRINT COLOR_PIXEL_GREEN(5,1,1)\n"
          "IMAGE 6\nFILE_LOAD 6,\"" + d + "/p.bmp\"\nPRINT WIDTH(6)");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_EQ(r.printed, "4\ntwo\n20\n105\n");
    QFile f(dir.filePath("l.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The list file holds one item per line, each ended by CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("one\r\ntwo\r\n"));

    struct Case {
        std::string program;
        int error;
    };
    // An unsupported ".png" name ends with 140, which differs from the 99 of a missing file.
    // Saving into a missing directory ends with 105. FILE_LOAD on a button and FILE_ADD on a
    // picture are refused with 50.
    const std::vector<Case> failures = {
        {"PICTURE 1\nFILE_LOAD 1,\"x.png\"", 140},
        {"PICTURE 1\nFILE_LOAD 1,\"" + d + "/missing.bmp\"", 99},
        {"LIST 1\nFILE_LOAD 1,\"" + d + "/missing.txt\"", 99},
        {"LIST 1\nFILE_SAVE 1,\"" + d + "/no/such/dir.txt\"", 105},
        {"BUTTON 1\nFILE_LOAD 1,\"x.txt\"", 50},
        {"PICTURE 1\nFILE_ADD 1,\"x.txt\"", 50},
    };
    for (const Case& c : failures) {
        GuiRun f;
        f.run(c.program);
        EXPECT_EQ(f.firstError(), c.error) << c.program;
    }
}

}  // namespace
}  // namespace zx::test
