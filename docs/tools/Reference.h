#pragma once
// The language reference as its sources state it: the pages listed in
// docs/reference/families.txt, the entries on them (a "### NAME" heading per
// statement, function or system variable) and the example programs. Shared by
// the HTML generator and by the test that checks the reference is complete.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zx::docs {

struct Page {
    std::string file;    // Markdown source, relative to the reference folder
    std::string family;  // the statement family of its entries; "-" for a page of topics
    bool built = true;   // false: every entry is marked "not available yet"
    std::string title;
    std::string text;
};

struct Entry {
    std::vector<std::string> names;  // as written in the heading, in upper case
    size_t page = 0;
};

// A program in a ```basic block: it runs headless, and its REM expect:,
// REM error:, REM exit: and REM input: lines say what it must do.
struct Example {
    std::string source;
    std::string heading;  // the heading above it, to name it in a failure
    std::string file;     // a file the block shows ("```basic examples/x.bas"), else empty
};

struct Reference {
    std::vector<Page> pages;
    std::vector<Entry> entries;

    // Reads families.txt and the pages it lists; false with a message on failure.
    bool load(const std::string& folder, std::string& error);
    const Entry* find(std::string_view name) const;
};

// The names of an entry heading ("FONT_BOLD, FONT_BOLD_OFF"); empty for a
// heading that names a topic instead.
std::vector<std::string> entryNames(std::string_view heading);

std::vector<Example> examplesIn(std::string_view markdown);

// Program text without its expectation lines (REM expect: and the others).
std::string programPart(std::string_view source);

// The statement keywords of the language with their argument mode and family,
// as the one keyword definition gives them (bare forms left out).
struct KeywordInfo {
    std::string_view text;
    std::string_view mode;  // None, Own, One ... Five
    std::string_view family;
};
std::span<const KeywordInfo> keywordList();

// The numbered errors, texts as Latin-1 bytes.
struct ErrorInfo {
    int number;
    std::string_view english;
    std::string_view french;
    bool detail;
};
std::span<const ErrorInfo> errorList();

std::string latin1ToUtf8(std::string_view text);

bool readTextFile(const std::string& path, std::string& out);

}  // namespace zx::docs
