/*
 * Loads the language reference and extracts what tools check against it. The keyword and error
 * tables are compiled in from the shared definition files and exposed as spans. Reference::load
 * reads families.txt, then each page it lists, then scans the pages for "### " headings outside
 * code, which entryNames turns into entries that find searches. examplesIn pulls the ```basic
 * programs out of a page, and programPart strips their expectation lines before they run.
 */
#include "Reference.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace zx::docs {

namespace {

// Each ZX_STATEMENT row of the definition file yields one entry: its text, and its mode and family
// turned into strings by the '#' operator.
constexpr KeywordInfo kKeywords[] = {
#define ZX_STATEMENT(code, text, mode, written, family) {text, #mode, #family},
#include "host/Keywords.def"
#undef ZX_STATEMENT
};

// Each ZX_ERROR row yields its number, both texts and the detail flag; the name column is not
// kept.
constexpr ErrorInfo kErrors[] = {
#define ZX_ERROR(number, name, english, french, detail) {number, english, french, detail},
#include "values/Errors.def"
#undef ZX_ERROR
};

// Unlike the Markdown helper, this one strips every kind of whitespace, end-of-line characters
// included.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool isNameCharacter(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
           c == '_' || c == '$' || c == '%';
}

}  // namespace

std::span<const KeywordInfo> keywordList() { return kKeywords; }
std::span<const ErrorInfo> errorList() { return kErrors; }

// Binary mode keeps the bytes as stored, CRLF included; out is left as it was when the file cannot
// be opened.
bool readTextFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Every Latin-1 byte maps to the code point of the same value, so bytes from 0x80 up become two
// UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
std::string latin1ToUtf8(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<std::string> entryNames(std::string_view heading)
{
    std::vector<std::string> names;
    size_t start = 0;
    // The bound includes the end, so a trailing comma yields an empty last name, which is rejected
    // and empties the whole result; an empty heading gives none either.
    while (start <= heading.size()) {
        size_t comma = heading.find(',', start);
        if (comma == std::string_view::npos) comma = heading.size();
        const std::string_view name = trimmed(heading.substr(start, comma - start));
        // Names are upper case ("2D_LINE", "LEFT$"); a topic has small letters or blanks.
        bool ok = name == "'";
        // A name passes only if every character is an upper-case letter, digit, '_', '$' or '%'
        // and at least one is a letter: "2D_LINE" passes, "123" and "Colour names" do not.
        if (!ok && !name.empty()) {
            bool letter = false;
            ok = true;
            for (char c : name) {
                ok = ok && isNameCharacter(c);
                letter = letter || std::isupper(static_cast<unsigned char>(c));
            }
            ok = ok && letter;
        }
        // One rejected name makes the whole heading a topic, even after valid names before it.
        if (!ok) return {};
        names.emplace_back(name);
        start = comma + 1;
    }
    return names;
}

std::vector<Example> examplesIn(std::string_view markdown)
{
    std::vector<Example> found;
    std::string heading;
    std::istringstream in{std::string(markdown)};
    std::string line;
    // Any heading level updates the current heading; fenced blocks are consumed whole, so '#'
    // lines inside code never count as headings.
    while (std::getline(in, line)) {
        const std::string_view t = trimmed(line);
        if (t.starts_with('#')) {
            heading = std::string(trimmed(t.substr(t.find_first_not_of('#'))));
        } else if (t.starts_with("```")) {
            const std::string info(trimmed(t.substr(3)));  // `line` is read again below
            std::string code;
            while (std::getline(in, line) && !trimmed(line).starts_with("```")) code += line + "\n";
            // Only "basic" alone or "basic " with a file name is taken; fences with other info, or
            // none, are skipped.
            if (info == "basic" || info.starts_with("basic ")) {
                Example e{code, heading, {}};
                // Six is the length of "basic " with its blank, so "basic examples/x.bas" gives
                // the file "examples/x.bas".
                if (info.size() > 6) e.file = std::string(trimmed(std::string_view(info).substr(6)));
                found.push_back(std::move(e));
            }
        }
    }
    return found;
}

std::string programPart(std::string_view source)
{
    std::string out;
    std::istringstream in{std::string(source)};
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view t = trimmed(line);
        // The test is on the trimmed line, so indented expectation lines are dropped too; kept
        // lines keep their indentation and each gets a '\n'.
        if (t.starts_with("REM expect:") || t.starts_with("REM error:") || t.starts_with("REM exit:") ||
            t.starts_with("REM input:"))
            continue;
        out += line + "\n";
    }
    return out;
}

bool Reference::load(const std::string& folder, std::string& error)
{
    std::string list;
    if (!readTextFile(folder + "/families.txt", list)) {
        error = "cannot read " + folder + "/families.txt";
        return false;
    }
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line)) {
        // Blank lines and lines starting with '#' are notes; every other line gives, separated by
        // whitespace, the file, the family, the state, and then the title.
        if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
        std::istringstream fields(line);
        Page page;
        std::string state;
        fields >> page.file >> page.family >> state;
        std::getline(fields, page.title);
        page.title = std::string(trimmed(page.title));
        if (state != "built" && state != "not-built" && state != "-") {
            error = "families.txt: the state of " + page.file + " is \"built\", \"not-built\" or \"-\"";
            return false;
        }
        // "-" counts as built, so only "not-built" clears the flag. A failure below returns with
        // the pages read so far still in pages.
        page.built = state != "not-built";
        if (!readTextFile(folder + "/" + page.file, page.text)) {
            error = "cannot read " + folder + "/" + page.file;
            return false;
        }
        pages.push_back(std::move(page));
    }
    for (size_t p = 0; p < pages.size(); ++p) {
        std::istringstream text(pages[p].text);
        bool inCode = false;
        while (std::getline(text, line)) {
            const std::string_view t = trimmed(line);
            // A fence line flips the code state before the heading test, so "### " lines inside
            // any fenced block are ignored; "#### " lines do not match the "### " prefix.
            if (t.starts_with("```")) inCode = !inCode;
            if (inCode || !t.starts_with("### ")) continue;
            std::vector<std::string> names = entryNames(t.substr(4));
            // Entries keep the page's index in pages, not a pointer, so they stay valid while
            // pages grows.
            if (!names.empty()) entries.push_back({std::move(names), p});
        }
    }
    return true;
}

// Linear search with exact, case-sensitive comparison; the first entry naming the word wins, and
// the pointer points into entries.
const Entry* Reference::find(std::string_view name) const
{
    for (const Entry& e : entries)
        for (const std::string& n : e.names)
            if (n == name) return &e;
    return nullptr;
}

}  // namespace zx::docs
