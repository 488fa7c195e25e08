/*
 * Checks the error texts, where errors are reported, error trapping, label errors and the trace
 * file. It runs small programs through ProgramRun, or through a Runtime with a RecordingFrontend,
 * and compares the recorded error boxes, printed text or editor messages. Error texts are looked
 * up by number and language: 1 gives the English text and 2 the French one, as the WAIT cases
 * show. A reported error reads "(number) text", and errors tied to a line add ". Line : n", with n
 * counted from 1.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "host/ErrorMessages.h"
#include "RecordingFrontend.h"

namespace zx {
namespace {

TEST(ErrorMessages, TextsInBothLanguages)
{
    EXPECT_STREQ(errorMessage(57, 1), "WAIT Value Must Be Between 1 and 30000");
    EXPECT_STREQ(errorMessage(57, 2), "WAIT Doit Etre entre 1 et 30000");
    EXPECT_STREQ(errorMessage(29, 1), "Not Correct Arithmetic Expression : ");
    // Error 65 shares its English text with error 34, but the two French texts differ, so a text
    // can be shared in one language only.
    EXPECT_STREQ(errorMessage(65, 1), errorMessage(34, 1));
    EXPECT_STRNE(errorMessage(65, 2), errorMessage(34, 2));
    EXPECT_STREQ(errorMessage(84, 2), "FORM0 Ne Peut Pas Etre Supprim\xe9");
    // Number 149 has an entry, returned as an empty string rather than null, while 1 and 150 fall
    // outside the table and give nullptr.
    EXPECT_STREQ(errorMessage(149, 1), "");
    EXPECT_EQ(errorMessage(1, 1), nullptr);
    EXPECT_EQ(errorMessage(150, 1), nullptr);
    // These numbers take a detail appended after their text, which is why error 29's text ends in
    // ": ". Error 32 takes no detail.
    for (int n : {29, 33, 42, 44, 45, 46, 52, 53, 54, 55, 128}) EXPECT_TRUE(errorTakesDetail(n)) << n;
    EXPECT_FALSE(errorTakesDetail(32));
}

TEST(ErrorReporting, WhereErrorsGo)
{
    struct Case { const char* program; const char* error; };
    const std::vector<Case> cases = {
        {"DIM A\nA=1\nB C\n", "(32) Illegal Instruction. Line : 3"},
        {"DIM A\nGOTO\n", "(32) Illegal Instruction. Line : 2"},
        {"END X", "(32) Illegal Instruction. Line : 1"},
        {"NOWHERE:", "(32) Illegal Instruction. Line : 1"},
        {"WAIT 0", "(57) WAIT Value Must Be Between 1 and 30000. Line : 1"},
        {"ERROR_FRENCH\nWAIT 0", "(57) WAIT Doit Etre entre 1 et 30000. Line : 2"},
        {"2D_LINE 1,2", "(24) Not Correct Expression : Error in Parameter Number. Line : 1"},
        {"IF A=1\n", "(6) More IF than END_IF"},
        {"GOTO NOWHERE", "(56) Not A Legal Label. Line : 1"},
        {"DIM A, B: A=1: B=2: WAIT 0", "(57) WAIT Value Must Be Between 1 and 30000. Line : 1"},
    };
    for (const Case& c : cases) {
        test::ProgramRun run(c.program);
        EXPECT_EQ(run.firstError(), c.error) << c.program;
        EXPECT_TRUE(run.runtime.hadUntrappedError) << c.program;
    }
}

TEST(ErrorReporting, EditorModeSendsLineAndText)
{
    test::RecordingFrontend frontend;
    Runtime rt(frontend);
    installModules(rt, nullptr);
    std::vector<std::string> sent;
    // Setting sendToEditor sends errors to the editor instead of error boxes, which the last check
    // confirms by finding no boxes.
    rt.sendToEditor = [&](const std::string& t) { sent.push_back(t); };
    rt.loadSource("PRINT 1\r\nWAIT 0");
    rt.runProgram();
    rt.loadSource("WHILE 1=1");
    rt.runProgram();
    // Editor messages read "line/(number) text" with no ". Line :" suffix. An error with no line,
    // such as the unbalanced WHILE, sends -1.
    EXPECT_EQ(sent, (std::vector<std::string>{"2/(57) WAIT Value Must Be Between 1 and 30000",
                                              "-1/(13) More WHILE than END_WHILE"}));
    EXPECT_TRUE(frontend.errors.empty());
}

TEST(ErrorReporting, TrapJumpsAfterTheHandlerLabel)
{
    test::ProgramRun run(
        "DIM N, L, T$\n"
        "LABEL HANDLER, BACK\n"
        "ON_ERROR_GOTO HANDLER\n"
        "WAIT 0\n"
        "BACK:\n"
        "PRINT \"after\"\n"
        "OFF_ERROR_GOTO\n"
        "PRINT ERROR_NUMBER; \"/\"; ERROR_TYPE$; \"/\"\n"
        "END\n"
        "HANDLER:\n"
        "N = ERROR_NUMBER: L = ERROR_LINE: T$ = ERROR_TYPE$\n"
        "PRINT N; \" \"; L; \" \"; T$\n"
        "GOTO BACK\n");
    // A trapped error puts up no error box.
    EXPECT_EQ(run.firstError(), "");
    EXPECT_EQ(run.frontend.printed,
              "57 4 WAIT Value Must Be Between 1 and 30000\nafter\n0//\n");
}

TEST(ErrorReporting, LabelErrors)
{
    struct Case { const char* program; const char* error; };
    // LABEL declares names that must later appear as "name:" lines. Declaring a name twice gives
    // 68, and a name that is declared but never defined gives 70. An "A-B:" line does not define
    // A-B, while "AB-:" defines AB-. Names match regardless of case, as loop1 and LOOP1 show.
    // Jumping to an undeclared name gives 56.
    const std::vector<Case> cases = {
        {"LABEL A, B\nA:\nB:\nPRINT 1", ""},
        {"LABEL A\nLABEL A\nA:", "(68) Label Defined Twice. Line : 2"},
        {"LABEL A", "(70) Label Not Defined (LABEL). Line : 1"},
        {"LABEL A-B\nA-B:", "(70) Label Not Defined (LABEL). Line : 1"},
        {"LABEL AB-\nAB-:", ""},
        {"label loop1\ngoto loop1\nLOOP1:", ""},
        {"GOSUB X", "(56) Not A Legal Label. Line : 1"},
        {"RETURN", "(83) RETURN Without GOSUB. Line : 1"},
        {"ON_ERROR_GOTO X", "(56) Not A Legal Label. Line : 1"},
    };
    for (const Case& c : cases) {
        test::ProgramRun run(c.program);
        EXPECT_EQ(run.firstError(), c.error) << c.program;
    }
}

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, since the
// two stream iterators meet at once.
std::string readFile(const QString& path)
{
    std::ifstream f(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Digits and separators of a time, with an AM or PM marker at most.
std::string trimmedTime(const std::string& time)
{
    // Matches a time at the start, such as 9:05:07 or 09.05.07, optionally followed by a marker
    // like "PM" or " p.m.". Anything after that is dropped, so a time differs from its trimmed
    // form when it carries any extra text.
    const QRegularExpression shape("^\\d{1,2}[:.]\\d{2}[:.]\\d{2}( ?[AaPp]\\.? ?[Mm]\\.?)?");
    return shape.match(QString::fromStdString(time)).captured(0).toStdString();
}

TEST(Trace, RecordsLinesErrorsAndSwitches)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("trace.txt");
    test::ProgramRun run("TRACE_ON \"" + path.toStdString() + "\"\nDIM A\n\nTRACE_ON \"x\"\nWAIT 0\n");
    EXPECT_EQ(run.firstError(), "(146) TRACE Already Running. Line : 4");
    const std::string trace = readFile(path);
    // The local zone abbreviation must not appear inside any recorded time.
    const std::string zone = QDateTime::currentDateTime().timeZoneAbbreviation().toStdString();
    ASSERT_FALSE(zone.empty());
    // Every record is "date|time" followed at once by its text, ended by CR LF.
    std::vector<std::string> texts;
    size_t start = 0;
    while (start < trace.size()) {
        const size_t end = trace.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a record without CR LF";
        const std::string record = trace.substr(start, end - start);
        ASSERT_NE(record.find('|'), std::string::npos) << record;
        // The text starts at whichever of "***" and "->line=" comes first. npos is the largest
        // size_t, so std::min picks the one that exists.
        const size_t text = std::min(record.find("***"), record.find("->line="));
        ASSERT_NE(text, std::string::npos) << record;
        // Requiring the text to start past the character after '|' makes the time non-empty.
        ASSERT_GT(text, record.find('|') + 1) << "the time comes before the text: " << record;
        // The time as TIME$ shows it: no time zone.
        const std::string time = record.substr(record.find('|') + 1, text - record.find('|') - 1);
        EXPECT_EQ(time, trimmedTime(time)) << record;
        EXPECT_EQ(time.find(zone), std::string::npos) << record;
        texts.push_back(record.substr(text));
        // Skips the two bytes of CR LF to reach the next record.
        start = end + 2;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"*** TRACE ON ***", "->line=2", "->line=4",
                                               "*** ERROR n\xb0" "146: TRACE Already Running",
                                               "*** ERROR TRACE OFF ***"}));

    // A fresh run has no trace running, so TRACE_OFF fails with 147.
    test::ProgramRun off("TRACE_OFF");
    EXPECT_EQ(off.firstError(), "(147) TRACE Not Running. Line : 1");

    const QString second = dir.filePath("second.txt");
    // A program that ends normally with a trace still on closes it with a TRACE OFF record.
    test::ProgramRun ends("TRACE_ON \"" + second.toStdString() + "\"\nDIM A");
    EXPECT_NE(readFile(second).find("*** TRACE OFF ***\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zx
