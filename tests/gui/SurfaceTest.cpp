// Drawing surfaces: their image format, how they grow, the files they save,
// and how printed text reaches the screen.
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/SurfaceView.h"

namespace zx::test {
namespace {

// Whether the box holds a pixel dark enough to be printed text.
bool hasText(const QImage& image, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 100) return true;
    return false;
}

TEST(Surfaces, FormatGrowthAndSavedFiles)
{
    QTemporaryDir dir;
    const std::string bmp = dir.filePath("p.bmp").toStdString();
    GuiRun r;
    r.run("DIM I%\nFOR I% = 1 TO 40\nPRINT I%\nNEXT I%\nPICTURE 1\nCOLOR 1,10,20,30\nFILE_SAVE 1,\"" + bmp + "\"");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    const QImage& form0 = r.state().surfaceOf(0)->surface().image();
    EXPECT_EQ(form0.format(), QImage::Format_RGB32);
    EXPECT_EQ(r.state().surfaceOf(1)->surface().image().format(), QImage::Format_RGB32);
    // Forty lines reach below the first 480 pixels: the surface grew once,
    // by far more than the line that needed it.
    EXPECT_GE(form0.height(), 960);
    EXPECT_TRUE(hasText(form0, QRect(0, 39 * 14, 20, 14)));
    // The saved file has 24 bits per pixel.
    QFile f(dir.filePath("p.bmp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray header = f.read(30);
    ASSERT_EQ(header.size(), 30);
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24);
    // Far below, nothing is drawn and the surface stays within its largest side.
    r.run("PRINT_LOCATE 0,4090\nPRINT \"x\"\nPRINT_LOCATE 0,100000\nPRINT \"y\"\nPRINT_LOCATE 5000,0\nPRINT \"z\";");
    EXPECT_TRUE(r.errors.empty());
    const QImage& far = r.state().surfaceOf(0)->surface().image();
    EXPECT_EQ(far.height(), 4096);
    EXPECT_LE(far.width(), 4096);
    EXPECT_TRUE(hasText(far, QRect(0, 4090, 20, 6)));
    EXPECT_EQ(r.frontend.printPosition.x(), 5000 + QFontMetrics(r.state().surfaceOf(0)->surface().font).horizontalAdvance("z"));
}

// Printing while nobody looks (headless runs) keeps the texts and draws them
// when the picture is asked for: the picture is the one drawing at once gives,
// whatever changed between the prints (fonts, colours, the print target, the
// size of the surface, drawings over and under the text).
TEST(Surfaces, TextKeptWhileNobodyLooksGivesTheSamePicture)
{
    const std::string program =
        "DIM I%\n"
        "PRINT \"plain\"\n"
        "FONT_SIZE 0, 22\nFONT_BOLD 0\nPRINT \"big and bold\"\n"
        "FONT_COLOR 0, 200, 0, 0\nCOLOR 0, 0, 0, 90\nPRINT \"red on blue\"\n"
        "2D_FILL_CROSS\nFONT_ITALIC 0\nPRINT \"over a pattern\"\n"
        "2D_FILL_SOLID\n2D_PEN_COLOR 0, 160, 0\n2D_LINE 0, 0, 400, 300\nPRINT \"after the line\"\n"
        "PICTURE 1\nPRINT_TARGET_IS 1\nPRINT \"on the picture\"\nPRINT_TARGET_IS 0\n"
        "FONT_SIZE 0, 9\nFONT_BOLD_OFF 0\nFONT_ITALIC_OFF 0\n"
        "FOR I% = 1 TO 5000\nPRINT_LOCATE 10, 300\nPRINT \"same place \"; I%\nNEXT I%\n"
        "PRINT_LOCATE 0, 1200\nPRINT \"grows the surface\"\n"
        "2D_CIRCLE 60, 320, 30\nPRINT_LOCATE 0, 5000\nPRINT \"beyond\"\n";
    auto picturesOf = [&](bool nobodyLooks) {
        SurfaceView::setNobodyLooks(nobodyLooks);
        GuiRun r;
        r.run(program);
        SurfaceView::setNobodyLooks(false);
        EXPECT_TRUE(r.errors.empty()) << r.errors[0];
        return std::pair(r.state().surfaceOf(0)->surface().image().copy(),
                         r.state().surfaceOf(1)->surface().image().copy());
    };
    const auto atOnce = picturesOf(false);
    const auto later = picturesOf(true);
    EXPECT_GE(atOnce.first.height(), 1200);
    EXPECT_TRUE(hasText(atOnce.first, QRect(0, 1200, 40, 12)));
    EXPECT_TRUE(hasText(atOnce.second, QRect(0, 0, 40, 14)));
    EXPECT_TRUE(atOnce.first == later.first);
    EXPECT_TRUE(atOnce.second == later.second);
}

// Text printed below what FORM0 shows waits until it can be seen: a taller
// window shows it, and so does the picture of the surface.
TEST(Surfaces, TextBelowTheWindowShowsWhenTheWindowGrows)
{
    GuiRun r;
    // The height the window had while the rows were printed, then its new one.
    r.run("DIM I%, H%\nH% = HEIGHT(0)\nFOR I% = 1 TO 50\nPRINT \"Row \"; I%\nNEXT I%\nHEIGHT 0, 800");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_LT(r.number("H%"), 45 * 14);
    SurfaceView* view = r.state().surfaceOf(0);
    r.settle(50);
    ASSERT_GE(view->height(), 45 * 14);
    EXPECT_TRUE(hasText(view->grab().toImage(), QRect(0, 44 * 14, 40, 14)));
    EXPECT_TRUE(hasText(view->surface().image(), QRect(0, 49 * 14, 40, 14)));
}

// Records the paint events of a widget.
class PaintLog : public QObject {
public:
    std::vector<QRect> paints;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) paints.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
};

TEST(Surfaces, PrintingRepaintsTheChangedPartOncePerFrame)
{
    GuiRun r;
    r.run("PRINT \"start\"");
    SurfaceView* view = r.state().surfaceOf(0);
    r.settle(100);
    PaintLog log;
    view->installEventFilter(&log);
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= 200; ++i) {
        r.frontend.imprime("Line " + std::to_string(i), false);
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = clock.elapsed();
    r.settle(100);
    // A frame every 16 ms at most, and never the whole window for a few lines.
    EXPECT_LE(static_cast<qint64>(log.paints.size()), elapsed / 16 + 3) << elapsed << " ms";
    EXPECT_FALSE(log.paints.empty());
    for (const QRect& area : log.paints) EXPECT_LT(area.width(), view->width() / 2) << area.x() << " " << area.width();
    // What reached the screen shows the lines printed.
    const QImage screen = view->screen()->grabWindow(0).toImage();
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(hasText(screen, QRect(origin + QPoint(0, 14), QSize(40, 14))));
    EXPECT_TRUE(hasText(screen, QRect(origin + QPoint(0, 14 * 30), QSize(40, 14))));
}

}  // namespace
}  // namespace zx::test
