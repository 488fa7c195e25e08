/*
 * Carries out the program's 2D drawing statements: each one reads its arguments, finds the surface
 * of the current 2D target and hands the work to the draw2d shape functions. Pen, fill and the
 * current point are stored on the target's DrawingSurface, so 2D_TARGET_IS switches to another set
 * of them, and setting them needs a valid target just as drawing does. Drawing statements pass the
 * rectangle a shape function returns to SurfaceView::changed. Draw2DModule registers every
 * handler, and CLS shares the handler of 2D_CLEAR.
 */
#include <cmath>

#include "gui/GuiFrontend.h"
#include "gui/ObjectArgs.h"
#include "gui/SurfaceView.h"
#include "gui/draw2d/Draw2D.h"
#include "gui/draw2d/Shapes.h"
#include "host/LineInfo.h"

namespace zx {

namespace {

// Coordinates beyond this are as far outside as any can be; within it,
// doubles hold whole numbers and their sums exactly.
constexpr double kFarthest = 1e15;

// A coordinate (29), rounded to the nearest whole number, ties to even, and
// never wrapped to 32 bits.
bool coordinateArg(Runtime& rt, LineInfo& line, int slot, double& out)
{
    if (!rt.numericArg(line, slot, out)) {
        rt.reportError(errors::NotCorrectArithmeticExpression);
        return false;
    }
    // NaN becomes 0 and infinities clamp to plus or minus 1e15; under the default rounding mode
    // 2.5 gives 2, 3.5 gives 4 and 1e20 gives 1e15.
    out = std::isnan(out) ? 0 : std::clamp(std::nearbyint(out), -kFarthest, kFarthest);
    return true;
}

template <int N>
bool coordinateArgs(Runtime& rt, LineInfo& line, int firstSlot, double (&out)[N])
{
    // Stops at the first slot that fails, so only one error is reported and later slots are not
    // evaluated.
    for (int i = 0; i < N; ++i)
        if (!coordinateArg(rt, line, firstSlot + i, out[i])) return false;
    return true;
}

// The surface of the 2D target; error 50 when the target is no longer a
// window or a picture.
SurfaceView* targetView(Runtime& rt)
{
    GuiState& s = guiState(rt);
    SurfaceView* view = s.surfaceOf(s.targets.draw2D);
    if (!view) rt.reportError(errors::WrongObjectKind);
    return view;
}

// Runs `draw` on the target's surface and shows the area it changed.
template <class Draw>
void onTarget(Runtime& rt, Draw draw)
{
    if (SurfaceView* view = targetView(rt)) view->changed(draw(view->surface()));
}

void targetIs(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, {Kind::None, Kind::Form, Kind::Picture})) return;
    // Only the object number is stored; each later statement looks up its surface again through
    // targetView.
    guiState(rt).targets.draw2D = n;
}

void penColor(Runtime& rt, LineInfo& line)
{
    QColor c;
    if (!colorArgs(rt, line, 0, c)) return;
    if (SurfaceView* view = targetView(rt)) view->surface().penColor = c;
}

void penWidth(Runtime& rt, LineInfo& line)
{
    int width;
    // A width outside 1 to 20 reports the error and leaves the pen as it was.
    if (!rangedArg(rt, line, 0, 1, 20, errors::ValueNotIn1To20, width)) return;
    if (SurfaceView* view = targetView(rt)) view->surface().penWidth = width;
}

template <Qt::PenStyle Style>
void penStyle(Runtime& rt, LineInfo&)
{
    if (SurfaceView* view = targetView(rt)) view->surface().penStyle = Style;
}

void fillColor(Runtime& rt, LineInfo& line)
{
    QColor c;
    if (!colorArgs(rt, line, 0, c)) return;
    if (SurfaceView* view = targetView(rt)) view->surface().brushColor = c;
}

template <Qt::BrushStyle Style>
void fillStyle(Runtime& rt, LineInfo&)
{
    if (SurfaceView* view = targetView(rt)) view->surface().brushStyle = Style;
}

void point(Runtime& rt, LineInfo& line)
{
    double a[2];
    if (!coordinateArgs(rt, line, 0, a)) return;
    onTarget(rt, [&](DrawingSurface& s) { return draw2d::drawPoint(s, a[0], a[1]); });
}

void lineStatement(Runtime& rt, LineInfo& line)
{
    double a[4];
    if (!coordinateArgs(rt, line, 0, a)) return;
    onTarget(rt, [&](DrawingSurface& s) {
        // The end point becomes the current point, so a following POLY_TO continues from (x2, y2).
        s.currentX = a[2], s.currentY = a[3];
        return draw2d::drawLine(s, a[0], a[1], a[2], a[3]);
    });
}

void polyFrom(Runtime& rt, LineInfo& line)
{
    double a[2];
    if (!coordinateArgs(rt, line, 0, a)) return;
    if (SurfaceView* view = targetView(rt)) view->surface().currentX = a[0], view->surface().currentY = a[1];
}

void polyTo(Runtime& rt, LineInfo& line)
{
    double a[2];
    if (!coordinateArgs(rt, line, 0, a)) return;
    onTarget(rt, [&](DrawingSurface& s) {
        // The old current point is read before it moves: POLY_FROM 10,10 then POLY_TO 50,10 draws
        // from (10,10) to (50,10) and leaves (50,10) as the current point.
        const double fromX = s.currentX, fromY = s.currentY;
        s.currentX = a[0], s.currentY = a[1];
        return draw2d::drawLine(s, fromX, fromY, a[0], a[1]);
    });
}

void rectangle(Runtime& rt, LineInfo& line)
{
    double a[4];
    if (!coordinateArgs(rt, line, 0, a)) return;
    onTarget(rt, [&](DrawingSurface& s) { return draw2d::drawRectangle(s, a[0], a[1], a[2], a[3]); });
}

void circle(Runtime& rt, LineInfo& line)
{
    double a[3];
    if (!coordinateArgs(rt, line, 0, a)) return;
    const double r = a[2];
    // For example, centre (100,100) with radius 10 gives the corners (90,90) and (110,110). A
    // negative radius gives the same box because the shape code orders the corners, and radius 0
    // gives an empty box, so nothing is drawn.
    onTarget(rt, [&](DrawingSurface& s) { return draw2d::drawEllipse(s, a[0] - r, a[1] - r, a[0] + r, a[1] + r); });
}

void flood(Runtime& rt, LineInfo& line)
{
    double a[2];
    QColor c;
    if (!coordinateArgs(rt, line, 0, a) || !colorArgs(rt, line, 2, c)) return;
    SurfaceView* view = targetView(rt);
    if (!view) return;
    // The flood colour stays as the fill colour for later shapes.
    view->surface().brushColor = c;
    view->changed(draw2d::floodFill(view->surface(), a[0], a[1]));
    rt.letMessagesThrough();
}

// A picture becomes white, a window its own colour; pen and fill stay.
void clear(Runtime& rt, LineInfo&)
{
    GuiState& s = guiState(rt);
    SurfaceView* view = targetView(rt);
    if (!view) return;
    // Target 0 is the main window, so its record is not looked up; any other target that passed
    // targetView is a form or a picture.
    const bool picture = s.targets.draw2D != 0 && s.objects.find(s.targets.draw2D)->rec.kind == Kind::Picture;
    view->surface().image().fill(picture ? QColor(Qt::white) : view->background());
    view->refresh();
    // The frontend's print position is reset as well.
    rt.frontend.printPosition.reset();
}

// The IMAGE object of slot 0: 29 when the number does not evaluate, then 47, 51, 50.
GuiObject* imageArg(Runtime& rt, LineInfo& line)
{
    double v;
    if (!rt.numericArg(line, 0, v)) {
        rt.reportError(errors::NotCorrectArithmeticExpression);
        return nullptr;
    }
    // The range is checked on the unrounded value: NaN fails both comparisons, -0.3 is rejected
    // even though it would round to 0, and highest + 0.4 passes and rounds to highest.
    if (!(v >= 0 && v <= guiState(rt).objects.highest)) {
        rt.reportError(errors::ObjectNumberOutOfRange);
        return nullptr;
    }
    return acceptedObject(rt, static_cast<int>(std::nearbyint(v)), {Kind::Image});
}

void imageCopy(Runtime& rt, LineInfo& line)
{
    GuiObject* o = imageArg(rt, line);
    double a[4];
    // Errors are reported in order: the image number, then the four coordinates, then the target.
    if (!o || !coordinateArgs(rt, line, 1, a)) return;
    SurfaceView* view = targetView(rt);
    if (!view) return;
    // The copy is at most DrawingSurface::kLargestSide on a side, and any part that lies outside
    // the target comes out black.
    o->image = draw2d::copyArea(view->surface().image(), a[0], a[1], a[2], a[3]);
    rt.letMessagesThrough();
}

void imagePaste(Runtime& rt, LineInfo& line)
{
    GuiObject* o = imageArg(rt, line);
    double a[2];
    if (!o || !coordinateArgs(rt, line, 1, a)) return;
    const QImage picture = o->image;
    onTarget(rt, [&](DrawingSurface& s) { return draw2d::pasteImage(s, picture, a[0], a[1]); });
    rt.letMessagesThrough();
}

class Draw2DModule : public Module {
public:
    const char* name() const override { return "draw2d"; }

    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_2D_TARGET_IS, targetIs);
        t.add(Stmt::K_2D_PEN_COLOR, penColor);
        t.add(Stmt::K_2D_PEN_WIDTH, penWidth);
        t.add(Stmt::K_2D_PEN_SOLID, penStyle<Qt::SolidLine>);
        t.add(Stmt::K_2D_PEN_DOT, penStyle<Qt::DotLine>);
        t.add(Stmt::K_2D_PEN_DASH, penStyle<Qt::DashLine>);
        t.add(Stmt::K_2D_PEN_DASH_DOT, penStyle<Qt::DashDotLine>);
        t.add(Stmt::K_2D_PEN_DASH_DOT_DOT, penStyle<Qt::DashDotDotLine>);
        t.add(Stmt::K_2D_FILL_COLOR, fillColor);
        t.add(Stmt::K_2D_FILL_SOLID, fillStyle<Qt::SolidPattern>);
        t.add(Stmt::K_2D_FILL_HORIZONTAL, fillStyle<Qt::HorPattern>);
        t.add(Stmt::K_2D_FILL_VERTICAL, fillStyle<Qt::VerPattern>);
        t.add(Stmt::K_2D_FILL_DIAGONAL_DOWN, fillStyle<Qt::FDiagPattern>);
        t.add(Stmt::K_2D_FILL_DIAGONAL_UP, fillStyle<Qt::BDiagPattern>);
        t.add(Stmt::K_2D_FILL_CROSS, fillStyle<Qt::CrossPattern>);
        t.add(Stmt::K_2D_FILL_DIAGONAL_CROSS, fillStyle<Qt::DiagCrossPattern>);
        t.add(Stmt::K_2D_POINT, point);
        t.add(Stmt::K_2D_LINE, lineStatement);
        t.add(Stmt::K_2D_POLY_FROM, polyFrom);
        t.add(Stmt::K_2D_POLY_TO, polyTo);
        t.add(Stmt::K_2D_RECTANGLE, rectangle);
        t.add(Stmt::K_2D_CIRCLE, circle);
        t.add(Stmt::K_2D_FLOOD, flood);
        t.add(Stmt::K_2D_CLEAR, clear);
        // CLS clears the current 2D target, just as 2D_CLEAR does.
        t.add(Stmt::K_CLS, clear);
        t.add(Stmt::K_2D_IMAGE_COPY, imageCopy);
        t.add(Stmt::K_2D_IMAGE_PASTE, imagePaste);
    }
};

}  // namespace

std::unique_ptr<Module> makeDraw2DModule()
{
    return std::make_unique<Draw2DModule>();
}

}  // namespace zx
