/*
 * Turns a small Markdown subset into HTML in one forward pass over the input's lines. render
 * splits the text with splitLines, then for each line picks a block kind by the first test that
 * matches, consumes every line that block owns and appends its HTML; blank lines and <!-- -->
 * comments produce nothing. Headings, code blocks and paragraphs go through the virtual heading,
 * codeBlock and paragraph hooks, so a subclass can change their markup, while table cells and list
 * items call inlineHtml directly. inlineHtml does all span markup and escaping, and slug gives
 * each heading its id.
 */
#include "Markdown.h"

#include <cctype>
#include <vector>

namespace zx::docs {

namespace {

// Strips only blanks and tabs at the front, and blanks, tabs and a leftover '\r' at the back;
// other whitespace stays part of the text.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits on '\n' and drops one '\r' before it, so CRLF and LF input give the same lines. A final
// '\n' adds no empty line, "a\n\nb" gives "a", "", "b", and empty text gives no lines at all.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// "12. item" or "- item": the item text, or npos when the line starts no item.
size_t listItemStart(std::string_view line, bool& ordered)
{
    if (line.starts_with("- ")) {
        ordered = false;
        return 2;
    }
    size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    // A number needs at least one digit followed by ". ": "12. item" stops at i = 2 and returns 4,
    // while "12.item", "1." and ". item" start no item.
    if (i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ') {
        ordered = true;
        return i + 2;
    }
    return std::string_view::npos;
}

// Counts the leading '#' characters into level; only one to four of them followed by a blank make
// a heading, so "#####" lines and "#x" fall through to a paragraph.
bool isHeading(std::string_view line, int& level)
{
    level = 0;
    while (level < static_cast<int>(line.size()) && line[level] == '#') ++level;
    return level >= 1 && level <= 4 && static_cast<int>(line.size()) > level && line[level] == ' ';
}

// Cells of a table row; "\|" is a bar inside a cell.
std::vector<std::string> tableCells(std::string_view row)
{
    // The outer bars are optional: "| a | b |" and "a | b" both give the cells "a" and "b".
    row = trimmed(row);
    if (row.starts_with('|')) row.remove_prefix(1);
    // A final "\|" is an escaped bar inside the last cell, so it is not taken as the row's closing
    // bar.
    if (row.ends_with('|') && !row.ends_with("\\|")) row.remove_suffix(1);
    std::vector<std::string> cells(1);
    for (size_t i = 0; i < row.size(); ++i) {
        // The escape is kept as "\|" in the cell so inlineHtml later turns it into a plain '|',
        // both in text and inside a code span.
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cells.back() += "\\|";
            ++i;
        } else if (row[i] == '|') {
            cells.emplace_back();
        } else {
            cells.back() += row[i];
        }
    }
    for (std::string& c : cells) c = std::string(trimmed(c));
    return cells;
}

// A row made only of bars, dashes, colons and blanks is the header separator; an empty row also
// passes this test.
bool isSeparatorRow(std::string_view row)
{
    for (char c : row)
        if (c != '|' && c != '-' && c != ':' && c != ' ') return false;
    return true;
}

}  // namespace

// Replaces the four characters that carry meaning in element text and in double-quoted attributes;
// every other byte, UTF-8 sequences included, is copied unchanged.
std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// One left-to-right scan with bold and italic toggles; a marker that has no partner is closed at
// the end, so the output has no unclosed <strong> or <em>.
std::string inlineHtml(std::string_view text)
{
    std::string out;
    bool bold = false, italic = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash before one of these characters emits that character literally, so "\*" never
        // toggles italics; before any other character the backslash is kept.
        if (c == '\\' && i + 1 < text.size() && std::string_view("*_|`[]\\").find(text[i + 1]) != std::string_view::npos) {
            out += escapeHtml(text.substr(++i, 1));
        } else if (c == '`') {
            // A backtick with no closing backtick is emitted as itself; otherwise everything up to
            // the next backtick is shown verbatim, with "\|" reduced to '|'.
            const size_t close = text.find('`', i + 1);
            if (close == std::string_view::npos) {
                out += '`';
                continue;
            }
            std::string code(text.substr(i + 1, close - i - 1));
            for (size_t p; (p = code.find("\\|")) != std::string::npos;) code.erase(p, 1);
            out += "<code>" + escapeHtml(code) + "</code>";
            i = close;
        } else if (c == '*' && i + 1 < text.size() && text[i + 1] == '*') {
            // "**" toggles bold whether it opens or closes, and is tested before the single '*'.
            out += bold ? "</strong>" : "<strong>";
            bold = !bold;
            ++i;
        } else if (c == '*' && (italic || (i + 1 < text.size() && text[i + 1] != ' ' &&
                                           text.find('*', i + 1) != std::string_view::npos))) {
            // A single '*' opens italics only when a non-blank follows and another '*' appears
            // later, so "2 * 3" stays literal; once open, any '*' closes.
            out += italic ? "</em>" : "<em>";
            italic = !italic;
        } else if (c == '[') {
            // A link needs "](" and then ')': for "[docs](a.html) x" the label "docs" goes through
            // inlineHtml again and the target "a.html" is only escaped. Without both parts the '['
            // is emitted as text.
            const size_t close = text.find("](", i);
            const size_t end = close == std::string_view::npos ? close : text.find(')', close);
            if (end == std::string_view::npos) {
                out += '[';
                continue;
            }
            const std::string target(text.substr(close + 2, end - close - 2));
            out += "<a href=\"" + escapeHtml(target) + "\">" + inlineHtml(text.substr(i + 1, close - i - 1)) + "</a>";
            i = end;
        } else {
            out += escapeHtml(text.substr(i, 1));
        }
    }
    // Closes italics before bold, the reverse of the usual opening order "**" then "*".
    if (italic) out += "</em>";
    if (bold) out += "</strong>";
    return out;
}

// Keeps letters, digits, '$' and '_' in lower case and turns every other run into one '-': "LEFT$
// and RIGHT$" becomes "left$-and-right$". Leading and trailing separators are dropped, so text
// with no kept character gives an empty id.
std::string slug(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '_') {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!out.empty() && out.back() != '-') {
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

std::string MarkdownRenderer::heading(int level, std::string_view text)
{
    const std::string l = std::to_string(level);
    // The id comes from the raw heading text, so markup characters such as '*' or '`' only act as
    // separators.
    return "<h" + l + " id=\"" + slug(text) + "\">" + inlineHtml(text) + "</h" + l + ">\n";
}

// The info text after the fence is ignored here; it is passed so an override can use it.
std::string MarkdownRenderer::codeBlock(std::string_view, std::string_view code)
{
    return "<pre><code>" + escapeHtml(code) + "</code></pre>\n";
}

std::string MarkdownRenderer::paragraph(std::string_view text) { return "<p>" + inlineHtml(text) + "</p>\n"; }

// The branches are tried in order, so a line is a fence or a comment before it is a heading,
// table, list or paragraph. Each branch must advance i past the lines it uses, or the loop would
// not end.
std::string MarkdownRenderer::render(std::string_view markdown)
{
    const std::vector<std::string_view> lines = splitLines(markdown);
    std::string out;
    size_t i = 0;
    while (i < lines.size()) {
        const std::string_view line = lines[i];
        const std::string_view t = trimmed(line);
        int level = 0;
        bool ordered = false;
        if (t.empty()) {
            ++i;
        } else if (t.starts_with("```")) {
            // Every line up to the next fence is copied as written, untrimmed; an unclosed fence
            // runs to the end of the text.
            const std::string_view info = trimmed(t.substr(3));
            std::string code;
            for (++i; i < lines.size() && !trimmed(lines[i]).starts_with("```"); ++i) {
                code += lines[i];
                code += '\n';
            }
            // Steps over the closing fence, or past the end when there is none, which just ends
            // the loop.
            ++i;
            out += codeBlock(info, code);
        } else if (line.starts_with("    ")) {
            // An indented block is shown as written: a command line, a file name.
            std::string code;
            // Blank lines stay in the block only when the next line is indented again, so a block
            // never ends with an empty line. A line shorter than four bytes can only be blank here
            // and gives an empty code line.
            for (; i < lines.size() && (lines[i].starts_with("    ") || trimmed(lines[i]).empty()); ++i) {
                if (trimmed(lines[i]).empty() && (i + 1 >= lines.size() || !lines[i + 1].starts_with("    "))) break;
                code += std::string(lines[i].size() >= 4 ? lines[i].substr(4) : std::string_view()) + "\n";
            }
            out += codeBlock("", code);
        } else if (t.starts_with("<!--")) {
            while (i < lines.size() && lines[i].find("-->") == std::string_view::npos) ++i;
            // The search starts on the opening line, so a one-line comment is skipped as well; the
            // line holding "-->" is dropped whole.
            ++i;
        } else if (isHeading(t, level)) {
            out += heading(level, trimmed(t.substr(level + 1)));
            ++i;
        } else if (t.starts_with('|')) {
            std::vector<std::vector<std::string>> rows;
            // Separator rows are dropped wherever they appear, and the first row kept becomes the
            // header row of th cells.
            for (; i < lines.size() && trimmed(lines[i]).starts_with('|'); ++i)
                if (!isSeparatorRow(lines[i])) rows.push_back(tableCells(lines[i]));
            out += "<table>\n";
            for (size_t r = 0; r < rows.size(); ++r) {
                const char* cell = r == 0 ? "th" : "td";
                out += "<tr>";
                for (const std::string& c : rows[r])
                    out += std::string("<") + cell + ">" + inlineHtml(c) + "</" + cell + ">";
                out += "</tr>\n";
            }
            out += "</table>\n";
        } else if (listItemStart(t, ordered) != std::string_view::npos) {
            const bool listOrdered = ordered;
            // A list holds items of one kind only: a numbered item after bullets ends this list,
            // and the next pass of the outer loop opens a new one. Numbers are not kept; the <ol>
            // counts on its own.
            out += listOrdered ? "<ol>\n" : "<ul>\n";
            while (i < lines.size()) {
                const std::string_view item = trimmed(lines[i]);
                bool o = false;
                const size_t start = listItemStart(item, o);
                // Lines indented by two or more spaces are joined to the item with a blank, so a
                // nested "  - x" becomes part of the item's text.
                if (start == std::string_view::npos || o != listOrdered) break;
                std::string text(item.substr(start));
                // Indented lines continue the item.
                for (++i; i < lines.size() && lines[i].starts_with("  ") && !trimmed(lines[i]).empty(); ++i)
                    text += " " + std::string(trimmed(lines[i]));
                out += "<li>" + inlineHtml(text) + "</li>\n";
            }
            out += listOrdered ? "</ol>\n" : "</ul>\n";
        } else {
            std::string text(t);
            // Following lines are joined with a blank until a blank line, fence, table row,
            // heading or list item; indented lines and "<!--" lines do not stop it and are trimmed
            // into the paragraph.
            for (++i; i < lines.size(); ++i) {
                const std::string_view next = trimmed(lines[i]);
                bool o = false;
                if (next.empty() || next.starts_with("```") || next.starts_with('|') || isHeading(next, level) ||
                    listItemStart(next, o) != std::string_view::npos)
                    break;
                text += " " + std::string(next);
            }
            out += paragraph(text);
        }
    }
    return out;
}

}  // namespace zx::docs
