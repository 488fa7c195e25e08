// CAPTION, TEXT, COLOR, HINT, HINT_HIDE, the CURSOR_ statements, SECRET_ON,
// SECRET_OFF, MARK_ON, MARK_OFF, SELECT_TEXT and CARET_POSITION.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBlock>
#include <QToolTip>

#include "gui/FormWindow.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"
#include "gui/SurfaceView.h"

namespace zx {

namespace {

// Kinds that CAPTION accepts; any accepted kind not named in the switch in caption (Button, Check,
// Option) is treated as a QAbstractButton.
const KindSet kCaptionKinds{Kind::None, Kind::Button, Kind::Alpha, Kind::Form, Kind::Check, Kind::Option,
                            Kind::SubMenu, Kind::Container, Kind::ContainerOption};
// Kinds that COLOR accepts; windows go to FormWindow::setColor, pictures are painted over and
// every other kind gets a palette.
const KindSet kColorKinds{Kind::None, Kind::Scene3D, Kind::Edit, Kind::Memo, Kind::Combo, Kind::Alpha,
                          Kind::Form, Kind::List, Kind::Picture, Kind::Check, Kind::Option, Kind::Movie};
// Kinds that accept HINT, HINT_HIDE and the CURSOR_ statements: every kind except the dialogs,
// MainMenu, SubMenu, Sound and DList.
const KindSet kHintKinds = KindSet::all() - (kinds::Dialogs | KindSet{Kind::MainMenu, Kind::SubMenu, Kind::Sound,
                                                                  Kind::DList});
// Kinds that have an editable text line or text area, used by SELECT_TEXT and CARET_POSITION.
const KindSet kEditable{Kind::Edit, Kind::Memo, Kind::Combo, Kind::Spin};

// The line edit inside an edit box, an editable combo box or a spin edit.
QLineEdit* lineEditOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    // A spin box keeps its line edit as a child widget, so it is found by type.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
    return nullptr;
}

// Object 0 is the main window and is handled as Kind::None whatever its record holds. Unless the
// program runs stand-alone, its caption is also sent to the editor as "-3/" followed by the text.
void caption(Runtime& rt, LineInfo& line)
{
    int n;
    std::string text;
    if (!objectNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, text)) return;
    GuiObject* o = acceptedObject(rt, n, kCaptionKinds);
    if (!o) return;
    const QString q = fromLatin1(text);
    QWidget* w = guiState(rt).widgetOf(n);
    switch (n == 0 ? Kind::None : o->rec.kind) {
    case Kind::None:
        static_cast<FormWindow*>(w)->setCaption(q);
        if (!rt.standAlone) rt.Send_To_Editor("-3/" + text);
        break;
    case Kind::Form: static_cast<FormWindow*>(w)->setCaption(q); break;
    case Kind::Alpha: static_cast<QLabel*>(w)->setText(q); break;
    // A submenu has no widget of its own, so its text goes on the QAction kept as the object's
    // element.
    case Kind::SubMenu: static_cast<QAction*>(o->element.data())->setText(q); break;
    case Kind::Container:
    case Kind::ContainerOption: static_cast<QGroupBox*>(w)->setTitle(q); break;
    default: static_cast<QAbstractButton*>(w)->setText(q); break;
    }
}

// TEXT accepts only edit boxes and combo boxes, and a combo box gets new edit text rather than a
// new item.
void textStatement(Runtime& rt, LineInfo& line)
{
    int n;
    std::string text;
    if (!objectNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, text)) return;
    GuiObject* o = acceptedObject(rt, n, {Kind::Edit, Kind::Combo});
    if (!o) return;
    if (o->rec.kind == Kind::Edit) static_cast<QLineEdit*>(o->widget.data())->setText(fromLatin1(text));
    else static_cast<QComboBox*>(o->widget.data())->setEditText(fromLatin1(text));
    // A text longer than the box shows its start.
    lineEditOf(o->widget)->setCursorPosition(0);
}

void colorStatement(Runtime& rt, LineInfo& line)
{
    int n;
    QColor color;
    if (!objectNumberArg(rt, line, 0, n) || !colorArgs(rt, line, 1, color)) return;
    GuiObject* o = acceptedObject(rt, n, kColorKinds);
    if (!o) return;
    GuiState& s = guiState(rt);
    // The main window and forms are recoloured through FormWindow before the kind is tested, so
    // they never reach the picture or palette code.
    if (FormWindow* form = s.formWindowOf(n)) {
        form->setColor(color);
        return;
    }
    if (o->rec.kind == Kind::Picture) {
        // The picture is painted over, column by column, in the colour.
        auto* view = static_cast<SurfaceView*>(o->widget.data());
        QPainter p(&view->surface().image());
        p.fillRect(QRect(QPoint(0, 0), view->size()), color);
        p.end();
        view->refresh();
        return;
    }
    QWidget* w = o->widget;
    if (!w) return;
    // Base colours text fields, Window colours plain backgrounds and Button colours buttons, so
    // setting all three covers each kind whatever role it paints with; autoFillBackground makes
    // the widget actually paint its Window role.
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// Answers the tooltip requests over a widget whose hints are hidden, so that
// they do not reach the window behind it either.
class HintBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    // Only tooltip events on widgets marked hidden are taken, and every other event passes on
    // unchanged. Returning true ends the event, so neither the widget nor its parents show a hint.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip || !watched->property(kHintHiddenProperty).toBool()) return false;
        QToolTip::hideText();
        e->accept();
        return true;
    }
};

// A null text hides the hints and a non-null text sets the tooltip and clears the hidden mark. One
// blocker serves the whole application and is parented to qApp.
void showHints(QWidget* w, const QString* text)
{
    static HintBlocker* const blocker = new HintBlocker(qApp);
    if (text) w->setToolTip(*text);
    w->setProperty(kHintHiddenProperty, text == nullptr);
    // Removing the filter before installing it keeps it on the widget only once, however often
    // HINT or HINT_HIDE runs.
    w->removeEventFilter(blocker);  // installed once
    w->installEventFilter(blocker);
}

void hint(Runtime& rt, LineInfo& line)
{
    int n;
    std::string text;
    // Errors are checked in order: the object number, then the text, then the object's kind.
    if (!objectNumberArg(rt, line, 0, n) || !textArgument(rt, line, 1, text) || !acceptedObject(rt, n, kHintKinds)) return;
    const QString q = fromLatin1(text);
    if (QWidget* w = guiState(rt).widgetOf(n)) showHints(w, &q);
}

void hintHide(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, kHintKinds)) return;
    if (QWidget* w = guiState(rt).widgetOf(n)) showHints(w, nullptr);
}

// Shape -1 (CURSOR_DEFAULT) restores the cursor remembered under kOwnCursor, and every other Shape
// is a Qt::CursorShape set on both the widget and its inner part.
template <int Shape>
void cursorStatement(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, kHintKinds)) return;
    GuiState& s = guiState(rt);
    QWidget* w = s.widgetOf(n);
    if (!w) return;
    // The cursor covers the whole object: a window's client area, the text
    // area of a memo or list, the edit line of a combo box or spin edit.
    QWidget* inner = nullptr;
    if (FormWindow* form = s.formWindowOf(n)) inner = form->client();
    else if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) inner = area->viewport();
    else if (QLineEdit* e = lineEditOf(w); e != w) inner = e;
    for (QWidget* target : {w, inner}) {
        if (!target) continue;
        // The default cursor is the control's own (a line edit's I-beam),
        // remembered before the program first changes it.
        static const char* const kOwnCursor = "zxOwnCursor";
        QVariant own = target->property(kOwnCursor);
        if (!own.isValid()) {
            // A child with an explicitly set cursor, such as a line edit's I-beam, is remembered
            // by shape. Anything else is remembered as -1, which later unsets the cursor so the
            // parent's cursor shows; for example CURSOR_ARROW and then CURSOR_DEFAULT puts an edit
            // box back to its I-beam.
            own = target->testAttribute(Qt::WA_SetCursor) && !target->isWindow()
                ? QVariant(static_cast<int>(target->cursor().shape())) : QVariant(-1);
            target->setProperty(kOwnCursor, own);
        }
        const int shape = Shape < 0 ? own.toInt() : Shape;
        if (shape < 0) target->unsetCursor();
        else target->setCursor(static_cast<Qt::CursorShape>(shape));
    }
}

template <bool On>
void secret(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    // Only edit boxes change; any other valid object is accepted without an error and left as it
    // is.
    if (!o || o->rec.kind != Kind::Edit) return;
    auto* edit = static_cast<QLineEdit*>(o->widget.data());
    // Hidden characters show as "*", whatever the style's own choice.
    edit->setStyleSheet(On ? QStringLiteral("lineedit-password-character: 42") : QString());
    edit->setEchoMode(On ? QLineEdit::Password : QLineEdit::Normal);
}

template <bool On>
void mark(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    // Only check boxes and option buttons change; any other valid object is ignored without an
    // error.
    if (!o || (o->rec.kind != Kind::Check && o->rec.kind != Kind::Option)) return;
    auto* button = static_cast<QAbstractButton*>(o->widget.data());
    // An exclusive radio button cannot be unchecked directly.
    const bool exclusive = button->autoExclusive();
    // Exclusivity is switched off only while unchecking and is then put back, so the option group
    // keeps its behaviour afterwards.
    if (!On) button->setAutoExclusive(false);
    button->setChecked(On);
    button->setAutoExclusive(exclusive);
}

void selectText(Runtime& rt, LineInfo& line)
{
    int n, start, length;
    if (!objectNumberArg(rt, line, 0, n) || !greaterThanZeroArg(rt, line, 1, errors::ZeroOrNegativeValue, start) ||
        !greaterThanZeroArg(rt, line, 2, errors::ZeroOrNegativeValue, length))
        return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    if (!o || !kEditable.has(o->rec.kind)) return;
    // A start below 1 (a value under 0.5 rounds to 0) is the first character;
    // a selection past the end stops at the end.
    const qint64 from = std::max(start, 1) - 1;
    // For example, start 3 and length 2 give from 2 and to 4, which selects the third and fourth
    // characters.
    const qint64 to = from + length;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(o->widget.data())) {
        QTextCursor c = memo->textCursor();
        // characterCount includes the document's final paragraph separator, so subtracting 1 gives
        // the position after the last character; "abc" gives 4 - 1 = 3.
        const qint64 size = memo->document()->characterCount() - 1;
        c.setPosition(static_cast<int>(std::min(from, size)));
        c.setPosition(static_cast<int>(std::min(to, size)), QTextCursor::KeepAnchor);
        memo->setTextCursor(c);
    } else if (QLineEdit* e = lineEditOf(o->widget)) {
        const qint64 size = e->text().size();
        const int first = static_cast<int>(std::min(from, size));
        // For example, "abcde" with start 5 and length 10 gives from 4 and to 14, which is capped
        // at 5, so setSelection(4, 1) selects "e".
        e->setSelection(first, static_cast<int>(std::min(to, size) - first));
    }
}

void caretPosition(Runtime& rt, LineInfo& line)
{
    int n, position;
    // Position 0 is before the first character, and a position past the end puts the caret at the
    // end; 9 in "abc" gives 3.
    if (!objectNumberArg(rt, line, 0, n) || !notNegativeArg(rt, line, 1, errors::NegativeValue, position)) return;
    GuiObject* o = acceptedObject(rt, n, kinds::AnyObject);
    if (!o || !kEditable.has(o->rec.kind)) return;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(o->widget.data())) {
        QTextCursor c = memo->textCursor();
        c.setPosition(std::min(position, memo->document()->characterCount() - 1));
        memo->setTextCursor(c);
    } else if (QLineEdit* e = lineEditOf(o->widget)) {
        e->setCursorPosition(std::min(position, static_cast<int>(e->text().size())));
    }
}

}  // namespace

// Binds each statement code to its handler; the cursor, secret and mark statements each share one
// template, instantiated once for each shape or state.
void registerTextStatements(StatementTable& t)
{
    t.add(Stmt::K_CAPTION, caption);
    t.add(Stmt::K_TEXT, textStatement);
    t.add(Stmt::K_COLOR, colorStatement);
    t.add(Stmt::K_HINT, hint);
    t.add(Stmt::K_HINT_HIDE, hintHide);
    t.add(Stmt::K_CURSOR_DEFAULT, cursorStatement<-1>);
    t.add(Stmt::K_CURSOR_ARROW, cursorStatement<Qt::ArrowCursor>);
    t.add(Stmt::K_CURSOR_CROSS, cursorStatement<Qt::CrossCursor>);
    t.add(Stmt::K_CURSOR_BEAM, cursorStatement<Qt::IBeamCursor>);
    t.add(Stmt::K_CURSOR_POINT, cursorStatement<Qt::PointingHandCursor>);
    t.add(Stmt::K_CURSOR_HELP, cursorStatement<Qt::WhatsThisCursor>);
    t.add(Stmt::K_CURSOR_HOURGLASS, cursorStatement<Qt::WaitCursor>);
    t.add(Stmt::K_CURSOR_NOPARKING, cursorStatement<Qt::ForbiddenCursor>);
    t.add(Stmt::K_CURSOR_HIDE, cursorStatement<Qt::BlankCursor>);
    t.add(Stmt::K_SECRET_ON, secret<true>);
    t.add(Stmt::K_SECRET_OFF, secret<false>);
    t.add(Stmt::K_MARK_ON, mark<true>);
    t.add(Stmt::K_MARK_OFF, mark<false>);
    t.add(Stmt::K_SELECT_TEXT, selectText);
    t.add(Stmt::K_CARET_POSITION, caretPosition);
}

}  // namespace zx
