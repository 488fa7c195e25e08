/*
 * Checks how the interpreter evaluates and prints values, how error reports name their cause, how
 * TIME$ looks, that a leading byte-order mark is skipped, and how DIM and READ behave. Most tests
 * give expectPrograms cases of source, standard output, standard error and exit status. Every
 * error case here ends with status 1 and a report of the form "(code) message : detail. Line : n",
 * where the detail may be empty.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

TEST(Values, ExpressionsAndWhatPrintShows)
{
    // PRINT joins its items with no separator, so spaces come only from " " items. Each step is
    // rounded to fifteen digits: 1/3 is 0.333333333333333, and times 3 gives 0.999999999999999.
    // Meanwhile 2/3 rounds up to 0.666666666666667, so times 3 comes back to 2. A literal printed
    // alone keeps its spelling (007, 1.50), but 1.50+0 is computed and prints 1.5.
    expectPrograms({
        {"precedence and associativity", "PRINT 2+3*4; \" \"; 8/2*4; \" \"; 10-4-3; \" \"; 10-4+3; \" \"; -(3)+1",
         "14 16 3 9 -2\n", "", 0},
        {"fifteen digits at every step", "PRINT 1/3\nPRINT 1/3*3\nPRINT 2/3*3", "0.333333333333333\n0.999999999999999\n2\n", "", 0},
        {"a lone literal is shown as written", "PRINT 007\nPRINT 1.50\nPRINT 1.50+0", "007\n1.50\n1.5\n", "", 0},
        {"comma and semicolon join without space", "PRINT 1,2\nPRINT 1;2", "12\n12\n", "", 0},
        {"numbers and texts convert where needed",
         "DIM S$, N\nS$ = 2+3\nPRINT S$\nS$ = \"12\"\nN = S$\nPRINT N+1", "5\n13\n", "", 0},
        {"a string value keeps its quotes", "DIM Q$\nQ$ = CHR$(34) + \"x\" + CHR$(34)\nPRINT Q$; LEN(Q$)",
         "\"x\"3\n", "", 0},
        {"a text is never joined to a number", "DIM S$\nS$ = \"ab\" + 1", "",
         "(52) Not Correct String Expression : . Line : 2\n", 1},
        {"a sum inside a condition", "DIM A, B, C\nB = 2: C = 1\nIF A<B+1 AND C=1 THEN PRINT \"yes\"", "yes\n", "", 0},
        {"texts compare only for equality", "DIM A$, B$\nIF A$ < B$ THEN PRINT 1", "",
         "(33) Not Correct Logical Expression : . Line : 2\n", 1},
        {"division by zero", "PRINT 5/0", "",
         "(29) Not Correct Arithmetic Expression : Error When Dividing. Line : 1\n", 1},
        {"a malformed number", "PRINT 1.2.3", "", "(29) Not Correct Arithmetic Expression : . Line : 1\n", 1},
        {"CHR$ of a fraction", "PRINT CHR$(65.5)", "",
         "(52) Not Correct String Expression : . Line : 1\n", 1},
        {"a bad character", "PRINT 1 # 2", "",
         "(29) Not Correct Arithmetic Expression : Sequence Error, Bad Character. Line : 1\n", 1},
        {"bad character in French", "ERROR_FRENCH\nPRINT 1 # 2", "",
         "(29) Expression Arithm\xc3\xa9tique Incorrecte : Erreur dans la Sequence Error, Mauvais Caract\xc3\xa8re. Line : 2\n", 1},
        {"binary and hexadecimal", "PRINT BIN$(5); \" \"; HEX$(255)", "101 FF\n", "", 0},
        {"functions", "PRINT LEN(\"abc\"); MID$(\"abcdef\", 2, 3); UPPER$(\"x\"); INSTR(\"hello\", \"l\")",
         "3bcdX3\n", "", 0},
    });
}

TEST(Values, MessagesNameTheirOwnCause)
{
    expectPrograms({
        // A trapped failure leaves no detail behind for a later one without a cause.
        {"stale detail after a trapped failure",
         "LABEL T\nON_ERROR_GOTO T\nPRINT SQR(-1)\nT:\nOFF_ERROR_GOTO\nPRINT UNDECLARED", "",
         "(29) Not Correct Arithmetic Expression : . Line : 6\n", 1},
        {"stale detail after a trapped string failure",
         "LABEL T\nON_ERROR_GOTO T\nPRINT CHR$(300)\nT:\nOFF_ERROR_GOTO\nPRINT NOPE$", "",
         "(52) Not Correct String Expression : . Line : 6\n", 1},
        {"a function's own failure names its cause", "PRINT EXCEL_READ$(\"A1\")", "",
         "(52) Not Correct String Expression : Excel Not Running. Line : 1\n", 1},
        {"the clipboard read is a text", "CLIPBOARD_STRING_COPY \"x\"\nPRINT CLIPBOARD_STRING_PASTE$", "x\n", "", 0},
    });
}

TEST(Values, TimeIsShownWithoutItsZone)
{
    ProgramDir dir;
    // TIME$ is printed twice: the whole value, and then its last two characters, which are checked
    // against the end of the local zone name.
    const RunResult r = dir.runProgram("PRINT TIME$\nPRINT RIGHT$(TIME$, 2)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // SkipEmptyParts drops the empty piece after the last newline, so exactly the two printed
    // lines remain.
    const QStringList lines = QString::fromStdString(r.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << r.out;
    // Hours, minutes and seconds, perhaps with AM or PM, and nothing after.
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}[:.]\\d{2}[:.]\\d{2}( ?[AaPp]\\.? ?[Mm]\\.?)?$").match(lines[0]).hasMatch())
        << r.out;
    // The zone name comes from the test process's own clock; "14:05:09" passes, while "14:05:09
    // CET" fails both the pattern and this check.
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    EXPECT_FALSE(lines[0].contains(zone)) << r.out;
    // This catches a zone glued to the seconds: with "CET", RIGHT$ must not return "ET".
    EXPECT_NE(lines[1], zone.right(2));
}

TEST(Values, AByteOrderMarkIsNoPartOfTheProgram)
{
    // The mark's three bytes are skipped before the first statement or declaration, the UTF-8 é
    // inside the text passes through unchanged, and CRLF line ends still work.
    expectPrograms({
        {"a byte-order mark before the first statement", "\xEF\xBB\xBFPRINT \"caf\xC3\xA9\"\nPRINT 2", "caf\xC3\xA9\n2\n", "", 0},
        {"before a declaration", "\xEF\xBB\xBF" "DIM A\r\nA = 5\r\nPRINT A", "5\n", "", 0},
    });
}

TEST(Values, DimAndVariables)
{
    // Integer variables round halves to even (2.5 to 2, 3.5 to 4), and an unset text element
    // prints as nothing. Assigning SCREEN_X is accepted, but the next read computes it again, so
    // it still equals X. NUMBER_CURRENT_LINE gives 5, the line it is read on.
    expectPrograms({
        {"NUMBER_VARIABLES counts the program's own", "DIM A, B, C\nPRINT NUMBER_VARIABLES", "3\n", "", 0},
        {"letter case does not matter", "DIM abc%\nABC% = 4\nPRINT abc%", "4\n", "", 0},
        {"integers round to even", "DIM I%\nI% = 2.5\nPRINT I%\nI% = 3.5\nPRINT I%", "2\n4\n", "", 0},
        {"array bounds", "DIM A%(10)\nA%(10) = 1\nA%(11) = 1", "", "(30) Array Index OverFlow Or UnderFlow. Line : 3\n", 1},
        {"two indexes", "DIM M$(2,3)\nM$(2,3) = \"x\"\nPRINT M$(2,3); M$(0,0); \"|\"", "x|\n", "", 0},
        {"an undeclared variable", "X = 1", "", "(28) Not Defined Variable (DIM). Line : 1\n", 1},
        {"a name declared twice", "DIM A\nDIM A", "", "(35) Name Already Defined. Line : 2\n", 1},
        {"an illegal name", "DIM 1A", "", "(27) Illegal Variable Name. Line : 1\n", 1},
        {"a function name", "DIM LEN", "", "(37) Used Name is a Function Name. Line : 1\n", 1},
        {"a DIM bound that is no expression", "DIM A(\"x\"+1)", "",
         "(29) Not Correct Arithmetic Expression : . Line : 1\n", 1},
        {"an array too large to hold", "DIM A(2000000000, 2000000000)", "",
         "(39) Allowed Capacity of Array Exceeded. Line : 1\n", 1},
        {"system variables are computed on every read",
         "DIM X\nX = SCREEN_X\nSCREEN_X = 5\nIF SCREEN_X = X THEN PRINT \"computed\"\nPRINT NUMBER_CURRENT_LINE",
         "computed\n5\n", "", 0},
    });
}

TEST(Values, DataAndRead)
{
    // READ takes a single target, so "READ A, B" reports B as undeclared. Running past the last
    // DATA value gives error 60 on the second READ, and a program with no DATA at all gives 59.
    expectPrograms({
        {"one target per READ", "DIM A, B\nREAD A, B\nDATA 1, 2", "", "(28) Not Defined Variable (DIM). Line : 2\n", 1},
        {"out of data", "DIM A\nREAD A\nREAD A\nDATA 1", "", "(60) Out Of Data. Line : 3\n", 1},
        {"no data", "DIM A\nREAD A", "", "(59) No DATA Found. Line : 2\n", 1},
    });
}

}  // namespace
}  // namespace zx::test
