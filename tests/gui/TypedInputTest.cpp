// INPUT reading keys typed into FORM0, as a user types them.
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "gui/SurfaceView.h"

namespace zx::test {
namespace {

TEST(TypedInput, KeysTypedIntoTheWindowAreTheEntry)
{
    struct Case { const char* program; const char* keys; const char* printed; };
    const std::vector<Case> cases = {
        {"DIM N%\nINPUT_MARK_ON\nINPUT \"N\"; N%\nPRINT N% * 2", "21", "N?21\n42\n"},
        {"DIM S$\nINPUT_VISIBLE_OFF\nINPUT \"pw\"; S$\nPRINT S$", "secret", "pw\nsecret\n"},
        {"DIM S$\nINPUT S$\nPRINT \"[\" + S$ + \"]\"", "two words", "two words\n[two words]\n"},
    };
    for (const Case& c : cases) {
        TypedRun r;
        r.run(c.program, QString::fromLatin1(c.keys));
        EXPECT_EQ(r.printed, c.printed) << c.program;
        EXPECT_TRUE(r.errors.empty()) << c.program;
    }
}

TEST(TypedInput, BackspaceCorrectsTheEntryAndItsEcho)
{
    struct Case { const char* keys; const char* printed; };
    const std::vector<Case> cases = {
        {"12\b3", "13\n13\n"},
        {"\b\b7", "7\n7\n"},      // nothing to remove at an empty entry
        {"45\b\b\b6", "6\n6\n"},
    };
    for (const Case& c : cases) {
        TypedRun r;
        r.run("DIM N%\nINPUT N%\nPRINT N%", QString::fromLatin1(c.keys));
        EXPECT_EQ(r.printed, c.printed) << c.keys;
        EXPECT_TRUE(r.errors.empty()) << c.keys << ": " << (r.errors.empty() ? "" : r.errors[0]);
    }
    // The window shows the corrected entry exactly as if typed without the
    // slip: FORM0, or a form that is the print target.
    for (const char* target : {"", "FORM 2\nPRINT_TARGET_IS 2\n"}) {
        TypedRun corrected, direct;
        const std::string program = std::string(target) + "DIM S$\nPRINT \"Name\";\nINPUT S$";
        corrected.run(program, "AW\bB");
        direct.run(program, "AB");
        EXPECT_EQ(corrected.printed, "NameAB\n");
        const bool form0 = *target == 0;
        GuiState& a = corrected.rt.extension<GuiState>();
        GuiState& b = direct.rt.extension<GuiState>();
        const QImage& shown = a.surfaceOf(form0 ? 0 : 2)->surface().image();
        EXPECT_EQ(shown, b.surfaceOf(form0 ? 0 : 2)->surface().image()) << target;
    }
}

}  // namespace
}  // namespace zx::test
