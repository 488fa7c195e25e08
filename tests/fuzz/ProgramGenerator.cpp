/*
 * Builds random and systematic programs in the runtime's language for fuzzing, drawing on the
 * keyword table and the reserved-function table. Control-flow keywords and families that reach
 * outside the scratch space are filtered out. number, text and condition build expressions
 * recursively, with a depth cut-off. statement combines them with keywords, IF, FOR and SELECT.
 * program and sweep pass their statements through resumable, so that an error in one statement
 * moves on to the next.
 */
#include "ProgramGenerator.h"

#include <array>
#include <set>
#include <string_view>

#include "host/Keywords.h"
#include "values/ReservedFunctions.h"

namespace zx::fuzz {

namespace {

// Every variable that the generated expressions and assignments refer to is declared here, at the
// top of each program.
constexpr const char* kDeclarations = "DIM A, B, I%, J%, S$, T$, N%(10), R(5), M$(3,3)\n";

// Numbers at and beyond every boundary a statement may convert to. The
// language has no exponent notation: huge and tiny ones are powers of ten.
constexpr std::array kNumbers = {"0", "1", "-1", "2", "3", "0.5", "2.5", "-7.25", "255", "256", "-256",
                                 "65535", "2147483647", "-2147483648", "2147483648", "4294967296",
                                 "POWER(10,15)", "POWER(10,300)", "-POWER(10,300)", "POWER(10,-300)",
                                 "99999999999999999999"};
// Texts with the characters that split arguments and lines, NUL and high bytes.
constexpr std::array kTexts = {"\"\"", "\"abc\"", "\"a,b\"", "\"a:b\"", "\" x \"", "\"12\"", "\"-3.5\"",
                               "CHR$(34)", "CHR$(0)", "CHR$(255)", "\"x\"+CHR$(0)+\"y\"", "STRING$(3000,\"w\")",
                               "\"REM x\"", "\"1E999\""};
// File names: plain names inside the scratch directory only, one with a NUL.
constexpr std::array kNames = {"\"a.txt\"", "\"b.bas\"", "\"data.bin\"", "\"sub\"", "\"\"", "\"A.TXT\"",
                               "\"keep.txt\"+CHR$(0)+\".bak\"", "\"pic.bmp\"", "\"x.jpg\""};
// System values that need no arguments, used wherever a number is drawn.
constexpr std::array kSystemNumbers = {"NUMBER_OBJECTS", "NUMBER_EVENTS", "ERROR_NUMBER", "ERROR_LINE",
                                       "SCREEN_X", "KEY_DOWN_CODE", "NUMBER_CLICK", "PARAM_NUMBER"};
// sweep creates one object of each kind, numbered from 1 in this order.
constexpr std::array kObjectKinds = {"BUTTON", "EDIT", "MEMO", "COMBO", "ALPHA", "FORM", "LIST", "PICTURE",
                                     "CHECK", "OPTION", "MAIN_MENU", "SUB_MENU", "SOUND", "MOVIE", "BAR",
                                     "OPEN_DIALOG", "SAVE_DIALOG", "SCROLL_BAR", "PROGRESS_BAR", "SPIN", "GRID",
                                     "CONTAINER", "DLIST", "TIMER", "CONTAINER_OPTION", "IMAGE"};

// Matched by substring, so any keyword containing FILE, DIR_, LOAD or SAVE, such as FILE_LOAD,
// gets only file names from kNames or small numbers as arguments.
bool isFileKeyword(std::string_view k)
{
    return k.find("FILE") != std::string_view::npos || k.find("DIR_") != std::string_view::npos
        || k.find("LOAD") != std::string_view::npos || k.find("SAVE") != std::string_view::npos
        || k == "TRACE_ON" || k == "CHAIN";
}

// Keywords with ArgMode::Own are left out. argumentCount gives them no arguments, and they are not
// generated here.
std::vector<const Keyword*> fuzzableKeywords()
{
    std::vector<const Keyword*> out;
    for (const Keyword& k : allKeywords())
        if (k.mode != ArgMode::Own && mayFuzzKeyword(k.text)) out.push_back(&k);
    return out;
}

std::vector<const ReservedFunction*> fuzzableFunctions()
{
    std::vector<const ReservedFunction*> out;
    for (int i = 0; i < reservedFunctionCount(); ++i)
        if (mayFuzzFunction(std::string(reservedFunction(i).name))) out.push_back(&reservedFunction(i));
    return out;
}

// Modes up to Own take no arguments; any later mode takes its numeric value minus one, so a mode
// with value 3 gets two arguments.
int argumentCount(ArgMode mode) { return mode <= ArgMode::Own ? 0 : static_cast<int>(mode) - 1; }

}  // namespace

// A keyword missing from the keyword table is refused, just like an excluded one.
bool mayFuzzKeyword(const char* keyword)
{
    static const std::set<std::string_view> excluded = {
        // Control flow the generator builds itself, so that programs end.
        "GOTO", "GOSUB", "RETURN", "CHAIN", "WAIT", "LABEL", "ON_ERROR_GOTO", "OFF_ERROR_GOTO", "WHILE",
        "END_WHILE", "REPEAT", "UNTIL", "FOR", "NEXT", "IF", "ELSE", "END_IF", "SELECT", "CASE", "END_SELECT",
        "INPUT", "END", "TERMINATE", "STOP", "REM", "'", "DATA"};
    const std::string_view k = keyword;
    if (excluded.count(k)) return false;
    for (const Keyword& kw : allKeywords()) {
        if (k != kw.text) continue;
        // Families that reach outside the machine's scratch space.
        return kw.family != Family::Launch && kw.family != Family::Spreadsheet && kw.family != Family::Library
            && kw.family != Family::Port;
    }
    return false;
}

// rfind at position 0 is a prefix test: names starting with DLL_ or EXCEL are refused, and
// PARALLEL_INP is refused by exact match.
bool mayFuzzFunction(const std::string& name)
{
    return name.rfind("DLL_", 0) != 0 && name.rfind("EXCEL", 0) != 0 && name != "PARALLEL_INP";
}

// All labels are declared before any statement. Each statement then gets its own ON_ERROR_GOTO
// pointing to a label placed right after it, so an error resumes at the next statement. For two
// statements this gives LABEL HANDLER, LABEL R1, LABEL R2, then ON_ERROR_GOTO R1, the first
// statement, R1:, and likewise for R2. END stops the run before HANDLER, which is only reached
// through the ON_ keywords that statement targets at it.
std::string resumable(const std::vector<std::string>& statements)
{
    std::string out = kDeclarations;
    out += "LABEL HANDLER\n";
    for (size_t i = 0; i < statements.size(); ++i) out += "LABEL R" + std::to_string(i + 1) + "\n";
    for (size_t i = 0; i < statements.size(); ++i) {
        const std::string label = "R" + std::to_string(i + 1);
        out += "ON_ERROR_GOTO " + label + "\n" + statements[i] + "\n" + label + ":\n";
    }
    out += "END\nHANDLER:\nPRINT \"handler\"\nRETURN\n";
    return out;
}

std::string ProgramGenerator::number(int depth)
{
    // Past depth 3 the draw is narrowed to pick(3), so that only the leaf cases 0 to 2 stay in
    // reach and the recursion stops.
    switch (depth > 3 ? pick(3) : pick(8)) {
    case 0: return kNumbers[static_cast<size_t>(pick(static_cast<int>(kNumbers.size())))];
    case 1: return std::to_string(pick(7));
    case 2: {
        static const std::array vars = {"A", "B", "I%", "J%", "N%(1)", "R(5)", "N%(10)"};
        return vars[static_cast<size_t>(pick(static_cast<int>(vars.size())))];
    }
    case 3: return kSystemNumbers[static_cast<size_t>(pick(static_cast<int>(kSystemNumbers.size())))];
    case 4: {
        static const std::array ops = {"+", "-", "*", "/"};
        return "(" + number(depth + 1) + ops[static_cast<size_t>(pick(4))] + number(depth + 1) + ")";
    }
    case 5: return "-" + number(depth + 1);
    default: {
        static const std::vector<const ReservedFunction*> functions = fuzzableFunctions();
        // Draws again until a function with a numeric result comes up. Each argument is built by
        // the function's argument string: 'N' gives a number, anything else a text.
        for (;;) {
            const ReservedFunction* f = functions[static_cast<size_t>(pick(static_cast<int>(functions.size())))];
            if (f->resultIsText) continue;
            std::string call = std::string(f->name) + "(";
            for (size_t i = 0; i < f->arguments.size(); ++i) {
                if (i) call += ",";
                call += f->arguments[i] == 'N' ? number(depth + 1) : text(depth + 1);
            }
            return call + ")";
        }
    }
    }
}

std::string ProgramGenerator::text(int depth)
{
    // Past depth 3 only the two leaf cases stay in reach. Case 2 and the function calls recurse at
    // depth + 1.
    switch (depth > 3 ? pick(2) : pick(5)) {
    case 0: return kTexts[static_cast<size_t>(pick(static_cast<int>(kTexts.size())))];
    case 1: {
        static const std::array vars = {"S$", "T$", "M$(1,2)", "M$(3,3)"};
        return vars[static_cast<size_t>(pick(static_cast<int>(vars.size())))];
    }
    case 2: return text(depth + 1) + "+" + text(depth + 1);
    default: {
        static const std::vector<const ReservedFunction*> functions = fuzzableFunctions();
        // The mirror of the loop in number: it redraws until a function with a text result comes
        // up.
        for (;;) {
            const ReservedFunction* f = functions[static_cast<size_t>(pick(static_cast<int>(functions.size())))];
            if (!f->resultIsText) continue;
            std::string call = std::string(f->name) + "(";
            for (size_t i = 0; i < f->arguments.size(); ++i) {
                if (i) call += ",";
                call += f->arguments[i] == 'N' ? number(depth + 1) : text(depth + 1);
            }
            return call + ")";
        }
    }
    }
}

std::string ProgramGenerator::condition(int depth)
{
    static const std::array compare = {"=", "<", ">", "<>", "<=", ">="};
    // Texts are compared only with "=". Numbers are compared with any of the six comparison
    // operators.
    std::string c = pick(4) == 0 ? text(depth + 1) + "=" + text(depth + 1)
                                 : number(depth + 1) + compare[static_cast<size_t>(pick(6))] + number(depth + 1);
    // Only depths 0 and 1 may chain, so a condition joins at most three comparisons with AND or
    // OR.
    if (depth < 2 && chance(20)) c += (chance(50) ? " AND " : " OR ") + condition(depth + 1);
    return c;
}

std::string ProgramGenerator::argument(bool nameSafe)
{
    // File keywords get a name from kNames or a small integer, so their files stay inside the
    // scratch directory.
    if (nameSafe) return chance(50) ? kNames[static_cast<size_t>(pick(static_cast<int>(kNames.size())))]
                                    : std::to_string(pick(4));
    if (chance(40)) return std::to_string(pick(7));
    return chance(60) ? number(1) : text(1);
}

std::string ProgramGenerator::statement(int depth)
{
    static const std::vector<const Keyword*> keywords = fuzzableKeywords();
    // The value of kind chooses the statement's form: below 60 a keyword, below 70 an assignment
    // or PRINT, below 80 IF, below 88 FOR, below 94 SELECT, and otherwise a line joined by colons.
    // Beyond depth 1 only pick(70) is drawn, so nesting ends there.
    const int kind = depth > 1 ? pick(70) : pick(100);
    if (kind < 60) {
        const Keyword* k = keywords[static_cast<size_t>(pick(static_cast<int>(keywords.size())))];
        const bool nameSafe = isFileKeyword(k->text);
        std::string s = k->text;
        const int n = argumentCount(k->mode);
        for (int i = 0; i < n; ++i) s += (i ? "," : " ") + argument(nameSafe);
        // ON_ keywords lose their normal arguments and instead get one argument plus HANDLER as
        // the jump target, which resumable defines.
        if (std::string_view(k->text).rfind("ON_", 0) == 0) s = std::string(k->text) + " " + argument(false) + ",HANDLER";
        return s;
    }
    if (kind < 70) {
        switch (pick(4)) {
        case 0: return "A = " + number(0);
        case 1: return "S$ = " + text(0);
        case 2: return "N%(" + std::to_string(pick(12)) + ") = " + number(0);
        default: return "PRINT " + (chance(50) ? number(0) : text(0)) + (chance(30) ? ";" : "");
        }
    }
    if (kind < 80) {
        std::string s = "IF " + condition(0) + "\n" + statement(depth + 1);
        if (chance(40)) s += "\nELSE\n" + statement(depth + 1);
        return s + "\nEND_IF";
    }
    if (kind < 88) {
        // The outer loop counts with I% and a nested loop with J%, so an inner FOR does not
        // overwrite the outer counter. No FOR is drawn deeper than that.
        const char* var = depth ? "J%" : "I%";
        return std::string("FOR ") + var + " = 1 TO " + std::to_string(pick(4)) + "\n" + statement(depth + 1) +
               "\nNEXT " + var;
    }
    if (kind < 94) {
        // The second CASE tests the smallest 32-bit value.
        return "SELECT " + number(1) + "\nCASE 1\n" + statement(depth + 1) + "\nCASE -2147483648\n" +
               statement(depth + 1) + "\nEND_SELECT";
    }
    // A long line of statements separated by colons, one with a one-line IF.
    return "A = 1: IF A = 1 THEN PRINT " + text(2) + ": A = A + 1";
}

// Each of the statements is generated at depth 0, then wrapped by resumable.
std::string ProgramGenerator::program(int statements)
{
    std::vector<std::string> lines;
    for (int i = 0; i < statements; ++i) lines.push_back(statement(0));
    return resumable(lines);
}

// Produces one program for each fuzzable keyword other than the ON_ ones, plus a final program
// that calls every fuzzable function.
std::vector<std::string> ProgramGenerator::sweep()
{
    std::vector<std::string> programs;
    // Every object kind, numbered from 1 in the order above.
    std::vector<std::string> setup;
    for (size_t i = 0; i < kObjectKinds.size(); ++i)
        setup.push_back(std::string(kObjectKinds[i]) + " " + std::to_string(i + 1));
    // Four sets of argument values. A keyword's argument i is taken from index i, except argument
    // 0, which is replaced by the object number.
    const std::array<std::vector<const char*>, 4> hostile = {{
        {"1", "1", "1", "1", "1"},
        {"-2147483648", "2147483647", "-1", "2147483648", "0"},
        {"POWER(10,300)", "\"\"", "CHR$(0)", "0.5", "-POWER(10,300)"},
        {"\"a,b\"", "STRING$(3000,\"w\")", "99999999999999999999", "255", "256"},
    }};
    for (const Keyword* k : fuzzableKeywords()) {
        if (std::string_view(k->text).rfind("ON_", 0) == 0) continue;
        const bool nameSafe = isFileKeyword(k->text);
        std::vector<std::string> lines = setup;
        // Runs object numbers from 0 to the count of kinds. Number 0 names no created object, and
        // 1 to 26 name the objects made by setup.
        for (size_t object = 0; object <= kObjectKinds.size(); ++object) {
            for (const auto& args : hostile) {
                std::string s = k->text;
                const int n = argumentCount(k->mode);
                for (int i = 0; i < n; ++i) {
                    std::string a = i == 0 ? std::to_string(object) : args[static_cast<size_t>(i)];
                    // For file keywords, argument i > 0 is kNames[i % size] in place of the
                    // hostile value.
                    if (nameSafe && i > 0) a = kNames[static_cast<size_t>(i) % kNames.size()];
                    s += (i ? "," : " ") + a;
                }
                lines.push_back(s);
                // A keyword without arguments is emitted only once, since it would only repeat.
                if (n == 0) break;
            }
            if (argumentCount(k->mode) == 0) break;
        }
        programs.push_back(resumable(lines));
    }
    // Every function with hostile arguments, on every object kind.
    std::vector<std::string> lines = setup;
    const std::array numbers = {"0", "1", "-1", "2147483647", "-2147483648", "POWER(10,300)", "0.5", "26"};
    const std::array texts = {"\"\"", "\"abc\"", "CHR$(0)", "STRING$(3000,\"w\")", "\"a.txt\"", "\"-5\""};
    for (const ReservedFunction* f : fuzzableFunctions()) {
        for (size_t t = 0; t < numbers.size(); ++t) {
            std::string call = std::string(f->name) + "(";
            for (size_t i = 0; i < f->arguments.size(); ++i) {
                if (i) call += ",";
                // The (t + i) index rotates the value lists, so for example with t = 0 a function
                // taking a number and then a text gets "0" and "abc".
                call += f->arguments[i] == 'N' ? numbers[(t + i) % numbers.size()] : texts[(t + i) % texts.size()];
            }
            call += ")";
            // The call is assigned to S$ or to A according to its result type, so it stands as a
            // complete statement.
            lines.push_back((f->resultIsText ? "S$ = " : "A = ") + call);
        }
    }
    programs.push_back(resumable(lines));
    return programs;
}

}  // namespace zx::fuzz
