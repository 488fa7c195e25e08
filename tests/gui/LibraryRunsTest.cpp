// The user library across runs of one runtime, as with the editor: the
// reset before every run unloads it.
#include <gtest/gtest.h>

#include "GuiHarness.h"

namespace zx::test {
namespace {

TEST(LibraryRuns, TheNextRunStartsWithoutTheLibrary)
{
    GuiRun r;
    r.run(std::string("DLL_ON \"") + ZX_TEST_LIBRARY + "\"\nPRINT DLL_CALL0(\"d0\")");
    ASSERT_EQ(r.firstError(), 0);
    EXPECT_EQ(r.printed, "7\n");

    r.printed.clear();
    r.run("PRINT DLL_CALL0(\"d0\")");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("No DLL loaded"), std::string::npos) << r.errors[0];

    // Loading again is no second library (138).
    r.errors.clear();
    r.run(std::string("DLL_ON \"") + ZX_TEST_LIBRARY + "\"\nPRINT DLL_CALL1(\"d1\",9)");
    EXPECT_EQ(r.firstError(), 0);
    EXPECT_EQ(r.printed, "9\n");
}

}  // namespace
}  // namespace zx::test
