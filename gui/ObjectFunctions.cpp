// The functions that read objects: states, counts, geometry, handles, pixels,
// the recorded mouse values, captions, texts, items and grid cells.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

#include "gui/FileDialogs.h"
#include "gui/FormWindow.h"
#include "gui/GridWidget.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/MainWindow.h"
#include "gui/ListAccess.h"
#include "gui/ObjectArgs.h"
#include "gui/SurfaceView.h"
#include "values/Evaluator.h"

namespace zx {

namespace {

// Kinds that report an enabled state; everything except the dialogs, MainMenu, Sound and DList.
const KindSet kActiveKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::Sound, Kind::DList});
const KindSet kShowKinds = kActiveKinds - KindSet{Kind::Timer};
// Kinds whose clicks are recorded; the bars and the movie are left out, along with the dialogs,
// MainMenu, Sound and DList.
const KindSet kClickedKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::Sound, Kind::Movie,
                                                                     Kind::TrackBar, Kind::ScrollBar,
                                                                     Kind::ProgressBar, Kind::DList});
const KindSet kGeometryKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::SubMenu, Kind::Sound,
                                                                      Kind::DList, Kind::Timer});
// Every kind except menus and sounds carries recorded mouse values.
const KindSet kMouseKinds = KindSet::all() - KindSet{Kind::MainMenu, Kind::SubMenu, Kind::Sound};
// Kind::None is included so that the caption of the main window, object 0, can be read.
const KindSet kCaptionKinds{Kind::None, Kind::Button, Kind::Alpha, Kind::Form, Kind::Check, Kind::Option,
                            Kind::SubMenu, Kind::Container, Kind::ContainerOption};
const KindSet kTextKinds{Kind::Edit, Kind::Memo, Kind::Combo, Kind::Spin};

// The object checks of the functions: argument `i` as an object number
// (whole when `whole`, else rounded), in range, existing, of an accepted kind.
GuiObject* objectOf(GuiState& s, FunctionCall& c, int i, KindSet accepted, bool whole, int& n)
{
    // Text functions need a whole number. Values outside int range become -1, which the range test
    // below rejects; for example, 3e9 gives ObjectOutOfRange.
    if (whole) {
        int64_t w;
        // failQuietly fails the call without a detail of its own.
        if (!c.whole(i, w)) return c.failQuietly(), nullptr;
        n = w < -1 || w > INT32_MAX ? -1 : static_cast<int>(w);
    } else {
        n = c.rounded(i);
    }
    if (n < 0 || n > s.objects.highest) return c.fail(details::ObjectOutOfRange), nullptr;
    GuiObject* o = s.objects.find(n);
    if (!o) return c.fail(details::ObjectDoesNotExist), nullptr;
    // As with the statements, object 0 is checked as Kind::None.
    if (!accepted.has(n == 0 ? Kind::None : o->rec.kind)) return c.fail(details::FunctionNotForKind), nullptr;
    return o;
}

Kind kindOf(int n, const GuiObject& o) { return n == 0 ? Kind::None : o.rec.kind; }

using NumberReader = double (*)(GuiState&, int, GuiObject&);

// Defines F(N) `name` reading a number from an object of the accepted kinds.
void defineObjectNumber(Runtime& rt, const char* name, KindSet accepted, NumberReader read)
{
    rt.evaluator().defineFunction(name, "N", false, [&rt, accepted, read](FunctionCall& c) {
        GuiState& s = guiState(rt);
        int n;
        GuiObject* o = objectOf(s, c, 0, accepted, false, n);
        // Returns false when objectOf has failed the call, and otherwise the result of
        // returnNumber.
        return o && c.returnNumber(read(s, n, *o));
    });
}

double enabledOf(GuiState& s, int n, GuiObject& o)
{
    // Menu items and timers have no widget. A timer counts as enabled while it runs.
    if (kindOf(n, o) == Kind::SubMenu) return static_cast<QAction*>(o.element.data())->isEnabled();
    if (kindOf(n, o) == Kind::Timer) return static_cast<QTimer*>(o.element.data())->isActive();
    QWidget* w = s.widgetOf(n);
    // An object with no widget reads as enabled (1).
    return w ? w->isEnabled() : 1;
}

double visibleOf(GuiState& s, int n, GuiObject& o)
{
    if (kindOf(n, o) == Kind::SubMenu) return static_cast<QAction*>(o.element.data())->isVisible();
    QWidget* w = s.widgetOf(n);
    // Qt's isHidden is true only for a widget that is hidden itself, so a control on a hidden form
    // still reads as shown.
    return w ? !w->isHidden() : 0;
}

QRect geometryOf(GuiState& s, int n, GuiObject& o)
{
    // An image reports its pixel size at origin 0,0.
    if (kindOf(n, o) == Kind::Image) return QRect(QPoint(0, 0), o.image.size());
    QWidget* w = s.widgetOf(n);
    if (!w) return {};
    // A form reports its frame position and the size of its client area, in the same terms that
    // place uses.
    if (auto* form = qobject_cast<FormWindow*>(w)) return form->placement();
    // Other widgets report their position relative to their parent.
    return QRect(w->pos(), w->size());
}

double handleOf(GuiState& s, int n, GuiObject& o)
{
    // A window gives its own id. A child widget gives the id of its nearest native ancestor.
    if (QWidget* w = s.widgetOf(n)) return static_cast<double>(w->isWindow() ? w->winId() : w->effectiveWinId());
    if (kindOf(n, o) == Kind::MainMenu)
        if (auto* bar = qobject_cast<QWidget*>(o.element.data())) return static_cast<double>(bar->effectiveWinId());
    // Falls back to the object's menu, if it has one; otherwise the result is 0.
    if (auto* menu = o.menu.data()) return static_cast<double>(menu->effectiveWinId());
    return 0;
}

double canvasHandleOf(GuiState& s, int n, GuiObject& o)
{
    // A drawing surface is known to outside code by the address of its pixels.
    if (SurfaceView* view = s.surfaceOf(n))
        return static_cast<double>(reinterpret_cast<uintptr_t>(view->surface().image().constBits()));
    return handleOf(s, n, o);
}

double positionOf(GuiState&, int, GuiObject& o)
{
    // QAbstractSlider covers both the track bar and the scroll bar.
    if (auto* slider = qobject_cast<QAbstractSlider*>(o.widget.data())) return slider->value();
    if (auto* bar = qobject_cast<QProgressBar*>(o.widget.data())) return bar->value();
    if (auto* spin = qobject_cast<QSpinBox*>(o.widget.data())) return spin->value();
    return 0;
}

double itemIndexOf(GuiState&, int, GuiObject& o)
{
    // Positions are 1-based. A combo with no current item (-1) reads 0.
    if (auto* combo = qobject_cast<QComboBox*>(o.widget.data())) return combo->currentIndex() + 1;
    if (auto* list = qobject_cast<QListWidget*>(o.widget.data()))
        return list->selectedItems().isEmpty() ? 0 : list->currentRow() + 1;
    return 0;
}

// The recorded mouse values; the flags are cleared by reading them.
template <int ObjectRecord::*Field, bool Clear>
double mouseValue(GuiState&, int, GuiObject& o)
{
    // Flags (Clear true) return the recorded value and are then reset to 0 until the event records
    // them again. Positions are not reset.
    const int v = o.rec.*Field;
    if (Clear) o.rec.*Field = 0;
    return v;
}

void definePixel(Runtime& rt, const char* name, int channel)
{
    rt.evaluator().defineFunction(name, "NNN", false, [&rt, channel](FunctionCall& c) {
        GuiState& s = guiState(rt);
        int n;
        // Only these kinds are accepted, and the code below uses their surface without checking
        // it.
        if (!objectOf(s, c, 0, {Kind::None, Kind::Form, Kind::Picture}, false, n)) return false;
        // Not wrapped to 32 bits: a pixel far outside reads 0.
        const double x = std::nearbyint(c.number(1)), y = std::nearbyint(c.number(2));
        if (x < 0 || y < 0) return c.fail(details::NegativeValue);
        const QImage& image = s.surfaceOf(n)->surface().image();
        // Also covers NaN. On a 600-pixel-wide surface, x = 600 reads 0.
        if (!(x < image.width() && y < image.height())) return c.returnNumber(0);
        const QRgb p = image.pixel(static_cast<int>(x), static_cast<int>(y));
        // The channel is 0 for red, 1 for green and anything else for blue.
        return c.returnNumber(channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p));
    });
}

QString captionOf(GuiState& s, int n, GuiObject& o)
{
    QWidget* w = s.widgetOf(n);
    switch (kindOf(n, o)) {
    case Kind::None:
    // The main window and forms are both FormWindow objects.
    case Kind::Form: return static_cast<FormWindow*>(w)->caption();
    case Kind::Alpha: return static_cast<QLabel*>(w)->text();
    case Kind::SubMenu: return static_cast<QAction*>(o.element.data())->text();
    case Kind::Container:
    case Kind::ContainerOption: return static_cast<QGroupBox*>(w)->title();
    // The remaining caption kinds (Button, Check, Option) are all QAbstractButton widgets.
    default: return static_cast<QAbstractButton*>(w)->text();
    }
}

QLineEdit* lineEditOf(QWidget* w)
{
    // A combo yields its line edit, since every combo made here is editable. A spin box yields its
    // inner edit, found as a child.
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
    return nullptr;
}

QString textOf(GuiObject& o, bool selectedOnly)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(o.widget.data())) {
        // Qt's selectedText marks line breaks with U+2029. They are turned into \n first, then
        // every \n becomes \r\n, so "a\nb" reads "a\r\nb".
        QString t = selectedOnly ? memo->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'))
                                 : memo->toPlainText();
        return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    QLineEdit* e = lineEditOf(o.widget);
    if (!e) return {};
    return selectedOnly ? e->selectedText() : e->text();
}

using TextReader = bool (*)(GuiState&, FunctionCall&, int, GuiObject&);

void defineObjectText(Runtime& rt, const char* name, KindSet accepted, TextReader read)
{
    rt.evaluator().defineFunction(name, "N", true, [&rt, accepted, read](FunctionCall& c) {
        GuiState& s = guiState(rt);
        int n;
        // Text functions take the object number as a whole number (whole true), with no rounding.
        GuiObject* o = objectOf(s, c, 0, accepted, true, n);
        return o && read(s, c, n, *o);
    });
}

bool fileName(GuiState& s, FunctionCall& c, int, GuiObject& o)
{
    // Headless runs have no dialog to show, so the function answers as if it were cancelled.
    if (s.frontend->headless()) return c.returnText("_");  // no one to answer: cancelled
    const QString chosen = runFileDialog(&s.frontend->mainWindow(), o);
    // A cancelled dialog gives an empty name, which reads as "_".
    return c.returnText(chosen.isEmpty() ? std::string("_") : toLatin1(chosen));
}

}  // namespace

void registerObjectFunctions(Runtime& rt)
{
    defineObjectNumber(rt, "ACTIVE", kActiveKinds, enabledOf);
    defineObjectNumber(rt, "INACTIVE", kActiveKinds,
                       [](GuiState& s, int n, GuiObject& o) { return enabledOf(s, n, o) ? 0.0 : 1.0; });
    defineObjectNumber(rt, "SHOW", kShowKinds, visibleOf);
    defineObjectNumber(rt, "HIDE", kShowKinds,
                       [](GuiState& s, int n, GuiObject& o) { return visibleOf(s, n, o) ? 0.0 : 1.0; });
    defineObjectNumber(rt, "CHECKED", {Kind::Check, Kind::Option}, [](GuiState&, int, GuiObject& o) {
        return static_cast<double>(static_cast<QAbstractButton*>(o.widget.data())->isChecked());
    });
    // Reading CLICKED clears it.
    defineObjectNumber(rt, "CLICKED", kClickedKinds, mouseValue<&ObjectRecord::clicked, true>);
    defineObjectNumber(rt, "COUNT", kinds::Lists,
                       [](GuiState&, int, GuiObject& o) { return static_cast<double>(listCount(o)); });
    defineObjectNumber(rt, "ITEM_INDEX", {Kind::Combo, Kind::List}, itemIndexOf);
    defineObjectNumber(rt, "POSITION", kinds::Bars | KindSet{Kind::Spin}, positionOf);
    defineObjectNumber(rt, "LEFT", kGeometryKinds,
                       [](GuiState& s, int n, GuiObject& o) { return double(geometryOf(s, n, o).x()); });
    defineObjectNumber(rt, "TOP", kGeometryKinds,
                       [](GuiState& s, int n, GuiObject& o) { return double(geometryOf(s, n, o).y()); });
    defineObjectNumber(rt, "WIDTH", kGeometryKinds,
                       [](GuiState& s, int n, GuiObject& o) { return double(geometryOf(s, n, o).width()); });
    defineObjectNumber(rt, "HEIGHT", kGeometryKinds,
                       [](GuiState& s, int n, GuiObject& o) { return double(geometryOf(s, n, o).height()); });
    // Every kind has a handle except Alpha, Picture and DList.
    defineObjectNumber(rt, "HANDLE", KindSet::all() - KindSet{Kind::Alpha, Kind::Picture, Kind::DList}, handleOf);
    defineObjectNumber(rt, "HANDLE_CANVAS",
                       {Kind::None, Kind::Combo, Kind::Alpha, Kind::Form, Kind::List, Kind::Picture, Kind::Grid},
                       canvasHandleOf);
    using R = ObjectRecord;
    defineObjectNumber(rt, "MOUSE_LEFT_DOWN", kMouseKinds, mouseValue<&R::leftDown, true>);
    defineObjectNumber(rt, "MOUSE_LEFT_UP", kMouseKinds, mouseValue<&R::leftUp, true>);
    defineObjectNumber(rt, "MOUSE_RIGHT_DOWN", kMouseKinds, mouseValue<&R::rightDown, true>);
    defineObjectNumber(rt, "MOUSE_RIGHT_UP", kMouseKinds, mouseValue<&R::rightUp, true>);
    defineObjectNumber(rt, "MOUSE_X_POSITION", kMouseKinds, mouseValue<&R::mouseX, false>);
    defineObjectNumber(rt, "MOUSE_Y_POSITION", kMouseKinds, mouseValue<&R::mouseY, false>);
    defineObjectNumber(rt, "MOUSE_X_LEFT_DOWN", kMouseKinds, mouseValue<&R::leftDownX, false>);
    defineObjectNumber(rt, "MOUSE_Y_LEFT_DOWN", kMouseKinds, mouseValue<&R::leftDownY, false>);
    defineObjectNumber(rt, "MOUSE_X_LEFT_UP", kMouseKinds, mouseValue<&R::leftUpX, false>);
    defineObjectNumber(rt, "MOUSE_Y_LEFT_UP", kMouseKinds, mouseValue<&R::leftUpY, false>);
    defineObjectNumber(rt, "MOUSE_X_RIGHT_DOWN", kMouseKinds, mouseValue<&R::rightDownX, false>);
    defineObjectNumber(rt, "MOUSE_Y_RIGHT_DOWN", kMouseKinds, mouseValue<&R::rightDownY, false>);
    defineObjectNumber(rt, "MOUSE_X_RIGHT_UP", kMouseKinds, mouseValue<&R::rightUpX, false>);
    defineObjectNumber(rt, "MOUSE_Y_RIGHT_UP", kMouseKinds, mouseValue<&R::rightUpY, false>);
    definePixel(rt, "COLOR_PIXEL_RED", 0);
    definePixel(rt, "COLOR_PIXEL_GREEN", 1);
    definePixel(rt, "COLOR_PIXEL_BLUE", 2);

    defineObjectText(rt, "CAPTION$", kCaptionKinds, [](GuiState& s, FunctionCall& c, int n, GuiObject& o) {
        return c.returnText(toLatin1(captionOf(s, n, o)));
    });
    defineObjectText(rt, "TEXT$", kTextKinds, [](GuiState&, FunctionCall& c, int, GuiObject& o) {
        return c.returnText(toLatin1(textOf(o, false)));
    });
    defineObjectText(rt, "SELECT_READ$", kTextKinds, [](GuiState&, FunctionCall& c, int, GuiObject& o) {
        return c.returnText(toLatin1(textOf(o, true)));
    });
    defineObjectText(rt, "ITEM_INDEX$", {Kind::Combo, Kind::List}, [](GuiState& s, FunctionCall& c, int n, GuiObject& o) {
        QString item;
        // itemIndexOf is 1-based; a result of 0 (no selection) becomes -1 and fails.
        const int index = static_cast<int>(itemIndexOf(s, n, o)) - 1;
        if (index < 0 || !listItem(o, index, item)) return c.fail(details::ErrorInFunction);
        return c.returnText(toLatin1(item));
    });
    defineObjectText(rt, "FILE_NAME$", kinds::Dialogs, fileName);

    rt.evaluator().defineFunction("ITEM_READ$", "NN", true, [&rt](FunctionCall& c) {
        GuiState& s = guiState(rt);
        int64_t n, i;
        // Both arguments must be whole numbers. Object 0 and item 0 are refused before objectOf
        // reads argument 0 again.
        if (!c.whole(0, n) || !c.whole(1, i)) return c.failQuietly();
        if (n <= 0 || i <= 0) return c.fail(details::NegativeOrZeroValue);
        int number;
        GuiObject* o = objectOf(s, c, 0, kinds::Lists, true, number);
        if (!o) return false;
        QString item;
        // Positions above INT32_MAX are rejected before the cast. Item 1 reads index 0.
        if (i > INT32_MAX || !listItem(*o, static_cast<int>(i - 1), item)) return c.fail(details::ErrorInFunction);
        return c.returnText(toLatin1(item));
    });
    rt.evaluator().defineFunction("GRID_READ$", "NNN", true, [&rt](FunctionCall& c) {
        GuiState& s = guiState(rt);
        int n;
        GuiObject* o = objectOf(s, c, 0, {Kind::Grid}, true, n);
        if (!o) return false;
        int64_t r, col;
        // Row and column are read only after the object has passed its checks.
        if (!c.whole(1, r) || !c.whole(2, col)) return c.failQuietly();
        if (r < 0 || col < 0) return c.fail(details::NegativeValue);
        auto* grid = static_cast<GridWidget*>(o->widget.data());
        // Row or column 0, or a cell beyond the grid, reads as an empty text.
        if (r == 0 || col == 0 || r > grid->rowCount() || col > grid->columnCount()) return c.returnText("");
        // In a 3 x 2 grid, (3,2) reads cell(2,1), while (4,1) reads the empty text.
        return c.returnText(toLatin1(grid->cell(static_cast<int>(r - 1), static_cast<int>(col - 1))));
    });
}

}  // namespace zx
