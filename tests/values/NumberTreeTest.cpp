// The fast path's trees against the general evaluator: random expressions over
// integer and real variables, elements, texts, constants at the edges of the
// 15-digit range, and the pure functions must give the same numbers (to the
// bit, signs of zero included), the same truth values and the same failures.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "TestHost.h"
#include "values/NumberTree.h"
#include "values/NumericFastPath.h"
#include "values/ValueStatements.h"

namespace zx {
namespace {

// Builds random numeric expressions and conditions from a seeded generator, so every run produces
// the same sequence of texts.
class RandomExpressions {
public:
    explicit RandomExpressions(uint32_t seed) : random_(seed) {}

    // The depth bounds nesting. At depth 0, or 30% of the time, a leaf is chosen: an integer
    // variable or element (45%), a real (20%), LEN or ASC of T$ (5%) or an edge constant.
    // Otherwise the result is a binary operation, a negation, a one-argument function or a BIT
    // pair.
    std::string number(int depth)
    {
        static const char* const integers[] = {"A%", "B%", "C%", "N%(K%)", "M%(1, K% - 1)"};
        static const char* const reals[] = {"X", "Y", "R(K%)"};
        static const char* const constants[] = {"0", "1", "2", "3", "0.5", "7", "1000000", "2147483647",
                                                "1000000000000000", "999999999999999", "0.1", "3.3", "-0", "-3"};
        static const char* const operators[] = {" + ", " - ", " * ", " / ", " + ", " * "};
        static const char* const functions[] = {"ABS(", "INT(", "SGN(", "FRAC("};
        static const char* const pairs[] = {"BIN_AND(", "BIN_OR(", "BIN_XOR("};
        const int pick = below(100);
        if (depth <= 0 || pick < 30) {
            const int leaf = below(100);
            if (leaf < 45) return integers[below(5)];
            if (leaf < 65) return reals[below(3)];
            if (leaf < 70) return below(2) ? "LEN(T$)" : "ASC(T$)";
            return constants[below(14)];
        }
        if (pick < 70) return "(" + number(depth - 1) + operators[below(6)] + number(depth - 1) + ")";
        if (pick < 78) return "-" + number(depth - 1);
        if (pick < 90) return functions[below(4)] + number(depth - 1) + ")";
        return pairs[below(3)] + number(depth - 1) + ", " + number(depth - 1) + ")";
    }

    // Two depth-2 sums are compared. One in three conditions adds an AND or OR clause, and one in
    // six is negated.
    std::string condition()
    {
        static const char* const comparisons[] = {" = ", " <> ", " < ", " > ", " <= ", " >= "};
        std::string c = number(2) + comparisons[below(6)] + number(2);
        if (below(3) == 0) c += (below(2) ? " AND " : " OR ") + number(1) + " < " + number(1);
        if (below(6) == 0) c = "NOT " + c;
        return c;
    }

private:
    int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    std::mt19937 random_;
};

// Comparing bits separates 0 from -0, which double equality would treat as equal.
bool sameNumber(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

TEST(NumberTreeTest, TreesGiveWhatTheGeneralEvaluatorGives)
{
    test::Runtime rt;
    rt.dim("A%, B%, C%, K%, X, Y, T$, N%(3), M%(2, 3), R(3)");
    VariableStore& s = rt.store;
    // The states push integer arithmetic to its limits. For example, 2000000000+1999999999 exceeds
    // int32, and 46341 squared is 2147488281. X=99999999999999999999 lies beyond 15 digits.
    const struct { int32_t a, b, c; double x, y; const char* t; } states[] = {
        {0, 0, 0, 0, 0, "", },
        {5, 3, 2, 0.1, 3, "a"},
        {-7, -1, -3, -2.5, -0.3, "hello"},
        {2000000000, 1999999999, 1000000, 123456789.123, 0.00007, "ab"},
        {-2147483647, 46341, 0, 99999999999999999999.0, 7, ""},
    };
    s.setElementInt(s.find("N%"), 1, 4);
    s.setElementInt(s.find("N%"), 2, -9);
    s.setElementInt(s.find("N%"), 3, 2000000000);
    // Elements of M% are set by flat index, row*4+column.
    s.setElementInt(s.find("M%"), 1 * 4 + 0, 6);
    s.setElementInt(s.find("M%"), 1 * 4 + 1, -2);
    s.setElementNumber(s.find("R"), 1, 0.25);
    s.setElementNumber(s.find("R"), 2, -10000000000.0);
    s.setElementNumber(s.find("R"), 3, 3);

    // A fixed seed makes any failing expression reproducible.
    RandomExpressions make(2026);
    int wholeTrees = 0, realTrees = 0, compared = 0;
    for (int n = 0; n < 3000; ++n) {
        const bool isCondition = n % 3 == 2;
        const std::string text = isCondition ? make.condition() : make.number(3);
        const CompiledExpression* fast = rt.evaluator.compile(text);
        // The general handle is compiled without the fast-path analysis, so it serves as the
        // reference result.
        CompiledExpression general;  // compiled without the fast path's analysis
        compileExpression(text, general);
        for (const auto& state : states) {
            s.setInt(s.find("A%"), state.a);
            s.setInt(s.find("B%"), state.b);
            s.setInt(s.find("C%"), state.c);
            // K% cycles through 1 to 3, so N%(K%) and M%(1, K% - 1) stay within their bounds.
            s.setInt(s.find("K%"), 1 + n % 3);
            s.setReal(s.find("X"), state.x);
            s.setReal(s.find("Y"), state.y);
            s.setString(s.find("T$"), state.t);
            SCOPED_TRACE(text);
            if (isCondition) {
                bool g = false, f = false;
                const bool generalOk = rt.evaluator.evaluateCondition(&general, g);
                // Both handles must agree on failure as well as on the result.
                ASSERT_EQ(rt.evaluator.evaluateCondition(fast, f), generalOk);
                if (generalOk) {
                    ASSERT_EQ(f, g);
                }
                continue;
            }
            double g = 0, f = 0;
            const bool generalOk = rt.evaluator.evaluateNumeric(&general, g);
            ASSERT_EQ(rt.evaluator.evaluateNumeric(fast, f), generalOk);
            if (generalOk) {
                ASSERT_TRUE(sameNumber(f, g)) << f << " " << g;
            }
            ++compared;
            // Each tree on its own: when it gives a value, it is the general one.
            int64_t whole;
            // evaluateWhole may decline. Whenever it does give a value, the general evaluator must
            // have succeeded with the same number.
            if (evaluateWhole(*fast, s, whole)) {
                ++wholeTrees;
                ASSERT_TRUE(generalOk);
                ASSERT_TRUE(sameNumber(static_cast<double>(whole), g)) << whole << " " << g;
            }
            double real;
            // The real tree is checked only when it exists and the expression is not logical,
            // whose result the general path gives differently.
            if (fast->realRoot && evaluateReal(*fast, s, real) && !fast->logicalResult) {
                ++realTrees;
                ASSERT_TRUE(generalOk);
                ASSERT_TRUE(sameNumber(real, g)) << real << " " << g;
            }
        }
    }
    // The random expressions reach both trees often enough to mean something.
    EXPECT_GT(wholeTrees, compared / 20);
    // Whole trees must answer for over 5% of comparisons and real trees for over 25%.
    EXPECT_GT(realTrees, compared / 4);
}

}  // namespace
}  // namespace zx
