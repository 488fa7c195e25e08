// The reference covers the whole language: every statement keyword of the one
// keyword definition, every function name and every system variable has its
// entry, on the page of its family. docs/reference/families.txt says which
// families are built; it must agree with the runtime, so that a family that
// lands is noticed here until its entries are written and it is marked built.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "GuiHarness.h"
#include "Reference.h"
#include "host/Keywords.h"
#include "values/ReservedFunctions.h"
#include "values/VariableStore.h"

namespace zx::test {
namespace {

// Loads the reference once, on first call, and every test below shares it; a failed load fails the
// calling test with the loader's error text, and the tests still go on with whatever `r` then
// holds.
const docs::Reference& reference()
{
    static const docs::Reference ref = [] {
        docs::Reference r;
        std::string error;
        EXPECT_TRUE(r.load(std::string(ZX_DOCS_DIR) + "/reference", error)) << error;
        return r;
    }();
    return ref;
}

// Returns the first page whose family matches, or nullptr when no page has it; the pointer stays
// valid because it points into the static reference.
const docs::Page* pageOfFamily(std::string_view family)
{
    for (const docs::Page& p : reference().pages)
        if (p.family == family) return &p;
    return nullptr;
}

// Slots run from 1 through kSystemVariableCount inclusive, so slot 0 is never read.
std::vector<std::string> systemVariableNames(GuiRun& run)
{
    std::vector<std::string> names;
    for (int slot = 1; slot <= kSystemVariableCount; ++slot) names.push_back(run.rt.evaluator().store().name(slot));
    return names;
}

TEST(Reference, EveryStatementHasItsEntryOnItsFamilysPage)
{
    for (const docs::KeywordInfo& k : docs::keywordList()) {
        SCOPED_TRACE(std::string(k.text));
        const docs::Page* page = pageOfFamily(k.family);
        ASSERT_NE(page, nullptr) << "families.txt has no page for the family " << k.family;
        const docs::Entry* entry = reference().find(k.text);
        // A keyword without an entry is accepted only when its family's page is not built yet.
        if (!entry) {
            // The generator lists the statements of a family not built yet by themselves.
            EXPECT_FALSE(page->built) << k.text << " has no entry in " << page->file;
            continue;
        }
        // `entry->page` indexes `reference().pages`, so the entry must sit on the page of the
        // keyword's own family.
        EXPECT_EQ(reference().pages[entry->page].family, k.family)
            << k.text << " is documented in " << reference().pages[entry->page].file;
    }
}

TEST(Reference, BuiltFamiliesAreTheOnesTheRuntimeRuns)
{
    GuiRun run;  // every module of the runtime
    // A family counts as run when a handler exists; the value assigned last for a family wins,
    // which is that of its last keyword in allKeywords order. Keywords absent from the docs
    // keyword list are ignored.
    std::map<std::string_view, bool> runs;
    for (const Keyword& k : allKeywords()) {
        for (const docs::KeywordInfo& d : docs::keywordList())
            if (d.text == k.text) runs[d.family] = run.rt.handlerFor(k.stmt) != nullptr;
    }
    for (const auto& [family, built] : runs) {
        const docs::Page* page = pageOfFamily(family);
        ASSERT_NE(page, nullptr) << family;
        EXPECT_EQ(page->built, built)
            << "the runtime " << (built ? "runs" : "does not run") << " the family " << family
            << (built ? ": write its entries in docs/reference/" + page->file + " and mark it built in families.txt"
                      : ": mark it not-built in families.txt");
    }
}

TEST(Reference, EveryFunctionHasItsEntryAndIsAvailableExactlyWhenItsPageIsBuilt)
{
    GuiRun run;
    for (int i = 0; i < reservedFunctionCount(); ++i) {
        const std::string name(reservedFunction(i).name);
        SCOPED_TRACE(name);
        const docs::Entry* entry = reference().find(name);
        ASSERT_NE(entry, nullptr) << name << " has no entry";
        const docs::Page& page = reference().pages[entry->page];
        // A function must be defined in the evaluator exactly when its page is built, not merely
        // when its entry exists.
        EXPECT_EQ(page.built, run.rt.evaluator().isFunctionDefined(name))
            << name << " is on " << page.file << ", marked " << (page.built ? "built" : "not built");
    }
}

TEST(Reference, EverySystemVariableHasItsEntryAndItsValueWhenBuilt)
{
    GuiRun run;
    run.run("DIM A");
    for (const std::string& name : systemVariableNames(run)) {
        SCOPED_TRACE(name);
        const docs::Entry* entry = reference().find(name);
        ASSERT_NE(entry, nullptr) << name << " has no entry";
        if (!reference().pages[entry->page].built) continue;
        std::string text;
        double number = 0;
        // Names ending in `$` are read as strings and all others as numbers; only readability is
        // checked, not the value.
        const bool ok = name.ends_with('$') ? run.rt.evaluator().evaluateString(name, text)
                                            : run.rt.evaluator().evaluateNumeric(name, number);
        EXPECT_TRUE(ok) << name << " is documented as available but cannot be read";
    }
}

TEST(Reference, EveryEntryNamesOneThingOfTheLanguageOnce)
{
    GuiRun run;
    std::set<std::string> known;
    for (const docs::KeywordInfo& k : docs::keywordList()) known.insert(std::string(k.text));
    for (int i = 0; i < reservedFunctionCount(); ++i) known.insert(std::string(reservedFunction(i).name));
    for (const std::string& name : systemVariableNames(run)) known.insert(name);
    std::set<std::string> seen;
    for (const docs::Entry& e : reference().entries) {
        for (const std::string& name : e.names) {
            EXPECT_TRUE(known.count(name)) << name << " (" << reference().pages[e.page].file
                                           << ") is no keyword, function or system variable";
            // `insert(...).second` is false when the name was already seen, so a name shared by
            // two entries, or repeated within one, fails here.
            EXPECT_TRUE(seen.insert(name).second) << name << " has two entries";
        }
    }
}

// An entry of a built family says how it is written and shows it at work.
TEST(Reference, EveryBuiltEntryHasSyntaxAndAnExample)
{
    for (const docs::Page& page : reference().pages) {
        if (!page.built) continue;
        size_t at = 0;
        // Each match starts at the newline before a level-three heading, so `at + 5` skips the
        // newline, the three hashes and the space. For "\n### PRINT\n" the heading is "PRINT".
        while ((at = page.text.find("\n### ", at)) != std::string::npos) {
            const size_t lineEnd = page.text.find('\n', at + 1);
            const std::string heading = page.text.substr(at + 5, lineEnd - at - 5);
            // The body ends at the next line starting with `#`, whatever its level, or at the end
            // of the page.
            size_t next = page.text.find("\n#", lineEnd);
            if (next == std::string::npos) next = page.text.size();
            const std::string body = page.text.substr(lineEnd, next - lineEnd);
            at = lineEnd;
            // Headings that name nothing of the language, such as section titles, need neither
            // syntax nor example.
            if (docs::entryNames(heading).empty()) continue;
            // A line starting with a backtick is taken as the syntax line.
            EXPECT_NE(body.find("\n`"), std::string::npos) << page.file << ": " << heading << " shows no syntax";
            EXPECT_NE(body.find("```basic"), std::string::npos) << page.file << ": " << heading << " has no example";
        }
    }
}

// The syntax line of a statement gives it as many arguments as its argument
// mode takes (the line is split at commas outside parentheses).
TEST(Reference, EverySyntaxLineHasTheArgumentsOfItsMode)
{
    std::map<std::string, std::string_view> modes;
    for (const docs::KeywordInfo& k : docs::keywordList()) modes[std::string(k.text)] = k.mode;
    const std::map<std::string_view, int> counts = {{"None", 0}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}};
    int checked = 0;
    for (const docs::Page& page : reference().pages) {
        size_t at = 0;
        while ((at = page.text.find("\n### ", at)) != std::string::npos) {
            const size_t lineEnd = page.text.find('\n', at + 1);
            const std::vector<std::string> names = docs::entryNames(page.text.substr(at + 5, lineEnd - at - 5));
            at = lineEnd;
            const size_t syntaxStart = page.text.find("\n`", lineEnd);
            if (names.empty() || syntaxStart == std::string::npos) continue;
            // Only the first backtick line after the heading is taken as the syntax, even when it
            // lies under a later heading.
            const std::string syntax = page.text.substr(syntaxStart + 1, page.text.find('\n', syntaxStart + 1) - syntaxStart - 1);
            for (size_t open = syntax.find('`'); open != std::string::npos; open = syntax.find('`', open + 1)) {
                const size_t close = syntax.find('`', open + 1);
                const std::string span = syntax.substr(open + 1, close - open - 1);
                // Moving `open` to the closing backtick makes the next search start after this
                // span, so the text between two spans is not read as a span.
                open = close;
                const std::string keyword = span.substr(0, span.find(' '));
                const auto mode = modes.find(keyword);
                // Spans whose first word is no keyword, or whose mode has no fixed count, are
                // skipped.
                if (mode == modes.end() || !counts.count(mode->second)) continue;
                // A span longer than its keyword has at least one argument, and each comma at
                // paren depth 0 adds one. For "LEFT n, f(a, b)" that gives 1 + 1 = 2, because the
                // comma inside f(...) is at depth 1.
                int arguments = span.size() > keyword.size() ? 1 : 0, depth = 0;
                for (char c : span) {
                    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
                    if (c == ',' && depth == 0) ++arguments;
                }
                EXPECT_EQ(arguments, counts.at(mode->second)) << page.file << ": `" << span << "`";
                ++checked;
            }
        }
    }
    // This guards against the scan matching nothing and so passing without checking anything.
    EXPECT_GT(checked, 100);
}

// The table of object kinds states the size each kind is created with.
TEST(Reference, TheKindTableGivesTheSizeEachObjectIsCreatedWith)
{
    const docs::Page* objects = nullptr;
    for (const docs::Page& p : reference().pages)
        if (p.file == "objects.md") objects = &p;
    ASSERT_NE(objects, nullptr);
    int checked = 0;
    size_t at = 0;
    // Table rows are the lines that begin with "| `"; the kind is the text between the backticks,
    // starting at index 3 of the row.
    while ((at = objects->text.find("\n| `", at)) != std::string::npos) {
        const size_t end = objects->text.find('\n', at + 1);
        const std::string row = objects->text.substr(at + 1, end - at - 1);
        at = end;
        const std::string kind = row.substr(3, row.find('`', 3) - 3);
        // The multiplication sign is two bytes in UTF-8, so " × " spans four bytes and the height
        // starts at `times + 4`. SCENE kinds and rows without a size are skipped.
        const size_t times = row.find(" \u00d7 ");
        if (times == std::string::npos || kind.starts_with("SCENE")) continue;
        // The width cell starts after the last "| " before the sign, so a row ending "| 100 × 20
        // |" gives width 100, and stoi reads the height 20 up to the next space.
        const size_t cellStart = row.rfind("| ", times) + 2;
        const int width = std::stoi(row.substr(cellStart, times - cellStart));
        const int height = std::stoi(row.substr(times + 4));
        SCOPED_TRACE(row);
        GuiRun run;
        run.run(kind + " 1");
        // The message reads `errors[0]` only when the assertion fails, which is when at least one
        // error exists.
        ASSERT_EQ(run.errors.size(), 0u) << run.errors[0];
        EXPECT_EQ(run.number("WIDTH(1)"), width);
        EXPECT_EQ(run.number("HEIGHT(1)"), height);
        ++checked;
    }
    // This makes sure the row scan found the kind table rather than silently matching no rows.
    EXPECT_GE(checked, 18);
}

}  // namespace
}  // namespace zx::test
