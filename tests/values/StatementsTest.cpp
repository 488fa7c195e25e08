/*
 * Tests DIM, assignment, variable-target parsing, storing typed text, and READ/DATA/RESTORE
 * against a test Runtime's store and evaluator. Results are numeric codes from errors, where 0
 * means success. The fixture upper-cases DIM lists and assignment statements before passing them
 * on. Assignments also get the text as written, so string literals keep their case. DataTest adds
 * a data pointer and program lines: findFirstData must run on the lines before any read, and each
 * read advances the pointer one item, across DATA lines, until RESTORE.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHost.h"
#include "values/TextUtil.h"
#include "values/ValueStatements.h"

namespace zx {
namespace {

class StatementsTest : public ::testing::Test {
protected:
    // The list is upper-cased here. NamesAreUpperCasedWhateverTheCallerPasses shows executeDim
    // also accepts lower case directly.
    int dim(std::string_view list) { return executeDim(rt.evaluator, vtext::upperCopy(list)); }
    int assign(std::string_view written)
    {
        // The upper-cased copy locates the '=' and the target, and the written text supplies the
        // value. executeAssignment refuses the pair with IllegalInstruction unless both have the
        // same length.
        return executeAssignment(rt.evaluator, vtext::upperCopy(written), written);
    }
    // Returns 0 for an undeclared name. find takes upper-case names only.
    int slot(std::string_view name) { return rt.store.find(name); }
    test::Runtime rt;
};

TEST_F(StatementsTest, DimDeclaresScalarsAndArrays)
{
    // Bounds are inclusive from 0: C%(10) holds 11 elements, and M(3,4) holds 4 by 5.
    ASSERT_EQ(dim("A, B$, C%(10), M(3,4)"), 0);
    EXPECT_EQ(rt.store.kind(slot("A")), KindReal);
    EXPECT_EQ(rt.store.kind(slot("B$")), KindString);
    EXPECT_EQ(rt.store.kind(slot("C%")), KindIntegerArray1);
    EXPECT_EQ(rt.store.count1(slot("C%")), 11);
    EXPECT_EQ(rt.store.kind(slot("M")), KindRealArray2);
    EXPECT_EQ(rt.store.count1(slot("M")), 4);
    EXPECT_EQ(rt.store.count2(slot("M")), 5);
}

TEST_F(StatementsTest, DimErrors)
{
    ASSERT_EQ(dim("A, N, H"), 0);
    rt.store.setReal(slot("N"), 2.5);
    rt.store.setReal(slot("H"), 3.5);
    // Each list is tried against the same store. TIME$ is already taken by a system variable. "Y,
    // A" and "Z1,,Z2" show that a list is processed left to right: items before the failing one
    // stay declared. Bounds above the capacity give ArrayCapacityExceeded, while a very large
    // negative bound gives NotCorrectArraySize.
    const struct { const char* list; int error; } cases[] = {
        {"A", errors::NameAlreadyDefined}, {"TIME$", errors::NameAlreadyDefined},
        {"A(3)", errors::NameAlreadyDefined}, {"1X", errors::IllegalVariableName},
        {"X (10)", errors::IllegalVariableName}, {"X)", errors::IllegalVariableName},
        {"X(1,2,3)", errors::TooManyDimensions}, {"COS(3)", errors::NameIsFunctionName},
        {"X(Q)", errors::NotCorrectArithmeticExpression}, {"X(1/0)", errors::NotCorrectArithmeticExpression},
        {"X()", errors::NotCorrectArithmeticExpression}, {"X(-2)", errors::NotCorrectArraySize},
        {"X(100000000000)", errors::ArrayCapacityExceeded}, {"X(50000,50000)", errors::ArrayCapacityExceeded},
        {"X$(POWER(10,30))", errors::ArrayCapacityExceeded}, {"X(-POWER(10,30))", errors::NotCorrectArraySize},
        {"Y, A", errors::NameAlreadyDefined}, {"Z1,,Z2", errors::IllegalVariableName},
        {"X(", errors::IllegalVariableName}, {"X(1", errors::IllegalVariableName},
        {"LEFT$", errors::NameIsFunctionName}, {"INSTR(2)", errors::NameIsFunctionName},
        {"HEX$(1,1)", errors::NameIsFunctionName}, {"_X", errors::IllegalVariableName},
        {"X(1,2,3,4)", errors::TooManyDimensions}, {"X(\"a\")", errors::NotCorrectArithmeticExpression},
    };
    // The list text is streamed as context, so a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(dim(c.list), c.error) << c.list;
    EXPECT_NE(slot("Y"), 0);  // declared before the failing item
    EXPECT_NE(slot("Z1"), 0);
    EXPECT_EQ(slot("Z2"), 0);  // after the failing item
    EXPECT_EQ(slot("X"), 0);
}

TEST_F(StatementsTest, DimBoundsAreRoundedAndMayBeExpressions)
{
    ASSERT_EQ(dim("N, H"), 0);
    rt.store.setReal(slot("N"), 2.5);
    rt.store.setReal(slot("H"), 3.5);
    ASSERT_EQ(dim("P(N), Q(H), R(POWER(2,3), N+1), E(-1)"), 0);
    // N is 2.5, which rounds to 2 with ties to even, so P gets 3 elements. E(-1) is accepted and
    // holds none.
    EXPECT_EQ(rt.store.count1(slot("P")), 3);
    EXPECT_EQ(rt.store.count1(slot("Q")), 5);
    EXPECT_EQ(rt.store.count1(slot("R")), 9);
    EXPECT_EQ(rt.store.count2(slot("R")), 5);  // 3.5 rounds to 4
    EXPECT_EQ(rt.store.count1(slot("E")), 0);
}

TEST_F(StatementsTest, DimListsWithNestedParenthesesAndTrailingCommas)
{
    // Commas inside POWER(2,2) do not split the list, and a trailing comma is accepted.
    // BIN_AND(7,3) gives 3, so Q$ has a first count of 4.
    ASSERT_EQ(dim("P(POWER(2,2)), Q$(BIN_AND(7,3), 1),"), 0);
    EXPECT_EQ(rt.store.count1(slot("P")), 5);
    EXPECT_EQ(rt.store.kind(slot("Q$")), KindStringArray2);
    EXPECT_EQ(rt.store.count1(slot("Q$")), 4);
    EXPECT_EQ(rt.store.count2(slot("Q$")), 2);
    // An empty or blank list declares nothing and still succeeds.
    EXPECT_EQ(dim(""), 0);
    EXPECT_EQ(dim("  "), 0);
}

TEST_F(StatementsTest, NamesAreUpperCasedWhateverTheCallerPasses)
{
    // Lower-case text goes straight to executeDim, bypassing the fixture's upper-casing.
    ASSERT_EQ(executeDim(rt.evaluator, "abc, xs$(2)"), 0);
    EXPECT_NE(slot("ABC"), 0);
    ASSERT_EQ(executeAssignment(rt.evaluator, "xs$(1) = \"v\"", "xs$(1) = \"v\""), 0);
    EXPECT_EQ(rt.text("XS$(1)"), "v");
}

TEST_F(StatementsTest, DimBoundErrorKeepsTheDetail)
{
    // Language 1 selects the English detail text.
    rt.host.language = 1;
    EXPECT_EQ(dim("X(5/0)"), errors::NotCorrectArithmeticExpression);
    EXPECT_EQ(rt.evaluator.errorDetail(), "Error When Dividing");
}

TEST_F(StatementsTest, AssignmentStoresByKind)
{
    ASSERT_EQ(dim("A%, R, S$, B$"), 0);
    rt.store.setString(slot("B$"), "12");
    // Integer targets round ties to even (2.5 gives 2, 3.5 gives 4) and wrap modulo 2^32. For
    // example, 4294967297 is 2^32+1 and becomes 1, while 2147483648 becomes -2147483648. A lone
    // numeric literal assigned to a string keeps its written form "2.50", but 2.50+0 is computed
    // and shows 2.5. Text converts to a number when it reads as one.
    const struct { const char* statement; const char* name; const char* shown; } cases[] = {
        {"A% = 2.5", "A%", "2"}, {"A% = 3.5", "A%", "4"}, {"A% = -2.5", "A%", "-2"},
        {"A% = 4294967297", "A%", "1"}, {"R = 1/4", "R", "0.25"}, {"R = B$", "R", "12"},
        {"S$ = 2+3", "S$", "5"}, {"S$ = 1/4", "S$", "0.25"}, {"S$ = \"Hello, World\"", "S$", "Hello, World"},
        {"s$=\"lower\"+\"case\"", "S$", "lowercase"}, {"S$ = \"a=b\"", "S$", "a=b"},
        {"A% = -3.5", "A%", "-4"}, {"A% = 2147483648", "A%", "-2147483648"}, {"A% = \"12\"", "A%", "12"},
        {"R = -1.50", "R", "-1.5"}, {"S$ = 2.50", "S$", "2.50"}, {"S$ = 2.50+0", "S$", "2.5"},
        {"S$ = B$", "S$", "12"}, {"S$ = \"\"", "S$", ""}, {"S$ = \"  spaced  \"", "S$", "  spaced  "},
        {"S$ = UPPER$(\"MiX\")+LOWER$(\"MiX\")", "S$", "MIXmix"},
    };
    // The cases share one store and run in order, so each value overwrites the previous one.
    for (const auto& c : cases) {
        ASSERT_EQ(assign(c.statement), 0) << c.statement;
        EXPECT_EQ(rt.text(c.name), c.shown) << c.statement;
    }
}

TEST_F(StatementsTest, AssignmentToElements)
{
    ASSERT_EQ(dim("A(3), I, M$(2,2), K%(1)"), 0);
    rt.store.setReal(slot("I"), 1.6);
    ASSERT_EQ(assign("A(I) = 5"), 0);  // the index rounds to 2
    EXPECT_EQ(rt.number("A(2)"), 5);
    double v;
    EXPECT_FALSE(rt.evaluator.evaluateNumeric("A(I)", v));  // inside an expression it must be whole
    ASSERT_EQ(assign("M$(1, POWER(2,1)) = \"x\" + \"y\""), 0);
    EXPECT_EQ(rt.text("M$(1,2)"), "xy");
    // A(2) holds 5, so the index is 1. Then 7.5 rounds to 8, with ties to even.
    ASSERT_EQ(assign("K%(A(2)-4) = 7.5"), 0);
    EXPECT_EQ(rt.number("K%(1)"), 8);
}

TEST_F(StatementsTest, AssignmentErrors)
{
    ASSERT_EQ(dim("A(3), X, M(2,2), S$"), 0);
    rt.store.setReal(slot("X"), 7);
    // A scalar given an index and an array given none both yield IllegalInstruction. "M(1)" lacks
    // a second index, giving NotCorrectIndexExpression. "M(0,0,0)" splits at its first comma and
    // fails evaluating "0,0". "A (1)" fails because the blank makes the name illegal.
    const struct { const char* statement; int error; } cases[] = {
        {"B = 1", errors::NotDefinedVariable}, {"1B = 1", errors::IllegalVariableName},
        {"A)= 1", errors::IllegalVariableName}, {"Q(1) = 1", errors::NotDefinedVariable},
        {"X(1) = 5", errors::IllegalInstruction}, {"A = 5", errors::IllegalInstruction},
        {"A(4) = 1", errors::ArrayIndexOutOfRange}, {"A(-1) = 1", errors::ArrayIndexOutOfRange},
        {"A(4294967297) = 1", errors::ArrayIndexOutOfRange}, {"A(1/0) = 1", errors::NotCorrectArithmeticExpression},
        {"M(1) = 1", errors::NotCorrectIndexExpression}, {"M(1,3) = 1", errors::ArrayIndexOutOfRange},
        {"M(1,Z) = 1", errors::NotCorrectArithmeticExpression}, {"X = \"a\"", errors::NotCorrectArithmeticExpression},
        {"X = ", errors::NotCorrectArithmeticExpression}, {"S$ = \"ab\"+1", errors::NotCorrectStringExpression},
        {"A(1) = \"x\"", errors::NotCorrectArithmeticExpression},
        {"A (1) = 1", errors::IllegalVariableName}, {"M = 1", errors::IllegalInstruction},
        {"M(0,0,0) = 1", errors::NotCorrectArithmeticExpression}, {"S$(1) = \"a\"", errors::IllegalInstruction},
        {"X = CHR$(65.5)", errors::NotCorrectArithmeticExpression}, {"S$ = CHR$(256)", errors::NotCorrectStringExpression},
        {"A(1.2.3) = 1", errors::NotCorrectArithmeticExpression}, {"X = 1.2.3", errors::NotCorrectArithmeticExpression},
    };
    for (const auto& c : cases) EXPECT_EQ(assign(c.statement), c.error) << c.statement;
    EXPECT_EQ(rt.number("X"), 7);  // failed assignments store nothing
}

TEST_F(StatementsTest, VariableTargets)
{
    ASSERT_EQ(dim("A, J, V%(3), M%(2,3), S$"), 0);
    rt.store.setReal(slot("J"), 3);
    // Surrounding blanks and lower case are accepted, and J supplies index2 = 3.
    VariableTarget t = parseVariableTarget(rt.evaluator, " m%(2,J) ");
    ASSERT_TRUE(t.ok) << t.message;
    EXPECT_EQ(t.kind, KindIntegerArray2);
    EXPECT_EQ(t.index1, 2);
    EXPECT_EQ(t.index2, 3);

    // Each failure carries a message in the host's language: English for 1, French for 2.
    const struct { const char* text; const char* english; const char* french; } failures[] = {
        {"1A", "Illegal Variable Name", "Non de Variable Incorrect"},
        {"A)", "Illegal Variable Name", "Non de Variable Incorrect"},
        {"B", "Not Defined Variable (DIM)", "Variable Non D\xE9" "clar\xE9" "e (DIM)"},
        {"V%(4)", "Array Index OverFlow Or UnderFlow", "Indice de Tableau Hors Limites"},
        {"M%(1)", "Not Correct Expression in Variable Index of Array",
         "Expression Incorrecte dans une Variable Indexant un Tableau"},
        {"V%(1/0)", "Not Correct Expression : Error When Dividing",
         "Expression Incorrecte : Erreur Pendant la Division"},
        {"A(1)", "", ""},  // a scalar with an index: the statement decides
        {"V%", "", ""},    // an array without its index: likewise
        {"V% (1)", "Illegal Variable Name", "Non de Variable Incorrect"},
        {"V%(-1)", "Array Index OverFlow Or UnderFlow", "Indice de Tableau Hors Limites"},
        {"V%(POWER(10,30))", "Array Index OverFlow Or UnderFlow", "Indice de Tableau Hors Limites"},
        {"M%(1,4)", "Array Index OverFlow Or UnderFlow", "Indice de Tableau Hors Limites"},
        {"M%(1,5/0)", "Not Correct Expression : Error When Dividing",
         "Expression Incorrecte : Erreur Pendant la Division"},
    };
    // The same failures are checked in both languages by switching the host's language.
    for (int language : {1, 2}) {
        rt.host.language = language;
        for (const auto& f : failures) {
            VariableTarget bad = parseVariableTarget(rt.evaluator, f.text);
            EXPECT_FALSE(bad.ok) << f.text;
            EXPECT_EQ(bad.message, language == 1 ? f.english : f.french) << f.text;
        }
    }
}

TEST_F(StatementsTest, VariableTargetIndexesAreRoundedAndEvaluatedAsWritten)
{
    ASSERT_EQ(dim("V%(3), M$(2,3)"), 0);
    // Indexes round with ties to even, so 1.5 and 2.5 both give 2. The comma inside the literal
    // "a,b" does not split M$'s indexes. Blanks around indexes are allowed.
    const struct { const char* text; int64_t i, j; } cases[] = {
        {"V%(1.5)", 2, 0}, {"V%(2.5)", 2, 0}, {"V%(ABS(-3))", 3, 0},
        {"v%(INSTR(\"aBc\",\"B\"))", 2, 0},  // the literals keep their case
        {"M$(POWER(1,1), LEN(\"a,b\"))", 1, 3}, {"M$( 2 , 0 )", 2, 0},
    };
    for (const auto& c : cases) {
        VariableTarget t = parseVariableTarget(rt.evaluator, c.text);
        ASSERT_TRUE(t.ok) << c.text << ": " << t.message;
        EXPECT_EQ(t.index1, c.i) << c.text;
        EXPECT_EQ(t.index2, c.j) << c.text;
    }
}

TEST_F(StatementsTest, StoringTypedText)
{
    ASSERT_EQ(dim("N%, S$, R(2)"), 0);
    // Cases run in order on the same variables. A failed store returns false and leaves the
    // earlier value, so N% still shows 2 after "abc". A string target takes the typed text
    // verbatim, quotes and commas included. A numeric target accepts surrounding blanks but
    // refuses empty text.
    const struct { const char* target; const char* typed; bool ok; const char* shown; } cases[] = {
        {"N%", "2.5", true, "2"}, {"N%", "abc", false, "2"}, {"S$", "\"as typed\", 1", true, "\"as typed\", 1"},
        {"R(1)", " 1.5 ", true, "1.5"}, {"R(1)", "", false, "1.5"},
    };
    for (const auto& c : cases) {
        VariableTarget t = parseVariableTarget(rt.evaluator, c.target);
        ASSERT_TRUE(t.ok) << c.target;
        EXPECT_EQ(storeTypedText(rt.store, t, c.typed), c.ok) << c.typed;
        EXPECT_EQ(rt.text(c.target), c.shown) << c.typed;
    }
}

// read passes its target as written, not upper-cased. AFailedTargetConsumesNoItem reads "a"
// successfully.
class DataTest : public StatementsTest {
protected:
    int read(std::string_view target) { return executeRead(rt.evaluator, data, lines, target); }
    DataPointer data;
    std::vector<std::string> lines;
};

TEST_F(DataTest, ReadsItemsAcrossDataLinesThenRunsOut)
{
    // DATA lines are found in any case and with leading blanks, and other lines are skipped
    // between them.
    lines = {"DIM A", "DATA 10", "PRINT A", "  data 20, 30  ", "END"};
    findFirstData(data, lines);
    ASSERT_TRUE(data.dataFound);
    ASSERT_EQ(dim("A"), 0);
    for (double expected : {10, 20, 30}) {
        ASSERT_EQ(read("A"), 0);
        EXPECT_EQ(rt.number("A"), expected);
    }
    EXPECT_EQ(read("A"), errors::OutOfData);
    // RESTORE moves the pointer back to the first item of the first DATA line.
    ASSERT_EQ(executeRestore(data), 0);
    ASSERT_EQ(read("A"), 0);
    EXPECT_EQ(rt.number("A"), 10);
}

TEST_F(DataTest, QuotedCommasAndExpressions)
{
    // The quoted comma stays inside one item, and the quoted text keeps its mixed case.
    lines = {"DATA 1, \"a, b\", B*2, \"Mixed Case\""};
    findFirstData(data, lines);
    ASSERT_EQ(dim("A, B, S$, T$"), 0);
    ASSERT_EQ(read("A"), 0);
    EXPECT_EQ(rt.number("A"), 1);
    ASSERT_EQ(read("S$"), 0);
    EXPECT_EQ(rt.text("S$"), "a, b");
    rt.store.setReal(slot("B"), 21);  // evaluated when read, with B's value then
    ASSERT_EQ(read("A"), 0);
    EXPECT_EQ(rt.number("A"), 42);
    ASSERT_EQ(read("T$"), 0);
    EXPECT_EQ(rt.text("T$"), "Mixed Case");
}

TEST_F(DataTest, Errors)
{
    // With no DATA line at all, both READ and RESTORE report NoDataFound.
    lines = {"PRINT 1"};
    findFirstData(data, lines);
    ASSERT_EQ(dim("A, S$"), 0);
    EXPECT_EQ(read("A"), errors::NoDataFound);
    EXPECT_EQ(executeRestore(data), errors::NoDataFound);

    // The items are 1, an empty item, x, "t", and an empty item after the last comma.
    lines = {"DATA 1,,x", "DATA \"t\","};
    findFirstData(data, lines);
    EXPECT_EQ(read("A,S$"), errors::NotDefinedVariable);  // one target only
    EXPECT_EQ(read("Q"), errors::NotDefinedVariable);
    EXPECT_EQ(read("A"), 0);
    EXPECT_EQ(read("A"), errors::NotCorrectArithmeticExpression);  // the empty item
    EXPECT_EQ(read("A"), errors::NotCorrectArithmeticExpression);  // x is not declared
    EXPECT_EQ(read("S$"), 0);
    EXPECT_EQ(read("S$"), errors::NotCorrectStringExpression);     // empty item after the last comma
    EXPECT_EQ(read("S$"), errors::OutOfData);
}

TEST_F(DataTest, ItemsAreConvertedForTheirTargets)
{
    // The items span two DATA lines with a GOTO line between them. The bare item lower names a
    // variable.
    lines = {"DIM N%, V%(2), S$(1), R", "DATA 2.5, \"12\", 1/4, -3.5, lower", "GOTO 1",
             "DATA  \"a,b\" ,7"};
    findFirstData(data, lines);
    // LOWER must be declared, so the item lower evaluates to its value 9.
    ASSERT_EQ(dim("N%, V%(2), S$(1), R, LOWER"), 0);
    rt.store.setReal(slot("LOWER"), 9);
    const struct { const char* target; const char* shown; } reads[] = {
        {"N%", "2"},            // nearest integer, ties to even
        {"R", "12"},            // a text that reads as a number
        {"S$(1)", "0.25"},      // a number stored as its text
        {"V%(2)", "-4"},
        {"R", "9"},             // items may name variables, in any case
        {"S$(1)", "a,b"},       // the next DATA line, further down
        {"N%", "7"},
    };
    for (const auto& r : reads) {
        ASSERT_EQ(read(r.target), 0) << r.target;
        EXPECT_EQ(rt.text(r.target), r.shown) << r.target;
    }
    EXPECT_EQ(read("R"), errors::OutOfData);
    EXPECT_EQ(read("R"), errors::OutOfData);  // stays out of data until RESTORE
    ASSERT_EQ(executeRestore(data), 0);
    ASSERT_EQ(read("R"), 0);
    // After RESTORE, the first item 2.5 goes into the real R unrounded.
    EXPECT_EQ(rt.number("R"), 2.5);
}

TEST_F(DataTest, AFailedTargetConsumesNoItem)
{
    lines = {"DATA 5, 6"};
    findFirstData(data, lines);
    ASSERT_EQ(dim("A, V(1)"), 0);
    // Every kind of bad target reports NotDefinedVariable, including an array without an index, an
    // index past V's bound of 1, a scalar with an index, and a second index group. None of these
    // moves the pointer, so 5 is still the next item.
    const char* badTargets[] = {"B", "1A", "V", "V(2)", "V(1/0)", "A(0)", "V(1)(2)"};
    for (const char* target : badTargets) EXPECT_EQ(read(target), errors::NotDefinedVariable) << target;
    ASSERT_EQ(read("V(1)"), 0);
    EXPECT_EQ(rt.number("V(1)"), 5);
    ASSERT_EQ(read("a"), 0);
    EXPECT_EQ(rt.number("A"), 6);
}

TEST_F(DataTest, AnItemThatFailsIsStillConsumed)
{
    // UNDECLARED fails but is consumed. The doubled quote makes two adjacent literals, which fail
    // as a string expression. The third read then gets 3.
    lines = {"DATA UNDECLARED, \"x\"\"y\", 3"};
    findFirstData(data, lines);
    ASSERT_EQ(dim("A, S$"), 0);
    EXPECT_EQ(read("A"), errors::NotCorrectArithmeticExpression);
    EXPECT_EQ(read("S$"), errors::NotCorrectStringExpression);  // two literals side by side
    ASSERT_EQ(read("A"), 0);
    EXPECT_EQ(rt.number("A"), 3);
}

TEST_F(DataTest, DataLineRecognition)
{
    // DATA must be followed by a space and some non-blank content: a tab does not count. DATA
    // inside a PRINT string does not count either.
    const struct { const char* line; bool isData; } cases[] = {
        {"DATA 1", true}, {"  data x", true}, {"DATA", false}, {"DATA ", false}, {"DATAX 1", false},
        {"READ A", false}, {"Data \"a\"", true}, {"PRINT \"DATA 1\"", false}, {"DATA\t1", false},
        {"DATA  ", false}, {"  DATA 1  ", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isDataLine(c.line), c.isData) << c.line;
}

}  // namespace
}  // namespace zx
