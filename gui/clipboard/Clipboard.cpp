// The system's clipboard (QClipboard) holds Unicode text; the program's texts
// are Latin-1, converted on the way in and out (a character outside Latin-1
// reads back as "?").
#include "gui/clipboard/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>

#include "gui/GuiFrontend.h"
#include "gui/ObjectArgs.h"

namespace zx {

namespace {

// The memo named by the statement's object number (46, 47, 51, 50 for any
// other kind), or null after reporting.
QPlainTextEdit* memoArg(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n) || !acceptedObject(rt, n, KindSet{Kind::Memo})) return nullptr;
    return qobject_cast<QPlainTextEdit*>(guiState(rt).widgetOf(n));
}

// The memo's own editing commands, which work on its selection.
template <void (QPlainTextEdit::*command)()> void onMemo(Runtime& rt, LineInfo& line)
{
    if (QPlainTextEdit* memo = memoArg(rt, line)) (memo->*command)();
}

void stringCopy(Runtime& rt, LineInfo& line)
{
    std::string text;
    if (!textArgument(rt, line, 0, text)) return;
    QGuiApplication::clipboard()->setText(fromLatin1(text));
}

std::string clipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? toLatin1(data->text()) : std::string();
}

class ClipboardModule : public Module {
public:
    const char* name() const override { return "clipboard"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_CLIPBOARD_CUT, onMemo<&QPlainTextEdit::cut>);
        t.add(Stmt::K_CLIPBOARD_COPY, onMemo<&QPlainTextEdit::copy>);
        t.add(Stmt::K_CLIPBOARD_PASTE, onMemo<&QPlainTextEdit::paste>);
        t.add(Stmt::K_CLIPBOARD_STRING_COPY, stringCopy);
    }
    bool systemString(Runtime&, SystemVariable v, std::string& out) override
    {
        if (v != SystemVariable::CLIPBOARD_STRING_PASTE_S) return false;
        out = clipboardText();
        return true;
    }
};

}  // namespace

std::unique_ptr<Module> makeClipboardModule() { return std::make_unique<ClipboardModule>(); }

}  // namespace zx
