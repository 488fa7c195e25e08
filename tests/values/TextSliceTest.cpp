// LEFT$, RIGHT$ and MID$ of a text variable, taken as a view of it, against
// the general evaluator: the same parts, the same failures with the same
// details, for counts and positions at and beyond the edges.
#include <gtest/gtest.h>

#include <string>

#include "TestHost.h"
#include "values/TextSlicePath.h"

namespace zx {
namespace {

TEST(TextSliceTest, SlicesGiveWhatTheFunctionsGive)
{
    test::Runtime rt;
    rt.dim("S$, E$, P%, N%, X, Y");
    VariableStore& s = rt.store;
    s.setString(s.find("S$"), "abcdefghij");
    const char* const expressions[] = {"LEFT$(S$, N%)", "RIGHT$(S$, N%)", "MID$(S$, P%, N%)", "MID$(S$, X, Y)",
                                       "MID$(S$, P%, 3)", "LEFT$(E$, N%)", "MID$(E$, 1, X)", "LEFT$(S$, X)"};
    const double numbers[] = {-1, 0, 1, 2.5, 3, 10, 11, 1e18, -1e18};
    int sliced = 0;
    for (const char* text : expressions) {
        const CompiledExpression* fast = rt.evaluator.compile(text);
        ASSERT_NE(fast->textSlice.slice, nullptr) << text;
        CompiledExpression general;  // compiled without the fast path's analysis
        compileExpression(text, general);
        for (double a : numbers) {
            for (double b : numbers) {
                s.setInt(s.find("P%"), static_cast<int32_t>(a > 1e9 ? 1e9 : a < -1e9 ? -1e9 : a));
                s.setInt(s.find("N%"), static_cast<int32_t>(b > 1e9 ? 1e9 : b < -1e9 ? -1e9 : b));
                s.setReal(s.find("X"), a);
                s.setReal(s.find("Y"), b);
                SCOPED_TRACE(std::string(text) + " with " + std::to_string(a) + ", " + std::to_string(b));
                std::string g = "?", f = "?";
                const bool generalOk = rt.evaluator.evaluateString(&general, g);
                const std::string generalDetail = rt.evaluator.errorDetail();
                ASSERT_EQ(rt.evaluator.evaluateString(fast, f), generalOk);
                EXPECT_EQ(f, g);
                EXPECT_EQ(rt.evaluator.errorDetail(), generalDetail);
                std::string_view part;
                if (evaluateTextSlice(*fast, s, part)) {
                    ++sliced;
                    EXPECT_EQ(part, g);
                }
                // Appended to the text it is a part of.
                std::string& cell = s.stringCell(s.find("S$"));
                const std::string before = cell;
                if (generalOk && rt.evaluator.appendText(fast, cell)) {
                    EXPECT_EQ(cell, before + g);
                }
                cell = before;
            }
        }
    }
    EXPECT_GT(sliced, 200);
}

}  // namespace
}  // namespace zx
