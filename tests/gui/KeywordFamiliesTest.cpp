// Each statement family is either run by its module for every keyword, or not
// built yet for any of them: a family is never half there.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GuiHarness.h"
#include "host/Keywords.h"

namespace zx::test {
namespace {

TEST(KeywordFamilies, EachFamilyIsWholeOrAbsent)
{
    GuiRun run;  // registers every module
    struct Count {
        int handled = 0;
        std::string missing;
    };
    std::map<Family, Count> families;
    for (const Keyword& k : allKeywords()) {
        Count& c = families[k.family];
        if (run.rt.handlerFor(k.stmt)) ++c.handled;
        else c.missing += std::string(k.text) + " ";
    }
    const std::map<Family, bool> built = {
        {Family::Control, true},   {Family::Errors, true},     {Family::Values, true},
        {Family::Print, true},     {Family::Objects, true},    {Family::Events, true},
        {Family::Files, true},     {Family::Draw2D, true},     {Family::Sprites, true},
        {Family::Scene3D, true},   {Family::Object3D, true},   {Family::Sound, true},
        {Family::Midi, true},      {Family::Port, true},       {Family::Clipboard, true},
        {Family::Library, true},   {Family::Launch, true},     {Family::Spreadsheet, true},
    };
    ASSERT_EQ(families.size(), built.size());
    for (const auto& [family, count] : families) {
        SCOPED_TRACE("family " + std::to_string(static_cast<int>(family)));
        if (built.at(family)) EXPECT_EQ(count.missing, "");
        else EXPECT_EQ(count.handled, 0);
    }
}

TEST(KeywordFamilies, AnAbsentFamilyNamesTheKeyword)
{
    GuiRun run;
    // A statement without arguments of a family that is not built.
    const Keyword* absent = nullptr;
    for (const Keyword& k : allKeywords())
        if (!absent && !run.rt.handlerFor(k.stmt) && k.mode == ArgMode::None) absent = &k;
    if (!absent) GTEST_SKIP() << "every family is built";
    run.run(absent->text);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0], "1/(32) Illegal Instruction : " + std::string(absent->text) + " Not Available Yet");
}

}  // namespace
}  // namespace zx::test
