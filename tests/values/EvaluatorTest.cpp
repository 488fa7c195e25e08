/*
 * Tests the expression evaluator through a shared test runtime that declares variables, stores a
 * few values and then calls the numeric, text and condition entry points. The checks cover
 * results, operator precedence, the 15-digit rounding of every result, and how a lone literal is
 * displayed. They also cover which failures carry an error detail, reuse of compiled handles
 * across stores and runs, system variables supplied by the host, and functions defined by the
 * host. Those functions are also tested when they re-enter the evaluator, recurse without end or
 * reset it mid-call. Every case depends on the values SetUp leaves: A=1, B=2, C=1, I%=7, S$="12"
 * and T$="ab".
 */
#include <gtest/gtest.h>

#include <string>

#include "TestHost.h"
#include "values/ValueStatements.h"

namespace zx {
namespace {

// Each test gets a fresh runtime, so values stored or assigned in one test never reach another.
class EvaluatorTest : public ::testing::Test {
protected:
    // The expected numbers below are traced from these values; for example "A+B*C" is 1+2*1 = 3.
    // Unset array elements are expected to read as 0, so "V(1)+1" gives 1.
    void SetUp() override
    {
        // From the tests, V(3) accepts indexes 0 to 3 (V(0) is read, while V(4) and V(-1)
        // overflow), and M%(2,2) rejects a first index of 3.
        rt.dim("A, B, C, X, Y, Z, I%, S$, T$, Q$, V(3), M%(2,2), N$(1)");
        executeAssignment(rt.evaluator, "A=1", "A=1");
        executeAssignment(rt.evaluator, "B=2", "B=2");
        executeAssignment(rt.evaluator, "C=1", "C=1");
        // Texts and the integer are written directly into store slots looked up by name, while A,
        // B and C go through executeAssignment.
        rt.store.setString(rt.store.find("S$"), "12");
        rt.store.setString(rt.store.find("T$"), "ab");
        // Q$ holds quote characters as data, so StringsAndCoercions can show that a variable's
        // value is never unquoted the way a literal is.
        rt.store.setString(rt.store.find("Q$"), "\"quoted\"");
        rt.store.setInt(rt.store.find("I%"), 7);
    }
    bool numeric(std::string_view text, double& out) { return rt.evaluator.evaluateNumeric(text, out); }
    test::Runtime rt;
};

// Operators of equal rank group left to right: "10-4-3" is (10-4)-3 = 3, not 10-(4-3) = 9. "1/3*3"
// gives 0.999999999999999 because 1/3 is rounded to 15 digits before the multiplication.
TEST_F(EvaluatorTest, ArithmeticPrecedenceAndAssociativity)
{
    const struct { const char* text; double value; } cases[] = {
        {"2+3*4", 14}, {"(2+3)*4", 20}, {"10-4-3", 3}, {"10-4+3", 9}, {"8/2*4", 16}, {"8*2/4", 4},
        {"8/2/4", 1}, {"2/3*3", 2}, {"1/3*3", 0.999999999999999}, {"2*-3", -6}, {"2--3", 5}, {"-3+1", -2},
        {"-A", -1}, {"-(3)", -3}, {"-(2+3)*2", -10}, {"- -4", 4}, {"A+B*C", 3}, {"((7))", 7},
        {"I%*2", 14}, {"V(1)+1", 1}, {"  5  ", 5}, {"0.1+0.2", 0.3},
        {"1+2 * 3-4 / 2", 5}, {"1-2-3-4", -8}, {"100/10/5*2", 4},
    };
    for (const auto& c : cases) {
        // The sentinel makes sure that a call which succeeds without writing its output still
        // fails the value check.
        double v = -999;
        EXPECT_TRUE(numeric(c.text, v)) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

// AND and OR share one rank and group left to right. For example, "A=2 AND B=5 OR C=1" is (false
// AND false) OR true, which is true. The forms "=<", "=>" and "><" are accepted, and the literals
// "T" and "F" act as truth values. Names and keywords ignore case, but text comparison does not:
// "ab" differs from "AB".
TEST_F(EvaluatorTest, ConditionsWithSumsAndLogicalWords)
{
    const struct { const char* text; bool value; } cases[] = {
        {"A<B+1", true}, {"A<B+1 AND C=1", true}, {"A<(B+1) AND C=1", true}, {"1+A<B", false},
        {"A=1 OR B=5 AND C=2", false},  // (A=1 OR B=5) AND C=2: equal rank, left to right
        {"A=2 AND B=5 OR C=1", true}, {"NOT(A=1)", false}, {"NOT A=2", true}, {"(A=1)", true},
        {"A<=1", true}, {"A=<1", true}, {"A>=2", false}, {"A=>1", true}, {"A<>1", false}, {"A><2", true},
        {"S$=\"12\"", true}, {"T$<>\"ab\"", false}, {"T$><\"AB\"", true}, {"\"T\"", true}, {"\"F\"", false},
        {"a=1 and b=2", true}, {"(A=1) OR (B=1)", true},
    };
    for (const auto& c : cases) {
        // Starting from the opposite of the expected value shows whether the call actually wrote
        // its result.
        bool v = !c.value;
        EXPECT_TRUE(rt.evaluator.evaluateCondition(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

// Each text here is refused rather than given a truth value. The list covers ordering of texts, a
// bare number or text used as a condition, and a non-truth operand of AND or NOT. It also covers
// chained or doubled comparisons, comparing a text with a number, a dangling AND and an unclosed
// parenthesis.
TEST_F(EvaluatorTest, FailingConditions)
{
    for (const char* text : {"T$<\"b\"", "A", "\"x\"", "A=1 AND 2", "A<B<C", "A==1", "S$=12", "NOT(1)",
                             "A=1 AND", "(A=1"}) {
        bool v;
        EXPECT_FALSE(rt.evaluator.evaluateCondition(text, v)) << text;
    }
}

// "+" joins texts. A numeric result turned into text uses the 15-digit form, while a lone literal
// keeps its spelling. An unset text element joins as empty, so "N$(1)+T$" gives "ab". Mixing texts
// and numbers in arithmetic fails, although a text variable alone may be read as a number.
TEST_F(EvaluatorTest, StringsAndCoercions)
{
    EXPECT_EQ(rt.text("\"ab\"+\"cd\""), "abcd");
    EXPECT_EQ(rt.text("\"a\" + \"b\" + \"c\""), "abc");
    EXPECT_EQ(rt.text("2+3"), "5");
    EXPECT_EQ(rt.text("1/4"), "0.25");
    EXPECT_EQ(rt.text("1/3"), "0.333333333333333");
    EXPECT_EQ(rt.text("007"), "007");  // a lone literal is kept as written
    EXPECT_EQ(rt.text("Q$"), "\"quoted\"");  // a variable's value is data
    EXPECT_EQ(rt.text("\"abc"), "\"abc");     // an unclosed literal keeps its quote
    EXPECT_EQ(rt.text("\"Hello, World\""), "Hello, World");
    EXPECT_EQ(rt.text("N$(1)+T$"), "ab");
    EXPECT_EQ(rt.number("S$"), 12);  // a text that reads as a number
    std::string s;
    EXPECT_FALSE(rt.evaluator.evaluateString("\"ab\"+1", s));
    EXPECT_FALSE(rt.evaluator.evaluateString("T$*2", s));
    double v;
    EXPECT_FALSE(numeric("T$", v));
    EXPECT_FALSE(numeric("S$+1", v));  // no arithmetic on texts
    EXPECT_FALSE(numeric("A<B", v));
}

// Unlike the precedence test, these use exact equality, because rounding after each operator must
// land on the very double that the shown text reads back as. For example, 4.35*100 is rounded to
// 435 before 435 is subtracted, so the difference is exactly 0.
TEST_F(EvaluatorTest, EveryResultKeepsFifteenSignificantDigits)
{
    // Each operator and each function result is rounded as a calculator
    // would: the value is the one its 15-digit text reads back as.
    const struct { const char* text; double value; const char* shown; } cases[] = {
        {"0.1+0.2", 0.3, "0.3"},
        {"4.35*100", 435, "435"},
        {"4.35*100-435", 0, "0"},
        {"INT(4.35*100)", 435, "435"},
        {"1/3*3", 0.999999999999999, "0.999999999999999"},
        {"(1/3)*3", 0.999999999999999, "0.999999999999999"},
        {"1/3", 0.333333333333333, "0.333333333333333"},
        {"2/3", 0.666666666666667, "0.666666666666667"},
        {"1.1*1.1", 1.21, "1.21"},
        {"SQR(2)*SQR(2)", 2.00000000000001, "2.00000000000001"},
        {"SIN(0.5)", 0.479425538604203, "0.479425538604203"},
        // Negatives round to the same digits as their magnitudes.
        {"-0.1-0.2", -0.3, "-0.3"},
        {"0.1-0.3", -0.2, "-0.2"},
        {"-1/3", -0.333333333333333, "-0.333333333333333"},
        // Whole numbers: exact up to 15 digits, rounded beyond.
        {"999999999999998+1", 999999999999999, "999999999999999"},
        {"999999999999999+1", 1e15, "1E15"},
        {"1000000000000000+1", 1e15, "1E15"},
        {"-1000000000000000-1", -1e15, "-1E15"},
        {"12345678901234567*1", 1.23456789012346e16, "1.23456789012346E16"},
        {"123456789*1000000000", 123456789e9, "1.23456789E17"},
        {"POWER(2,62)", 4.61168601842739e18, "4.61168601842739E18"},
        // Large and tiny magnitudes.
        {"POWER(10,300)*3/7", 4.28571428571429e299, "4.28571428571429E299"},
        {"POWER(10,-300)/3", 3.33333333333333e-301, "3.33333333333333E-301"},
        {"1/3/1000000000000", 3.33333333333333e-13, "3.33333333333333E-13"},
        {"0.00001/3", 3.33333333333333e-6, "3.33333333333333E-6"},
    };
    for (const auto& c : cases) {
        double v = -999;
        ASSERT_TRUE(numeric(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        // displayNumber reports the text of the most recent numeric evaluation, so it is checked
        // right after each call.
        EXPECT_EQ(rt.evaluator.displayNumber(), c.shown) << c.text;
    }
    // Comparisons see the rounded operands, so equality on decimal sums holds where raw doubles
    // would differ.
    bool holds = false;
    EXPECT_TRUE(rt.evaluator.evaluateCondition("0.1+0.2=0.3", holds));
    EXPECT_TRUE(holds);
    EXPECT_TRUE(rt.evaluator.evaluateCondition("4.35*100-435=0", holds));
    EXPECT_TRUE(holds);
}

// A lone literal keeps its spelling even with a leading minus or inside parentheses ("-1.50",
// "(1.50)"). Any operation, such as "+0", switches to the 15-digit form. A text variable read as a
// number shows its text.
TEST_F(EvaluatorTest, DisplayNumberShowsLoneLiteralsAsWritten)
{
    const struct { const char* text; const char* shown; } cases[] = {
        {"007", "007"}, {"1.50", "1.50"}, {"1.50+0", "1.5"}, {"-1.50", "-1.50"}, {"(1.50)", "1.50"},
        {"1/3", "0.333333333333333"}, {"S$", "12"}, {"2*3", "6"},
    };
    for (const auto& c : cases) {
        double v;
        ASSERT_TRUE(numeric(c.text, v)) << c.text;
        EXPECT_EQ(rt.evaluator.displayNumber(), c.shown) << c.text;
    }
}

TEST_F(EvaluatorTest, FailuresAndTheirDetails)
{
    // Each case pairs a failing expression with its detail in the first and second language. Note
    // that a tab is rejected like any other bad character, and a huge index reports overflow.
    const std::vector<test::DetailCase> cases = {
        {"5/0", "Error When Dividing", "Erreur Pendant la Division"},
        {"A\t+1", "Sequence Error, Bad Character", "Erreur dans la Sequence Error, Mauvais Caract\xE8re"},
        {"A#B", "Sequence Error, Bad Character", "Erreur dans la Sequence Error, Mauvais Caract\xE8re"},
        {"V(4)", "Index Overflow", "D\xE9passement d'Indice"},
        {"M%(3,0)", "Index Overflow", "D\xE9passement d'Indice"},
        {"V(-1)", "Index Overflow", "D\xE9passement d'Indice"},
        {"V(POWER(10,20))", "Index Overflow", "D\xE9passement d'Indice"},
        {"CAPTION$(1)", "Function Not Available Yet: CAPTION$", "Fonction Pas Encore Disponible : CAPTION$"},
    };
    test::expectFailureDetails(rt, cases);
}

TEST_F(EvaluatorTest, FailuresWithoutCauseHaveNoDetail)
{
    // A detail belongs to the failure that set it: a later evaluation that
    // fails without a cause of its own shows none.
    double v;
    // Each text fails without a detail of its own. The loop first sets a detail with 1/0, so any
    // stale detail left behind would show. "1E5" is refused inside expressions even though
    // parseNumber accepts exponents.
    const char* noCause[] = {"", "   ", "UNDECLARED", "1.2.3", "V(1.5)", "V", "A(1)", "2 3", "(", "1+",
                             "SIN", "SIN(1,2)", "LEN(5)", "STR$(\"a\")", "-\"a\"", "1E5", "A B", "V(1,2,3)",
                             "ABS(\"x\")", "POWER(10,308)*10"};
    for (const char* text : noCause) {
        ASSERT_FALSE(numeric("1/0", v));
        ASSERT_EQ(rt.evaluator.errorDetail(), "Error When Dividing");
        EXPECT_FALSE(numeric(text, v)) << text;
        EXPECT_EQ(rt.evaluator.errorDetail(), "") << text;
    }
    // Also after a success, and in every entry point.
    ASSERT_FALSE(numeric("SQR(-1)", v));
    EXPECT_TRUE(numeric("1+1", v));
    EXPECT_EQ(rt.evaluator.errorDetail(), "");
    std::string s;
    bool b;
    ASSERT_FALSE(numeric("SQR(-1)", v));
    EXPECT_FALSE(rt.evaluator.evaluateString("UNDECLARED$", s));
    EXPECT_EQ(rt.evaluator.errorDetail(), "");
    ASSERT_FALSE(numeric("SQR(-1)", v));
    EXPECT_FALSE(rt.evaluator.evaluateCondition("UNDECLARED=1", b));
    EXPECT_EQ(rt.evaluator.errorDetail(), "");
    ASSERT_FALSE(numeric("1/0", v));
    rt.evaluator.resetForRun();
    EXPECT_EQ(rt.evaluator.errorDetail(), "");
}

// compile hands back one cached handle per exact text. The handle reads variables at evaluation
// time, so after B=10 the expression "A+B*2" gives 1+10*2 = 21.
TEST_F(EvaluatorTest, SameTextGivesTheSameCompiledHandle)
{
    const CompiledExpression* a = rt.evaluator.compile("A+B*2");
    EXPECT_EQ(rt.evaluator.compile("A+B*2"), a);
    EXPECT_NE(rt.evaluator.compile("A+B*3"), a);
    double v;
    ASSERT_TRUE(rt.evaluator.evaluateNumeric(a, v));
    EXPECT_EQ(v, 5);
    executeAssignment(rt.evaluator, "B=10", "B=10");
    ASSERT_TRUE(rt.evaluator.evaluateNumeric(a, v));
    EXPECT_EQ(v, 21);
}

TEST_F(EvaluatorTest, ANameDeclaredAfterCompilationIsSeen)
{
    // Compiling an undeclared name is not an error in itself. Evaluation fails until the name is
    // declared, and then LATER=4 gives 8.
    const CompiledExpression* e = rt.evaluator.compile("LATER*2");
    double v;
    EXPECT_FALSE(rt.evaluator.evaluateNumeric(e, v));
    rt.dim("LATER");
    executeAssignment(rt.evaluator, "LATER=4", "LATER=4");
    ASSERT_TRUE(rt.evaluator.evaluateNumeric(e, v));
    EXPECT_EQ(v, 8);
}

TEST_F(EvaluatorTest, SlotsOfAnEarlierRunAreNotTrusted)
{
    // When only the store is reset, the evaluator refuses the slot resolved during the earlier run
    // instead of reading it.
    const CompiledExpression* e = rt.evaluator.compile("A");
    double v;
    ASSERT_TRUE(rt.evaluator.evaluateNumeric(e, v));
    rt.store.resetForRun();  // the store alone, as a careless host might
    EXPECT_FALSE(rt.evaluator.evaluateNumeric(e, v));
}

TEST_F(EvaluatorTest, SystemVariablesComeFromTheHost)
{
    // System variables are read from the host's maps. A name missing from the map, such as
    // SCREEN_Y, fails.
    rt.host.numbers[SystemVariable::SCREEN_X] = 800;
    rt.host.strings[SystemVariable::INKEY_S] = "k";
    EXPECT_EQ(rt.number("SCREEN_X/2"), 400);
    EXPECT_EQ(rt.text("INKEY$+\"!\""), "k!");
    double v;
    EXPECT_FALSE(numeric("SCREEN_Y", v));  // the host supplies no value
    // Assigning to a system variable returns 0, and the host's value stays 800.
    EXPECT_EQ(executeAssignment(rt.evaluator, "SCREEN_X=5", "SCREEN_X=5"), 0);
    EXPECT_EQ(rt.number("SCREEN_X"), 800);
}

TEST_F(EvaluatorTest, HostFunctionsAndTheirFailures)
{
    int calls = 0;
    // Function names ignore case. "width" is defined here, "WIDTH" is then refused as a duplicate,
    // and "Width" is found. rounded(0) reads the first argument as a whole number, so WIDTH(2)*2 =
    // (100+2)*2 = 204.
    ASSERT_TRUE(rt.evaluator.defineFunction("width", "N", false, [&](FunctionCall& c) {
        ++calls;
        if (c.rounded(0) < 0) return c.fail("OBJECT Number Out Of Range", "Num\xE9ro d'OBJET Hors Limites");
        return c.returnNumber(100 + c.rounded(0));
    }));
    // The two refusals below leave the first definition in place.
    EXPECT_FALSE(rt.evaluator.defineFunction("WIDTH", "T", false, [](FunctionCall&) { return true; }));
    EXPECT_FALSE(rt.evaluator.defineFunction("NOT_A_FUNCTION", [](FunctionCall&) { return true; }));
    EXPECT_TRUE(rt.evaluator.isFunctionDefined("Width"));
    EXPECT_EQ(rt.number("WIDTH(2)*2"), 204);
    // With language 2, fail's second text becomes the error detail.
    rt.host.language = 2;
    double v;
    EXPECT_FALSE(numeric("WIDTH(-1)", v));
    EXPECT_EQ(rt.evaluator.errorDetail(), "Num\xE9ro d'OBJET Hors Limites");
    // One call for WIDTH(2) and one for WIDTH(-1) shows that the refused redefinition never ran.
    EXPECT_EQ(calls, 2);

    // An exception thrown by a host function becomes an ordinary failure carrying a generic detail
    // in the current language.
    rt.evaluator.defineFunction("HEIGHT", [](FunctionCall&) -> bool { throw std::runtime_error("boom"); });
    EXPECT_FALSE(numeric("HEIGHT(1)", v));
    EXPECT_EQ(rt.evaluator.errorDetail(), "Erreur dans une Fonction");
}

TEST_F(EvaluatorTest, NestedEvaluationInsideAHostFunctionLeavesTheOuterOneIntact)
{
    // A dialog function that runs an "event handler" evaluating other expressions.
    rt.evaluator.defineFunction("MESSAGE_INPUT$", [&](FunctionCall& c) {
        double inner = 0;
        std::string text;
        bool ok = rt.evaluator.evaluateNumeric("(A+B)*100+V(0)", inner) &&
                  rt.evaluator.evaluateString("T$+\"-\"+STR$(I%)", text);
        if (!ok) return c.failQuietly();
        executeAssignment(rt.evaluator, "X=9", "X=9");
        return c.returnText(c.text(0) + c.text(1) + c.text(2) + "|" + text + "|" + std::to_string(int(inner)));
    });
    std::string s;
    ASSERT_TRUE(rt.evaluator.evaluateString("\"<\"+MESSAGE_INPUT$(\"a\",T$,\"c\"+\"d\")+\">\"+STR$(A*2)", s));
    EXPECT_EQ(s, "<aabcd|ab-7|300>2");
    EXPECT_EQ(rt.number("X"), 9);
}

TEST_F(EvaluatorTest, RunawayNestingFailsInsteadOfCrashing)
{
    // The function calls itself without end. The evaluator must stop this, and 5000 nested
    // parentheses, with a failure instead of exhausting the stack.
    rt.evaluator.defineFunction("MESSAGE_INFORMATION_OK", [&](FunctionCall& c) {
        double v;
        if (!rt.evaluator.evaluateNumeric("MESSAGE_INFORMATION_OK(\"again\")", v)) return c.failQuietly();
        return c.returnNumber(v);
    });
    double v;
    EXPECT_FALSE(numeric("MESSAGE_INFORMATION_OK(\"x\")", v));
    std::string deep(5000, '(');
    EXPECT_FALSE(numeric(deep + "1" + std::string(5000, ')'), v));
}

TEST_F(EvaluatorTest, ResetDuringANestedEvaluationIsSafe)
{
    // Resetting from inside a host call does not disturb the evaluation in progress: 1 + A + 1 =
    // 3.
    rt.evaluator.defineFunction("MESSAGE_WARNING_OK", [&](FunctionCall& c) {
        rt.evaluator.resetForRun();
        return c.returnNumber(1);
    });
    double v;
    ASSERT_TRUE(numeric("MESSAGE_WARNING_OK(\"x\")+A+1", v));
    EXPECT_EQ(v, 3);
}

TEST_F(EvaluatorTest, AdrGivesTheAddressOfAScalar)
{
    // ADR of a scalar variable gives the address of its value in the store, converted to a number.
    // ADR of any other expression gives that expression's value, and ADR of a whole array fails.
    int slot = rt.store.find("I%");
    EXPECT_EQ(rt.number("ADR(I%)"),
              static_cast<double>(reinterpret_cast<uintptr_t>(rt.store.valueAddress(slot))));
    EXPECT_EQ(rt.number("ADR(2+3)"), 5);
    double v;
    EXPECT_FALSE(numeric("ADR(V)", v));
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

// Texts read from variables are borrowed by the evaluation: functions, joins
// and comparisons must still see them, and the variables must not change.
TEST_F(EvaluatorTest, TextsReadFromVariables)
{
    rt.store.setString(rt.store.find("N$"), "");
    std::string s;
    double v = 0;
    bool b = false;
    // LEN, UPPER$ and MID$ all read T$ without changing it. MID$(T$,2,1) takes the second
    // character, so the join is "AB"+"b"+"ab".
    EXPECT_TRUE(numeric("LEN(T$)", v));
    EXPECT_EQ(v, 2);
    EXPECT_TRUE(rt.evaluator.evaluateString("UPPER$(T$)+MID$(T$,2,1)+T$", s));
    EXPECT_EQ(s, "ABbab");
    EXPECT_EQ(rt.store.getString(rt.store.find("T$")), "ab");
    EXPECT_TRUE(rt.evaluator.evaluateCondition("T$=\"ab\" AND S$<>T$", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(rt.evaluator.evaluateString("T$", s));
    EXPECT_EQ(s, "ab");
    EXPECT_TRUE(numeric("S$", v));  // a text that reads as a number
    EXPECT_EQ(v, 12);
}

TEST_F(EvaluatorTest, AFunctionFromOutsideThatChangesAVariableDoesNotChangeWhatWasRead)
{
    Evaluator& ev = rt.evaluator;
    VariableStore& store = rt.store;
    // The handler rewrites T$ during the evaluation. The left operand was already read as "ab", so
    // the result is "ab!".
    ASSERT_TRUE(ev.defineFunction("PARAM_VALUE$", [&store](FunctionCall& call) {
        store.setString(store.find("T$"), "changed by a handler");
        return call.returnText("!");
    }));
    std::string s;
    EXPECT_TRUE(ev.evaluateString("T$ + PARAM_VALUE$(1)", s));
    EXPECT_EQ(s, "ab!");
}

}  // namespace
}  // namespace zx
