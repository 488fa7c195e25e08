// Functions and system variables answered by the host: program arguments,
// date and time, labels, and the message and input dialogs.
#include "host/HostFunctions.h"

#include <QDateTime>
#include <QLocale>

#include "host/Frontend.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"

namespace zx {

namespace {

// Converts a Qt string to Latin-1 bytes; the length is passed so every byte of the array is kept,
// zeros included.
std::string latin1(const QString& s)
{
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

void defineDialogs(Runtime& rt)
{
    using Kind = Frontend::DialogKind;
    struct Dialog { const char* name; Kind kind; bool yesNo; };
    static const Dialog dialogs[] = {
        {"MESSAGE_INFORMATION_OK", Kind::Information, false},
        {"MESSAGE_WARNING_OK", Kind::Warning, false},
        {"MESSAGE_ERROR_OK", Kind::Error, false},
        {"MESSAGE_CONFIRMATION_OK", Kind::Confirmation, false},
        {"MESSAGE_INFORMATION_YES_NO", Kind::Information, true},
        {"MESSAGE_WARNING_YES_NO", Kind::Warning, true},
        {"MESSAGE_ERROR_YES_NO", Kind::Error, true},
        {"MESSAGE_CONFIRMATION_YES_NO", Kind::Confirmation, true},
    };
    for (const Dialog& d : dialogs) {
        // Each function captures its table entry by value and the runtime by reference, so the
        // runtime must outlive the evaluator's functions; the front end's answer (1 OK or Yes, 2
        // No, 0 otherwise) is returned unchanged.
        rt.evaluator().defineFunction(d.name, [&rt, d](FunctionCall& call) {
            return call.returnNumber(rt.frontend.messageDialog(d.kind, d.yesNo, call.text(0)));
        });
    }
    // Arguments are caption, prompt and default text; rt.messageText receives the entered text, or
    // the default on cancel, and the result is 1 when confirmed, else 0.
    rt.evaluator().defineFunction("MESSAGE_INPUT", [&rt](FunctionCall& call) {
        std::string entered;
        const bool confirmed = rt.frontend.inputDialog(call.text(0), call.text(1), call.text(2), entered);
        rt.messageText = confirmed ? entered : call.text(2);
        return call.returnNumber(confirmed ? 1 : 0);
    });
    // Same dialog, but the text is the result and rt.messageText is left alone.
    rt.evaluator().defineFunction("MESSAGE_INPUT$", [&rt](FunctionCall& call) {
        std::string entered;
        const bool confirmed = rt.frontend.inputDialog(call.text(0), call.text(1), call.text(2), entered);
        return call.returnText(confirmed ? entered : call.text(2));
    });
}

}  // namespace

void registerHostFunctions(Runtime& rt)
{
    rt.evaluator().defineFunction("PARAM_VALUE$", [&rt](FunctionCall& call) {
        // The index is rounded and zero-based; negative or past-the-end indices give empty text,
        // so with two arguments PARAM_VALUE$(2) returns "".
        const int32_t n = call.rounded(0);
        const bool exists = n >= 0 && static_cast<size_t>(n) < rt.programArguments.size();
        return call.returnText(exists ? rt.programArguments[static_cast<size_t>(n)] : std::string());
    });
    rt.evaluator().defineFunction("LABEL", [&rt](FunctionCall& call) {
        // The name is upper-cased (ASCII) first, so LABEL("loop") and LABEL("LOOP") agree.
        return call.returnNumber(rt.labels.Controle_Label(toUpperAscii(call.text(0))) ? 1 : 0);
    });
    defineDialogs(rt);
}

namespace {

// The locale's long time format without its time zone: "h:mm:ss AP t" gives
// "h:mm:ss AP". Quoted literal text is kept as it is.
QString timeFormatWithoutZone()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        // A quote toggles literal mode and is itself kept, so a 't' inside quotes survives.
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        kept += c;
    }
    // Dropping the zone can leave "()" and double blanks, as from "h:mm:ss (t)"; both go and the
    // ends are trimmed.
    kept.replace(QStringLiteral("()"), QString());
    while (kept.contains(QStringLiteral("  "))) kept.replace(QStringLiteral("  "), QStringLiteral(" "));
    return kept.trimmed();
}

}  // namespace

std::string currentTimeText()
{
    // The format is worked out once per process.
    static const QString format = timeFormatWithoutZone();
    return latin1(QLocale::system().toString(QTime::currentTime(), format));
}

std::string currentDateText()
{
    return latin1(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

}  // namespace zx
