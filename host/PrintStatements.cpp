// PRINT, PRINT_LOCATE, PRINT_X_LOCATE, PRINT_Y_LOCATE, INPUT and its options,
// and MESSAGE.
#include <vector>

#include "host/CoreModules.h"
#include "host/Frontend.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "values/Details.h"
#include "values/Evaluator.h"
#include "values/VariableTarget.h"

namespace zx {

namespace {

// The items of a PRINT statement, split once.
struct PrintData : StatementData {
    // One printed item: its trimmed text and kind are set once at parsing, its expression is
    // compiled the first time the line runs, and `literal` then points at the quoted text inside
    // the compiled expression.
    struct Item {
        std::string text;
        bool isString = false;
        const CompiledExpression* expr = nullptr;
        const std::string* literal = nullptr;  // a quoted text alone: printed as it stands
    };
    std::vector<Item> items;
    // True only when the list ends with a separator of code 2 and nothing after it; imprime then
    // keeps the next print on the same line.
    bool stayOnLine = false;
};

bool isAlnumOrUnderscore(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A quoted text, or a name made of letters, digits and '_' followed by '$'
// (a string variable or a string function), is printed as a string.
bool printsAsString(std::string_view item)
{
    // Examples: "A$" stops at '$' and prints as a string; "N1$(2)" too; "12$" starts with a digit
    // and "X" is under two characters, so both print as numbers.
    if (!item.empty() && item[0] == '"') return true;
    if (item.size() < 2 || (item[0] >= '0' && item[0] <= '9')) return false;
    size_t i = 1;
    while (i < item.size() && isAlnumOrUnderscore(item[i])) ++i;
    return i < item.size() && item[i] == '$';
}

PrintData& printData(LineInfo& line)
{
    if (!line.data) {
        auto d = std::make_unique<PrintData>();
        // The first six characters are skipped, the length of "PRINT ".
        std::string list = line.written.size() > 6 ? line.written.substr(6) : std::string();
        std::string item;
        for (;;) {
            // Extrait_Gauche_PRINT gives the separator after the item, 0 when none follows; the
            // parsed items are kept on the line, so later runs skip this loop.
            const int separator = Extrait_Gauche_PRINT(list, item);
            PrintData::Item it;
            it.text = trimLeft(item);
            it.isString = printsAsString(it.text);
            d->items.push_back(std::move(it));
            if (separator == 0) break;
            // A separator with only blanks after it ends the list without adding an empty item.
            if (trimView(list).empty()) {
                d->stayOnLine = separator == 2;
                break;
            }
        }
        line.data = std::move(d);
    }
    return *line.dataAs<PrintData>();
}

void print(Runtime& rt, LineInfo& line)
{
    // PRINT alone prints an empty text and moves to the next line.
    if (line.keyword->mode == ArgMode::None) {
        rt.frontend.imprime(std::string(), false);
        return;
    }
    PrintData& d = printData(line);
    Evaluator& ev = rt.evaluator();
    std::string joined, text;
    for (PrintData::Item& item : d.items) {
        if (!item.expr) {
            item.expr = ev.compile(item.text);
            const CompiledExpression& e = *item.expr;
            // A string item compiled to one pushed text is kept as that text, so later runs append
            // it without evaluating.
            if (item.isString && e.valid && e.code.size() == 1 && e.code[0].op == OpCode::PushText)
                item.literal = &e.texts[static_cast<size_t>(e.code[0].operand)];
        }
        if (item.literal) {
            joined += *item.literal;
        } else if (item.isString) {
            // The first item that fails reports its error and ends the statement; nothing of the
            // joined text is printed.
            if (!ev.evaluateString(item.expr, text)) {
                rt.reportError(errors::NotCorrectStringExpression);
                return;
            }
            joined += text;
        } else {
            double value;
            if (!ev.evaluateNumeric(item.expr, value)) {
                rt.reportError(errors::NotCorrectArithmeticExpression);
                return;
            }
            // The number is appended as displayNumber gives it for the value just evaluated.
            joined += ev.displayNumber();
        }
    }
    rt.frontend.imprime(joined, d.stayOnLine);
}

void printLocate(Runtime& rt, LineInfo& line)
{
    double x, y;
    // Both coordinates must evaluate; either failing reports the one error.
    if (!rt.numericArg(line, 0, x) || !rt.numericArg(line, 1, y)) {
        rt.reportError(errors::NotCorrectArithmeticExpression);
        return;
    }
    rt.frontend.movePrintPosition(x, y);
}

void printXLocate(Runtime& rt, LineInfo& line)
{
    double x;
    if (!rt.numericArg(line, 0, x, errors::NotCorrectArithmeticExpression)) return;
    // nullopt leaves the y coordinate where it is.
    rt.frontend.movePrintPosition(x, std::nullopt);
}

void printYLocate(Runtime& rt, LineInfo& line)
{
    double y;
    if (!rt.numericArg(line, 0, y, errors::NotCorrectArithmeticExpression)) return;
    rt.frontend.movePrintPosition(std::nullopt, y);
}

// ---- INPUT --------------------------------------------------------------------

struct InputData : StatementData {
    bool hasPrompt = false;
    std::string prompt;
    std::string variable;  // upper case
};

// Parses `"prompt"; VAR` or just `VAR` once, keeping it on the line. A form with a prompt needs
// exactly one pair of quotes and a ';' after the closing one; the last ';' is used, so `INPUT
// "Name"; N$` gives prompt "Name" and variable "N$". A malformed form is stored as prepError,
// reported on every run.
InputData& inputData(LineInfo& line)
{
    if (!line.data) {
        auto d = std::make_unique<InputData>();
        const std::string rest = trimLeft(line.written.size() > 6 ? line.written.substr(6) : std::string());
        if (!rest.empty() && rest[0] == '"') {
            const size_t close = rest.find('"', 1);
            const size_t semicolon = rest.rfind(';');
            const bool oneQuotePair = close != std::string::npos && rest.find('"', close + 1) == std::string::npos;
            if (!oneQuotePair || semicolon == std::string::npos || semicolon < close) {
                line.prepError = errors::NotCorrectExpression;
            } else {
                d->hasPrompt = true;
                d->prompt = rest.substr(1, close - 1);
                d->variable = toUpperAscii(trim(std::string_view(rest).substr(semicolon + 1)));
            }
        } else {
            d->variable = toUpperAscii(trim(rest));
        }
        line.data = std::move(d);
    }
    return *line.dataAs<InputData>();
}

// The numbered error for a variable reference that cannot take a value.
int targetError(Runtime& rt, const VariableTarget& t)
{
    const int language = rt.messageLanguage();
    auto is = [&](const Detail& d) { return startsWith(t.message, d.in(language)); };
    if (t.message.empty()) return dimensionsOfKind(t.kind) == 0 ? errors::IllegalInstruction : errors::VariableIsArray;
    if (is(details::TargetIllegalName)) return errors::IllegalVariableName;
    if (is(details::TargetNotDefined)) return errors::NotDefinedVariable;
    if (is(details::TargetIndexOutOfRange)) return errors::ArrayIndexOutOfRange;
    if (is(details::TargetBadIndexList)) return errors::NotCorrectIndexExpression;
    return errors::NotCorrectArithmeticExpression;
}

void input(Runtime& rt, LineInfo& line)
{
    InputData& d = inputData(line);
    if (line.prepError) {
        rt.reportError(line.prepError);
        return;
    }
    const VariableTarget target = parseVariableTarget(rt.evaluator(), d.variable);
    if (!target.ok) {
        rt.reportError(targetError(rt, target));
        return;
    }
    std::string typed;
    do {
        // With the mark on, "?" follows the prompt, or is printed alone when there is no prompt.
        if (d.hasPrompt) rt.frontend.imprime(rt.input.mark ? d.prompt + "?" : d.prompt, true);
        else if (rt.input.mark) rt.frontend.imprime("?", true);
        if (!rt.frontend.readTypedLine(typed, rt.input.visible)) {
            // No more input will come: the run ends quietly.
            rt.scheduler().stop();
            return;
        }
    } while (typed.empty() && rt.input.redo && !rt.frontend.inputFromControl());
    // An empty answer leaves the variable unchanged.
    if (typed.empty()) return;
    if (isStringKind(target.kind)) {
        // A typed text is data: it is stored as it is, blanks and all.
        storeText(rt.store(), target, typed);
        return;
    }
    // A numeric target gets the typed text evaluated as an expression; a nonzero result is the
    // error number to report.
    if (int error = assignExpression(rt.evaluator(), target, typed)) rt.reportError(error);
}

// One handler per option and value, chosen by the member pointer at compile time.
template <bool Runtime::InputOptions::*Option, bool Value>
void setInputOption(Runtime& rt, LineInfo&)
{
    // Only this option changes; the others keep their values until the next run resets them all.
    rt.input.*Option = Value;
}

void message(Runtime& rt, LineInfo& line)
{
    std::string text;
    if (!rt.stringArg(line, 0, text, errors::NotCorrectStringExpression)) return;
    rt.frontend.messageBox(text);
}

}  // namespace

void registerPrintStatements(StatementTable& t)
{
    using IO = Runtime::InputOptions;
    // PRINT, its three position statements and MESSAGE each get their own handler; INPUT has one
    // handler plus one per value of each of its three options.
    t.add(Stmt::K_PRINT, print);
    t.add(Stmt::K_PRINT_LOCATE, printLocate);
    t.add(Stmt::K_PRINT_X_LOCATE, printXLocate);
    t.add(Stmt::K_PRINT_Y_LOCATE, printYLocate);
    t.add(Stmt::K_INPUT, input);
    t.add(Stmt::K_INPUT_MARK_ON, setInputOption<&IO::mark, true>);
    t.add(Stmt::K_INPUT_MARK_OFF, setInputOption<&IO::mark, false>);
    t.add(Stmt::K_INPUT_REDO_ON, setInputOption<&IO::redo, true>);
    t.add(Stmt::K_INPUT_REDO_OFF, setInputOption<&IO::redo, false>);
    t.add(Stmt::K_INPUT_VISIBLE_ON, setInputOption<&IO::visible, true>);
    t.add(Stmt::K_INPUT_VISIBLE_OFF, setInputOption<&IO::visible, false>);
    t.add(Stmt::K_MESSAGE, message);
}

}  // namespace zx
