/*
 * Checks the evaluator's built-in functions through a fresh test runtime per test, by evaluating
 * expression text and comparing the numeric or text result, the failure detail in English and
 * French, or the code returned by executeDim. Each table row stands alone: every loop iteration
 * evaluates one expression and tags any failed check with that expression's text, so one failing
 * row names itself without stopping the rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestHost.h"
#include "values/ValueStatements.h"

namespace zx {
namespace {

// Fixture giving every test its own runtime, so variables, random state and error detail from one
// test never reach another.
class BuiltinsTest : public ::testing::Test {
protected:
    // Declaring A and S$ lets VARIABLE cases test a known name: VARIABLE("s$") is expected to be 1
    // despite the lower case, while VARIABLE("S") is 0 because only the $ name was declared.
    void SetUp() override { rt.dim("A, S$"); }
    test::Runtime rt;
};

// Rows cover each numeric function at ordinary values and at signs, zero and huge or tiny
// arguments. INT rounds toward minus infinity (INT(-2.5) is -3), and INSTR is 1-based,
// case-sensitive and gives 0 for an empty needle.
TEST_F(BuiltinsTest, NumericResults)
{
    // acos(-1) gives pi without relying on a non-standard constant.
    const double pi = std::acos(-1.0);
    // Bitwise rows show the arguments taken as whole 32-bit values read back signed:
    // BIN_OR(2147483648,0) is -2147483648 and BIN_AND(3.5,7) is 4.
    const struct { const char* text; double value; } cases[] = {
        {"ABS(-2.5)", 2.5}, {"ABS(3)", 3}, {"ACOS(1)", 0}, {"ASIN(1)", pi / 2}, {"ATN(1)", pi / 4},
        {"COS(0)", 1}, {"SIN(0)", 0}, {"TAN(0)", 0}, {"COS(POWER(10,20))", 0}, {"HCOS(0)", 1}, {"HSIN(0)", 0},
        {"HTAN(0)", 0}, {"EXP(0)", 1}, {"LOG(EXP(2))", 2}, {"LOG10(1000)", 3}, {"LOG2(8)", 3}, {"SQR(16)", 4},
        {"SQR(0)", 0}, {"INT(2.7)", 2}, {"INT(-2.3)", -3}, {"INT(-2)", -2}, {"INT(-2.5)", -3},
        {"FRAC(-2.25)", -0.25}, {"FRAC(2.75)", 0.75}, {"SGN(-5)", -1}, {"SGN(0)", 0}, {"SGN(0.1)", 1},
        {"EVEN(3)", 0}, {"EVEN(-4)", 1}, {"ODD(3)", 1}, {"ODD(-3)", 1}, {"POWER(2,10)", 1024},
        {"POWER(2,-2)", 0.25}, {"POWER(0,5)", 0}, {"POWER(0,0)", 1}, {"POWER(-2,3)", -8}, {"POWER(4,0.5)", 2},
        {"BIN_AND(6,3)", 2}, {"BIN_OR(6,3)", 7}, {"BIN_XOR(6,3)", 5}, {"BIN_AND(2.5,3)", 2},
        {"BIN_OR(-1,0)", -1}, {"INSTR(\"abcabc\",\"ca\")", 3}, {"INSTR(\"abc\",\"x\")", 0},
        {"INSTR(\"abc\",\"\")", 0}, {"ASC(\"A\")", 65}, {"ASC(\"\")", 0}, {"ASC(\"\xE9\")", 233},
        {"LEN(\"\")", 0}, {"LEN(\"abc\")", 3}, {"VAL(\"12\")", 12}, {"VAL(\" -1.5e1 \")", -15},
        {"NUMERIC(\"x\")", 0}, {"NUMERIC(\"3.5\")", 1}, {"VARIABLE(\"s$\")", 1}, {"VARIABLE(\"nope\")", 0},
        {"VARIABLE(\"time$\")", 1}, {"LEN(STR$(1/3))", 17},
        // Further results and edges: signs, zero, limits, huge and tiny arguments.
        {"ABS(0)", 0}, {"ACOS(-1)", pi}, {"ASIN(-1)", -pi / 2}, {"ATN(-1)", -pi / 4}, {"TAN(1)", std::tan(1.0)},
        {"SIN(POWER(2,63))", 0}, {"SIN(-POWER(2,63))", 0}, {"HCOS(1)", std::cosh(1.0)},
        {"HSIN(-1)", std::sinh(-1.0)}, {"HTAN(1000)", 1}, {"EXP(1)", std::exp(1.0)}, {"LOG(1)", 0},
        {"LOG10(0.001)", -3}, {"LOG2(0.5)", -1}, {"SQR(2)", std::sqrt(2.0)}, {"INT(0.5)", 0}, {"INT(-0.5)", -1},
        {"INT(POWER(10,20)+0.5)", 1e20}, {"FRAC(0)", 0}, {"FRAC(5)", 0}, {"FRAC(-0.5)", -0.5},
        {"SGN(-0.001)", -1}, {"EVEN(0)", 1}, {"ODD(0)", 0}, {"ODD(-7)", 1}, {"EVEN(POWER(10,20))", 1},
        {"POWER(1.5,2)", 2.25}, {"POWER(2,0.5)", std::sqrt(2.0)}, {"POWER(0,0.5)", 0}, {"POWER(-2,0)", 1},
        {"POWER(10,-2)", 0.01}, {"POWER(-1,POWER(10,300))", 1}, {"POWER(1,POWER(10,300))", 1},
        {"BIN_XOR(-1,1)", -2}, {"BIN_AND(4294967295,1)", 1}, {"BIN_OR(2147483648,0)", -2147483648.0},
        {"BIN_AND(3.5,7)", 4}, {"INSTR(\"aaa\",\"aa\")", 1}, {"INSTR(\"\",\"a\")", 0},
        {"INSTR(\"abc\",\"abcd\")", 0}, {"INSTR(\"ABC\",\"b\")", 0}, {"INSTR(\"x, y\",\", \")", 2},
        {"ASC(\"AB\")", 65}, {"LEN(STRING$(300,\"x\"))", 300}, {"VAL(\"+5\")", 5}, {"VAL(\".5\")", 0.5},
        {"VAL(\"1E3\")", 1000}, {"NUMERIC(\"\")", 0}, {"NUMERIC(\"1.2.3\")", 0}, {"NUMERIC(\"1E400\")", 0},
        {"NUMERIC(\" -2 \")", 1}, {"VARIABLE(\"\")", 0}, {"VARIABLE(\"S\")", 0},
    };
    for (const auto& c : cases) {
        // A value no row expects, so a call that reports success without writing v still fails the
        // next check.
        double v = -999;
        EXPECT_TRUE(rt.evaluator.evaluateNumeric(c.text, v)) << c.text;
        // The tolerance is absolute, so large results such as 1e20 must come out exactly, while
        // small results like pi/4 can differ only in their last bits.
        EXPECT_NEAR(v, c.value, 1e-12) << c.text;
    }
}

// Rows cover slicing, padding, case and number-to-text conversion, including counts and positions
// far beyond the text. STR$ keeps 15 significant digits: 1/3 becomes "0.333333333333333", which is
// the 17 characters LEN(STR$(1/3)) expects. It switches to E notation from 1E15 and below 0.00001.
TEST_F(BuiltinsTest, TextResults)
{
    // MID$ and INSERT$ positions start at 1, and a count past the end is cut to the text's length
    // rather than failing: MID$("abc",2,99) gives "bc".
    const struct { const char* text; const char* value; } cases[] = {
        {"LEFT$(\"abc\",5)", "abc"}, {"LEFT$(\"abc\",2)", "ab"}, {"LEFT$(\"abc\",0)", ""},
        {"RIGHT$(\"abc\",2)", "bc"}, {"RIGHT$(\"abc\",9)", "abc"}, {"MID$(\"abcdef\",3,2)", "cd"},
        {"MID$(\"abc\",5,1)", ""}, {"MID$(\"abc\",2,99)", "bc"}, {"INSERT$(\"abef\",\"cd\",3)", "abcdef"},
        {"INSERT$(\"ab\",\"c\",9)", "abc"}, {"INSERT$(\"ab\",\"c\",1)", "cab"}, {"STRING$(3,\"x\")", "xxx"},
        {"CHR$(65)", "A"}, {"CHR$(233)", "\xE9"}, {"STR$(1/3)", "0.333333333333333"}, {"STR$(2.50)", "2.5"},
        {"UPPER$(\"ab\xE9z\")", "AB\xE9Z"}, {"LOWER$(\"AB\xC9Z\")", "ab\xC9z"},
        {"TRIM$(\"  a b \")", "a b"}, {"LTRIM$(\"  a \")", "a "}, {"RTRIM$(\"  a \")", "  a"},
        {"BIN$(5)", "101"}, {"BIN$(0)", "0"}, {"HEX$(255)", "FF"}, {"HEX$(-255)", "-FF"},
        {"HEX$(4294967296)", "100000000"}, {"UPPER$(LEFT$(\"hello\",1))+MID$(\"hello\",2,4)", "Hello"},
        // Counts and positions beyond the text, at its ends, and of any size.
        {"LEFT$(\"abc\",POWER(10,30))", "abc"}, {"LEFT$(\"\",3)", ""}, {"RIGHT$(\"abc\",0)", ""},
        {"RIGHT$(\"\",2)", ""}, {"RIGHT$(\"abc\",POWER(10,30))", "abc"}, {"MID$(\"abc\",3,1)", "c"},
        {"MID$(\"abc\",4,1)", ""}, {"MID$(\"abc\",POWER(10,30),1)", ""}, {"MID$(\"abc\",1,POWER(10,30))", "abc"},
        {"INSERT$(\"ab\",\"c\",3)", "abc"}, {"INSERT$(\"\",\"x\",1)", "x"}, {"INSERT$(\"ab\",\"\",2)", "ab"},
        {"INSERT$(\"ab\",\"c\",POWER(10,30))", "abc"}, {"STRING$(2,\"\xE9\")", "\xE9\xE9"},
        {"STRING$(2,\" \")", "  "}, {"CHR$(255)", "\xFF"}, {"STR$(-0.5)", "-0.5"}, {"STR$(POWER(10,15))", "1E15"},
        {"STR$(123456789012345)", "123456789012345"}, {"STR$(0.00001)", "0.00001"}, {"STR$(0.000001)", "1E-6"},
        {"STR$(-2)", "-2"}, {"STR$(2/3)", "0.666666666666667"}, {"UPPER$(\"\")", ""},
        {"LOWER$(\"MiXeD 1$\")", "mixed 1$"}, {"TRIM$(\"\t a \x01\")", "a"}, {"TRIM$(\"   \")", ""},
        {"LTRIM$(\"\")", ""}, {"BIN$(-5)", "-101"}, {"BIN$(255)", "11111111"}, {"HEX$(0)", "0"},
        {"HEX$(POWER(2,48))", "1000000000000"}, {"HEX$(-POWER(2,48))", "-1000000000000"},
        // POWER's result keeps 15 digits: 2^62 becomes 4.61168601842739E18.
        {"HEX$(POWER(2,62))", "4000000000000800"}, {"HEX$(-POWER(2,62))", "-4000000000000800"},
    };
    for (const auto& c : cases) {
        // Sentinel text, so an untouched result fails the comparison even when the expected text
        // is empty.
        std::string s = "<unset>";
        EXPECT_TRUE(rt.evaluator.evaluateString(c.text, s)) << c.text;
        EXPECT_EQ(s, c.value) << c.text;
    }
}

// Each row gives an expression that must fail and the detail text expected in English and in
// French. Out-of-domain maths, overflow, bad counts or characters, and functions not yet available
// each carry their own wording.
TEST_F(BuiltinsTest, FailureDetailsInBothLanguages)
{
    // Zero and negative counts share the "Negative or Zero" wording for MID$, INSERT$, STRING$,
    // SQR and RND. LEFT$, RIGHT$ and CHR$ reject only negatives, since LEFT$("abc",0) succeeds
    // with "".
    const std::vector<test::DetailCase> cases = {
        {"ACOS(2)", "Number Not Between -1 and 1", "Nombre Non Compris entre -1 et 1"},
        {"ASIN(-1.5)", "Number Not Between -1 and 1", "Nombre Non Compris entre -1 et 1"},
        {"LOG(0)", "LOG(number<=0) is not possible", "LOG(nombre<=0) n'est pas possible"},
        {"LOG10(-1)", "LOG10(number<=0) is not possible", "LOG10(nombre<=0) n'est pas possible"},
        {"LOG2(0)", "LOG2(number<=0) is not possible", "LOG2(nombre<=0) n'est pas possible"},
        {"SQR(-1)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"RND(0)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"EVEN(2.5)", "Error in Function", "Erreur dans une Fonction"},
        {"POWER(-8,1/3)", "Error in Function", "Erreur dans une Fonction"},
        {"POWER(0,-1)", "Error in Function", "Erreur dans une Fonction"},
        {"EXP(1000)", "Error in Function", "Erreur dans une Fonction"},
        {"VAL(\"x\")", "Error in Function", "Erreur dans une Fonction"},
        {"CHR$(256)", "Function Call With Value Greater Than 255",
         "Appel Interdit d'une Fonction avec Valeur Sup\xE9rieure \xE0 255"},
        {"CHR$(-1)", "Function Call With Negative Value", "Appel Interdit d'une Fonction avec Valeur N\xE9gative"},
        {"LEFT$(\"a\",-1)", "Function Call With Negative Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative"},
        {"MID$(\"abc\",0,1)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"INSERT$(\"a\",\"b\",0)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"STRING$(0,\"x\")", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"STRING$(3,\"xy\")", "Function Call With Invalid Character",
         "Appel d'une Fonction avec Caract\xE8re Invalide"},
        {"STRING$(POWER(10,12),\"x\")", "Error in Function", "Erreur dans une Fonction"},
        {"ACOS(-1.0001)", "Number Not Between -1 and 1", "Nombre Non Compris entre -1 et 1"},
        {"LOG(-1)", "LOG(number<=0) is not possible", "LOG(nombre<=0) n'est pas possible"},
        {"SQR(-0.01)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"RND(-1)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"ODD(-0.5)", "Error in Function", "Erreur dans une Fonction"},
        {"HCOS(1000)", "Error in Function", "Erreur dans une Fonction"},
        {"HSIN(-1000)", "Error in Function", "Erreur dans une Fonction"},
        {"POWER(0,-0.5)", "Error in Function", "Erreur dans une Fonction"},
        {"POWER(-2,POWER(2,70)+1)", "Error in Function", "Erreur dans une Fonction"},
        {"POWER(10,400)", "Error in Function", "Erreur dans une Fonction"},
        {"VAL(\"\")", "Error in Function", "Erreur dans une Fonction"},
        {"VAL(\"1E400\")", "Error in Function", "Erreur dans une Fonction"},
        {"CHR$(POWER(10,30))", "Function Call With Value Greater Than 255",
         "Appel Interdit d'une Fonction avec Valeur Sup\xE9rieure \xE0 255"},
        {"CHR$(-POWER(10,30))", "Function Call With Negative Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative"},
        {"RIGHT$(\"a\",-1)", "Function Call With Negative Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative"},
        {"MID$(\"abc\",1,0)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"MID$(\"abc\",-1,1)", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"STRING$(-2,\"x\")", "Function Call With Negative or Zero Value",
         "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"},
        {"STRING$(2,\"\")", "Function Call With Invalid Character",
         "Appel d'une Fonction avec Caract\xE8re Invalide"},
        {"HEX$(POWER(10,30))", "Error in Function", "Erreur dans une Fonction"},
        {"LABEL(\"X\")", "Function Not Available Yet: LABEL", "Fonction Pas Encore Disponible : LABEL"},
        {"DLL_CALL1(\"f\",1)", "Function Not Available Yet: DLL_CALL1",
         "Fonction Pas Encore Disponible : DLL_CALL1"},
    };
    // The helper receives the runtime and the whole table, so it evaluates every row against the
    // same runtime.
    test::expectFailureDetails(rt, cases);
}

// Whole-number arguments are checked before their sign or size: CHR$(-0.5) and LEFT$("abc",-0.5)
// must fail with no detail. Their whole negative forms fail with "Negative Value".
TEST_F(BuiltinsTest, NonWholeArgumentsFailWithoutDetail)
{
    for (const char* text : {"CHR$(65.5)", "LEFT$(\"abc\",1.5)", "MID$(\"abc\",1,0.5)", "BIN$(2.5)",
                             "STRING$(1.5,\"x\")", "INSERT$(\"a\",\"b\",1.1)", "CHR$(-0.5)",
                             "RIGHT$(\"a\",0.5)", "MID$(\"abc\",1.5,1)", "HEX$(0.5)", "LEFT$(\"abc\",-0.5)"}) {
        // Any detail left by an earlier row would make the empty-detail check fail for the wrong
        // reason.
        rt.evaluator.clearErrorDetail();
        std::string s;
        // Evaluated as text, since every function listed returns a string.
        EXPECT_FALSE(rt.evaluator.evaluateString(text, s)) << text;
        EXPECT_EQ(rt.evaluator.errorDetail(), "") << text;
    }
}

// Draws 2000 values from RND(10) and checks each lies in [0, 10).
TEST_F(BuiltinsTest, RandomNumbersStayBelowTheLimit)
{
    double sum = 0;
    for (int i = 0; i < 2000; ++i) {
        // rt.number evaluates the expression as a number; it is shown only here.
        double v = rt.number("RND(10)");
        // ASSERT stops at the first value out of range, rather than reporting all 2000 draws.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        sum += v;
    }
    // A generator stuck at 0 or near 10 would give a mean outside 2..8; an even spread gives about
    // 5.
    EXPECT_GT(sum / 2000, 2);  // spread over the range, not stuck at one end
    EXPECT_LT(sum / 2000, 8);
}

// executeDim returns an error code, 0 when every name is declared. Function names are refused with
// or without their parentheses or arguments, and the logical words are refused in any letter case.
TEST_F(BuiltinsTest, FunctionNamesAreReservedInExpressions)
{
    EXPECT_EQ(executeDim(rt.evaluator, "SIN"), errors::NameIsFunctionName);
    // LEFT$(3) is rejected for its name, even though it has the wrong number of arguments for
    // LEFT$.
    EXPECT_EQ(executeDim(rt.evaluator, "LEFT$(3)"), errors::NameIsFunctionName);
    EXPECT_EQ(executeDim(rt.evaluator, "BIN$"), errors::NameIsFunctionName);
    EXPECT_EQ(executeDim(rt.evaluator, "WIDTH(2,2)"), errors::NameIsFunctionName);
    // The logical words are reserved the same way.
    for (const char* word : {"AND", "or", "NOT", "NOT(2)"})
        EXPECT_EQ(executeDim(rt.evaluator, word), errors::NameIsFunctionName) << word;
    // Names that merely contain a reserved word, or add $ to one, are accepted.
    EXPECT_EQ(executeDim(rt.evaluator, "OR$, ANDY"), 0);
    double v;
    // LEN with no argument list is not a value, so a name reserved for a function cannot be read
    // on its own either.
    EXPECT_FALSE(rt.evaluator.evaluateNumeric("LEN", v));
}

}  // namespace
}  // namespace zx
