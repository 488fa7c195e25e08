/*
 * Tests name legality, kind from name, and the reserved function tables. It then covers
 * VariableStore: system variables in the first 29 slots, case handling in lookup, reset, inclusive
 * array bounds, element storage, refusal of bad sizes, and system variables read from the host.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestHost.h"
#include "values/Names.h"
#include "values/ReservedFunctions.h"
#include "values/ValueStatements.h"

namespace zx {
namespace {

TEST(Names, LegalNames)
{
    // A legal name starts with a letter, followed by letters, digits or underscores, with at most
    // one trailing $ or %. Up to 200 characters are legal, 201 are not, and non-ASCII letters are
    // refused.
    const struct { std::string name; bool legal; } cases[] = {
        {"A", true}, {"a", true}, {"x1", true}, {"NAME_2$", true}, {"COUNT%", true}, {"A$", true},
        {"A_", true}, {std::string(200, 'B'), true},
        {"", false}, {"1A", false}, {"_A", false}, {"A$B", false}, {"A.B", false}, {"A B", false},
        {"$", false}, {"%", false}, {"1", false}, {"A%%", false}, {std::string(201, 'B'), false},
        {"\xE9t\xE9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isLegalName(c.name), c.legal) << c.name;
}

TEST(Names, KindFollowsLastCharacterAndDimensions)
{
    // The suffix picks integer, string or real, and the dimension count picks scalar, one-index or
    // two-index.
    EXPECT_EQ(kindForName("A%", 0), KindInteger);
    EXPECT_EQ(kindForName("A$", 1), KindStringArray1);
    EXPECT_EQ(kindForName("A", 2), KindRealArray2);
}

TEST(ReservedNames, ListsHoldEveryFunctionName)
{
    int numeric = 0, stringSide = 0;
    // Every reserved function falls in exactly one of the two families, and the counts are fixed
    // at 98 and 32.
    for (int i = 0; i < reservedFunctionCount(); ++i)
        (reservedFunction(i).family == FunctionFamily::Numeric ? numeric : stringSide)++;
    EXPECT_EQ(numeric, 98);
    EXPECT_EQ(stringSide, 32);
    // Function lookup ignores case. LEN belongs to the string family although it has no $.
    EXPECT_TRUE(isNumericFunctionName("sin"));
    EXPECT_TRUE(isNumericFunctionName("Item_Index"));
    EXPECT_TRUE(isStringFunctionName("item_index$"));
    EXPECT_TRUE(isStringFunctionName("LEN"));
    EXPECT_FALSE(isFunctionName("SINE"));
    EXPECT_FALSE(isFunctionName("INKEY$"));  // a system variable, not a function
}

TEST(VariableStore, SystemVariablesTakeTheFirst29Slots)
{
    VariableStore store;
    // Slots start at 1. The first user variable gets slot 30, after the 29 system slots.
    EXPECT_EQ(store.find("PARAM_NUMBER"), 1);
    EXPECT_EQ(store.find("TIME$"), 3);
    EXPECT_EQ(store.kind(3), KindString);
    EXPECT_EQ(store.find("NUMBER_VARIABLES"), static_cast<int>(SystemVariable::NUMBER_VARIABLES));
    EXPECT_EQ(store.find("NUMBER_3D_OBJECTS"), 29);
    EXPECT_EQ(store.kind(29), KindReal);
    EXPECT_EQ(store.highestSlot(), 29);
    EXPECT_EQ(store.declareScalar("A"), 30);
}

TEST(VariableStore, NamesAreFoundInAnyCase)
{
    VariableStore store;
    int slot = store.declareScalar("ABC%");
    EXPECT_EQ(store.findAnyCase("abc%"), slot);
    EXPECT_EQ(store.find("abc%"), 0);  // find() takes upper case only
    // A 300-character name, longer than any legal name, is not found.
    EXPECT_EQ(store.findAnyCase(std::string(300, 'A')), 0);
}

TEST(VariableStore, ResetForgetsTheRun)
{
    VariableStore store;
    // Reset drops all 500 user variables back to the 29 system slots and changes the generation
    // number.
    for (int i = 0; i < 500; ++i) store.declareScalar("V" + std::to_string(i));
    uint64_t before = store.generation();
    store.resetForRun();
    EXPECT_EQ(store.highestSlot(), 29);
    EXPECT_EQ(store.find("V1"), 0);
    EXPECT_NE(store.generation(), before);
}

TEST(VariableStore, ArrayIndexRanges)
{
    VariableStore store;
    int a = 0, m = 0, none = 0;
    // The arguments are name, dimension count, two inclusive upper bounds, and an out slot. A
    // bound of -1 gives an array with no valid index.
    ASSERT_EQ(store.declareArray("A%", 1, 10, 0, &a), VariableStore::ArrayStatus::Ok);
    ASSERT_EQ(store.declareArray("M$", 2, 2, 3, &m), VariableStore::ArrayStatus::Ok);
    ASSERT_EQ(store.declareArray("E", 1, -1, 0, &none), VariableStore::ArrayStatus::Ok);
    const struct { int slot; int64_t i, j; bool two, ok; } cases[] = {
        {a, 0, 0, false, true}, {a, 10, 0, false, true}, {a, 11, 0, false, false}, {a, -1, 0, false, false},
        {m, 2, 3, true, true}, {m, 3, 0, true, false}, {m, 0, 4, true, false}, {m, 0, -1, true, false},
        {a, 0, 0, true, false},  // a one-index array with two indexes
        {m, 0, 0, false, false}, // a two-index array with one index
        {none, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        // Index checks also fail when the index count does not match the array's dimensions.
        bool ok = c.two ? store.indexInRange2(c.slot, c.i, c.j) : store.indexInRange1(c.slot, c.i);
        EXPECT_EQ(ok, c.ok) << store.name(c.slot) << " " << c.i << "," << c.j;
    }
}

TEST(VariableStore, ArraysStartZeroedAndKeepTheirOwnElements)
{
    VariableStore store;
    int a = 0, b = 0;
    store.declareArray("A", 1, 2, 0, &a);
    store.declareArray("B%", 2, 1, 1, &b);
    int64_t flat;
    // elementIndex maps (1,1) of B% to a flat position. New elements read as 0.
    ASSERT_TRUE(store.elementIndex(b, 1, 1, flat));
    store.setElementNumber(b, flat, 2.5);  // integer arrays round to even
    EXPECT_EQ(store.elementNumber(b, flat), 2);
    store.setElementNumber(a, 2, 7.25);
    EXPECT_EQ(store.elementNumber(a, 2), 7.25);
    EXPECT_EQ(store.elementNumber(a, 0), 0);
    EXPECT_EQ(store.elementNumber(b, 0), 0);
}

TEST(VariableStore, RefusesBadAndHugeArrays)
{
    VariableStore store;
    EXPECT_EQ(store.declareArray("A", 1, -2, 0), VariableStore::ArrayStatus::BadSize);
    // 2^40 elements, 100000 by 100000, and 2^31 by 2^31 are all refused as TooLarge before any
    // slot is taken.
    EXPECT_EQ(store.declareArray("B", 1, int64_t{1} << 40, 0), VariableStore::ArrayStatus::TooLarge);
    EXPECT_EQ(store.declareArray("C", 2, 100000, 100000), VariableStore::ArrayStatus::TooLarge);
    EXPECT_EQ(store.declareArray("D$", 2, int64_t{1} << 31, int64_t{1} << 31),
              VariableStore::ArrayStatus::TooLarge);
    EXPECT_EQ(store.highestSlot(), 29);  // nothing was declared
}

TEST(VariableStore, SystemVariablesReadTheHostAndIgnoreWrites)
{
    test::TestHost host;
    host.numbers[SystemVariable::SCREEN_X] = 1920;
    host.strings[SystemVariable::TIME_S] = "12:00:00";
    VariableStore store;
    store.attachHost(&host);
    int screenX = store.find("SCREEN_X");
    // Writes to a system variable are ignored: reads come from the host.
    store.setReal(screenX, 5);
    EXPECT_EQ(store.getReal(screenX), 1920);
    EXPECT_EQ(store.getString(store.find("TIME$")), "12:00:00");
}

TEST(VariableStore, NumberVariablesCountsTheProgramsOwnVariables)
{
    test::Runtime rt;
    // Only the program's own declarations count, and each array counts once however many elements
    // it has.
    EXPECT_EQ(rt.number("NUMBER_VARIABLES"), 0);
    rt.dim("A, B, C");
    EXPECT_EQ(rt.number("NUMBER_VARIABLES"), 3);
    rt.dim("D(5), E$(2,2)");
    EXPECT_EQ(rt.number("NUMBER_VARIABLES"), 5);
}

}  // namespace
}  // namespace zx
