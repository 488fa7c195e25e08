/*
 * Checks the helpers that split statement text. Separe_Expression cuts text into a given number of
 * slots at commas outside parentheses and quotes. The Extrait_Gauche_ functions take the first
 * item off a list, each with its own separator rules, and Extract_Left/Right clip at the string's
 * length. It also covers turning program text into Latin-1 lines and dropping a leading UTF-8 byte
 * order mark.
 */
#include <gtest/gtest.h>

#include "host/ArgSplit.h"
#include "host/Text.h"

namespace zx {
namespace {

TEST(Splitters, SepareExpressionSplitsAtTopLevelCommas)
{
    // Splitting fails when there are fewer top-level commas than the n slots need, including when
    // every comma is inside parentheses. Spaces are kept as they are.
    struct Case { const char* text; int n; bool ok; std::vector<std::string> slots; };
    const std::vector<Case> cases = {
        {"1,(2,3)", 2, true, {"1", "(2,3)"}},
        {"1, 2", 2, true, {"1", " 2"}},
        {"1,2,3,4", 2, true, {"1", "2,3,4"}},          // the surplus stays in the last slot
        {"1,2,3", 3, true, {"1", "2", "3"}},
        {"A(1,2),B,C(3,4),D", 4, true, {"A(1,2)", "B", "C(3,4)", "D"}},
        {"1,2,3,4,5", 5, true, {"1", "2", "3", "4", "5"}},
        {"7,\"a, b\"", 2, true, {"7", "\"a, b\""}},
        {"\"a, b\",7", 2, true, {"\"a, b\"", "7"}},      // quotes protect commas
        {"1", 2, false, {}},
        {"1,2", 3, false, {}},
        {"F(1,2)", 2, false, {}},
    };
    for (const Case& c : cases) {
        ArgSlots slots;
        EXPECT_EQ(Separe_Expression(c.text, c.n, slots), c.ok) << c.text;
        // The slots are compared only after a successful split.
        if (!c.ok) continue;
        for (size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(slots[i], c.slots[i]) << c.text << " slot " << i;
    }
}

TEST(Splitters, ExtractorsTakeTheFirstItem)
{
    // Extrait_Gauche_READ returns the text before the first unquoted comma, or the whole text when
    // there is none.
    EXPECT_EQ(Extrait_Gauche_READ("A$, B"), "A$");
    EXPECT_EQ(Extrait_Gauche_READ("\"x,y\",B"), "\"x,y\"");
    EXPECT_EQ(Extrait_Gauche_READ("A"), "A");

    // Extrait_Gauche_DIM removes the item and its comma from the list, trims spaces around both
    // and keeps commas inside parentheses. It returns false once the list is empty.
    std::string list = " A(1,2) , B, C ", item;
    ASSERT_TRUE(Extrait_Gauche_DIM(list, item));
    EXPECT_EQ(item, "A(1,2)");
    EXPECT_EQ(list, "B, C");
    ASSERT_TRUE(Extrait_Gauche_DIM(list, item));
    ASSERT_TRUE(Extrait_Gauche_DIM(list, item));
    EXPECT_EQ(item, "C");
    EXPECT_FALSE(Extrait_Gauche_DIM(list, item));

    // Extrait_Gauche_LABEL splits at the first comma even inside parentheses, which gives "A(1".
    list = "A(1,2),B";
    ASSERT_TRUE(Extrait_Gauche_LABEL(list, item));
    EXPECT_EQ(item, "A(1");

    // Extrait_Gauche_PRINT returns 1 for an item ended by a comma, 2 for one ended by a semicolon
    // and 0 for the last item, and removes the separator from the list. Spaces stay in the item.
    list = "\"a;b\", X; Y";
    EXPECT_EQ(Extrait_Gauche_PRINT(list, item), 1);
    EXPECT_EQ(item, "\"a;b\"");
    EXPECT_EQ(Extrait_Gauche_PRINT(list, item), 2);
    EXPECT_EQ(item, " X");
    EXPECT_EQ(Extrait_Gauche_PRINT(list, item), 0);
    EXPECT_EQ(item, " Y");
    // A trailing semicolon still returns 2 and leaves the list empty.
    list = "F(1,2);";
    EXPECT_EQ(Extrait_Gauche_PRINT(list, item), 2);
    EXPECT_EQ(item, "F(1,2)");
    EXPECT_EQ(list, "");
}

TEST(Splitters, ExtractLeftRightGiveWhatExists)
{
    // A length past the end gives the whole string. Extract_Right_From counts its position from 1,
    // so 2 gives "BC" and a position past the end gives an empty string.
    EXPECT_EQ(Extract_Left("ABC", 2), "AB");
    EXPECT_EQ(Extract_Left("ABC", 9), "ABC");
    EXPECT_EQ(Extract_Right("ABC", 2), "BC");
    EXPECT_EQ(Extract_Right("ABC", 9), "ABC");
    EXPECT_EQ(Extract_Right_From("ABC", 2), "BC");
    EXPECT_EQ(Extract_Right_From("ABC", 9), "");
}

TEST(Text, Utf8ProgramTextBecomesLatin1)
{
    // Valid UTF-8 becomes Latin-1, with '?' for characters outside Latin-1. Text that is not valid
    // UTF-8 is kept as it is.
    EXPECT_EQ(utf8ToLatin1IfValid("caf\xc3\xa9"), "caf\xe9");
    EXPECT_EQ(utf8ToLatin1IfValid("\xe2\x82\xac"), "?");  // the euro sign is not Latin-1
    EXPECT_EQ(utf8ToLatin1IfValid("caf\xe9"), "caf\xe9");  // already Latin-1
    EXPECT_EQ(latin1ToUtf8("\xe9"), "\xc3\xa9");
}

TEST(Text, ALeadingByteOrderMarkIsDropped)
{
    EXPECT_EQ(splitSourceText("\xEF\xBB\xBFPRINT 1\r\nPRINT 2"), (std::vector<std::string>{"PRINT 1", "PRINT 2"}));
    EXPECT_EQ(splitSourceText("\xEF\xBB\xBF" "caf\xc3\xa9"), std::vector<std::string>{"caf\xe9"});
    // A text holding only the mark has no lines at all.
    EXPECT_EQ(splitSourceText("\xEF\xBB\xBF"), std::vector<std::string>{});
    // Only at the start: elsewhere the character is text like any other.
    EXPECT_EQ(splitSourceText("A\n\xEF\xBB\xBF"), (std::vector<std::string>{"A", "?"}));
}

}  // namespace
}  // namespace zx
