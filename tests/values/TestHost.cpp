/*
 * Implements the Runtime helpers and the two-language failure checker. Each helper records a
 * non-fatal gtest failure and returns a sentinel, -12345 or "<failed>", so a failed evaluation
 * also shows in the caller's comparison.
 */
#include "TestHost.h"

#include <gtest/gtest.h>

#include "values/ValueStatements.h"

namespace zx::test {

void Runtime::dim(std::string_view list)
{
    EXPECT_EQ(executeDim(evaluator, list), 0) << "DIM " << list;
}

double Runtime::number(std::string_view expression)
{
    double v = -12345;
    EXPECT_TRUE(evaluator.evaluateNumeric(expression, v)) << expression;
    return v;
}

std::string Runtime::text(std::string_view expression)
{
    std::string s = "<failed>";
    EXPECT_TRUE(evaluator.evaluateString(expression, s)) << expression;
    return s;
}

void expectFailureDetails(Runtime& rt, const std::vector<DetailCase>& cases)
{
    for (int language : {1, 2}) {
        rt.host.language = language;
        for (const DetailCase& c : cases) {
            // The detail is cleared first, so one case's detail cannot pass for the next case.
            rt.evaluator.clearErrorDetail();
            std::string s;
            EXPECT_FALSE(rt.evaluator.evaluateString(c.text, s)) << c.text;
            EXPECT_EQ(rt.evaluator.errorDetail(), language == 1 ? c.english : c.french) << c.text;
        }
    }
}

}  // namespace zx::test
