// FONT_NAME, FONT_SIZE, FONT_COLOR and the style statements. A window's font
// is also the font of its drawing surface, so that printed text follows it;
// a picture has only its surface's font.
#include <QWidget>

#include "gui/FormWindow.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"
#include "gui/SurfaceView.h"

namespace zx {

namespace {

// Kinds that no font statement accepts: all dialogs, menus, media and range controls, 3D scenes
// and DList.
const KindSet kRefused = kinds::Dialogs | KindSet{Kind::Scene3D, Kind::MainMenu, Kind::SubMenu, Kind::Sound,
                                                  Kind::Movie, Kind::TrackBar, Kind::ScrollBar,
                                                  Kind::ProgressBar, Kind::DList};

// Applies `change` to the fonts of object n: the widget's and its surface's.
template <class Change>
void changeFont(GuiState& s, int n, Change change)
{
    // Any object with a drawing surface gets the change first, pictures included, and is repainted
    // so printed text follows the new font.
    SurfaceView* surface = s.surfaceOf(n);
    if (surface) {
        change(surface->surface().font);
        surface->refresh();
    }
    GuiObject* o = s.objects.find(n);
    // Object 0 always reaches its widget. Other objects reach it only if found, of a font-bearing
    // kind and not a Picture, so a picture changes only its surface font.
    if (n != 0 && (!o || !kinds::Fonts.has(o->rec.kind) || o->rec.kind == Kind::Picture)) return;
    if (QWidget* w = s.widgetOf(n)) {
        // QWidget::font() returns a copy, so the changed font has to be set back to take effect.
        QFont f = w->font();
        change(f);
        w->setFont(f);
    }
}

// The object number, then the object's checks: false after an error.
bool fontObject(Runtime& rt, LineInfo& line, int& n)
{
    // Reads only the object number from slot 0. Each statement checks the object's kind with
    // acceptedObject after reading its other arguments, so an argument error is reported before a
    // kind error.
    return objectNumberArg(rt, line, 0, n);
}

void fontName(Runtime& rt, LineInfo& line)
{
    int n;
    std::string name;
    if (!fontObject(rt, line, n) || !textArgument(rt, line, 1, name)) return;
    if (!acceptedObject(rt, n, KindSet::all() - kRefused)) return;
    const QString family = fromLatin1(name);
    changeFont(guiState(rt), n, [&](QFont& f) { f.setFamily(family); });
}

void fontSize(Runtime& rt, LineInfo& line)
{
    int n, size;
    // Sizes are points from 1 to 30. Anything else reports ValueNotIn1To30 before the object is
    // checked.
    if (!fontObject(rt, line, n) || !rangedArg(rt, line, 1, 1, 30, errors::ValueNotIn1To30, size)) return;
    if (!acceptedObject(rt, n, KindSet::all() - kRefused)) return;
    changeFont(guiState(rt), n, [&](QFont& f) { f.setPointSize(size); });
}

void fontColor(Runtime& rt, LineInfo& line)
{
    int n;
    QColor color;
    if (!fontObject(rt, line, n) || !colorArgs(rt, line, 1, color)) return;
    if (!acceptedObject(rt, n, KindSet::all() - kRefused)) return;
    GuiState& s = guiState(rt);
    // The surface only stores the colour for later printed text. Unlike changeFont, nothing is
    // repainted here.
    if (SurfaceView* surface = s.surfaceOf(n)) surface->surface().fontColor = color;
    GuiObject* o = s.objects.find(n);
    if (n != 0 && (!kinds::Fonts.has(o->rec.kind) || o->rec.kind == Kind::Picture)) return;
    if (QWidget* w = s.widgetOf(n)) {
        QPalette p = w->palette();
        // Setting all three roles colours label text, editable text and button text alike.
        p.setColor(QPalette::WindowText, color);
        p.setColor(QPalette::Text, color);
        p.setColor(QPalette::ButtonText, color);
        w->setPalette(p);
    }
}

enum class Style { Bold, Italic, Underline, Strike };

// Style and on/off are template parameters, so each of the eight style statements is its own
// instantiation. The switch resolves at compile time, and the lambda captures nothing.
template <Style S, bool On>
void fontStyle(Runtime& rt, LineInfo& line)
{
    int n;
    if (!fontObject(rt, line, n) || !acceptedObject(rt, n, KindSet::all() - kRefused)) return;
    changeFont(guiState(rt), n, [](QFont& f) {
        switch (S) {
        case Style::Bold: f.setBold(On); break;
        case Style::Italic: f.setItalic(On); break;
        case Style::Underline: f.setUnderline(On); break;
        case Style::Strike: f.setStrikeOut(On); break;
        }
    });
}

}  // namespace

void registerFontStatements(StatementTable& t)
{
    t.add(Stmt::K_FONT_NAME, fontName);
    t.add(Stmt::K_FONT_SIZE, fontSize);
    t.add(Stmt::K_FONT_COLOR, fontColor);
    t.add(Stmt::K_FONT_BOLD, fontStyle<Style::Bold, true>);
    t.add(Stmt::K_FONT_BOLD_OFF, fontStyle<Style::Bold, false>);
    t.add(Stmt::K_FONT_ITALIC, fontStyle<Style::Italic, true>);
    t.add(Stmt::K_FONT_ITALIC_OFF, fontStyle<Style::Italic, false>);
    t.add(Stmt::K_FONT_UNDERLINE, fontStyle<Style::Underline, true>);
    t.add(Stmt::K_FONT_UNDERLINE_OFF, fontStyle<Style::Underline, false>);
    t.add(Stmt::K_FONT_STRIKE, fontStyle<Style::Strike, true>);
    t.add(Stmt::K_FONT_STRIKE_OFF, fontStyle<Style::Strike, false>);
}

}  // namespace zx
