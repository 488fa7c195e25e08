// Builds the HTML of the user guide and of the language reference from their
// Markdown sources:
//   zx_docgen SOURCE_FOLDER OUTPUT_FOLDER
// SOURCE_FOLDER holds guide.md and reference/; OUTPUT_FOLDER receives
// guide.html and reference.html. Every statement, function and system
// variable of the reference has an anchor of its own name (reference.html#PRINT,
// reference.html#LEFT$), which the editor's help key opens.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "Markdown.h"
#include "Reference.h"

namespace zx::docs {
namespace {

// The stylesheet that pageStart embeds in both pages. The .na class marks "not available yet" in
// the navigation, the entry headings and paragraphs. The pre.output and pre.error rules style the
// blocks that exampleHtml emits.
const char* const kStyle = R"css(
:root { --ink:#1d2330; --soft:#5b6475; --line:#dfe3ea; --accent:#1f5fbf; --code:#f4f6f9; --na:#a15c00; }
* { box-sizing: border-box; }
body { margin:0; font:16px/1.55 "DejaVu Sans", "Liberation Sans", Arial, sans-serif; color:var(--ink); background:#fff; }
nav { position:fixed; top:0; left:0; bottom:0; width:260px; overflow-y:auto; padding:20px 16px;
      background:#f7f8fa; border-right:1px solid var(--line); font-size:14px; }
nav h1 { font-size:17px; margin:0 0 12px; }
nav ul { list-style:none; padding:0; margin:0 0 16px; }
nav li { margin:3px 0; }
nav a { color:var(--ink); text-decoration:none; }
nav a:hover { color:var(--accent); }
nav .na { color:var(--na); font-size:12px; }
main { margin-left:260px; padding:24px 48px 80px; max-width:980px; }
h1 { font-size:30px; margin:0 0 8px; }
h2 { font-size:25px; margin:56px 0 8px; padding-top:12px; border-top:3px solid var(--ink); }
h3 { font-size:19px; margin:32px 0 8px; color:var(--soft); }
h4 { font:600 18px/1.3 "DejaVu Sans Mono", "Liberation Mono", monospace; margin:36px 0 6px;
     padding-top:10px; border-top:1px solid var(--line); }
h4 .na, p .na { font:600 12px "DejaVu Sans", sans-serif; color:#fff; background:var(--na);
     border-radius:10px; padding:2px 8px; margin-left:8px; vertical-align:middle; }
a { color:var(--accent); }
code { font:14px "DejaVu Sans Mono", "Liberation Mono", monospace; background:var(--code); padding:1px 4px; border-radius:3px; }
p.syntax code { font-size:15px; background:#e9f0fb; padding:3px 8px; }
pre { line-height:1.4; background:var(--code); border:1px solid var(--line); border-radius:6px; padding:10px 14px; overflow-x:auto; margin:8px 0; }
pre code { background:none; padding:0; }
.example { margin:12px 0 18px; }
.example .label { font-size:12px; text-transform:uppercase; letter-spacing:.06em; color:var(--soft); margin:8px 0 2px; }
.example pre.output { background:#1d2330; color:#e6e9ef; border-color:#1d2330; }
.example pre.error { background:#fff4f2; border-color:#f0c4bb; color:#8a1f0b; }
table { border-collapse:collapse; margin:10px 0 18px; font-size:14px; }
th, td { border:1px solid var(--line); padding:4px 8px; text-align:left; vertical-align:top; }
th { background:#f0f2f5; }
ul.errors { margin:4px 0 12px; padding-left:20px; font-size:15px; }
.index { columns:3; font-size:14px; }
.index a { display:block; font-family:"DejaVu Sans Mono", monospace; }
)css";

// Program and expected output, shown apart.
std::string exampleHtml(std::string_view code)
{
    // Each line is sorted by its prefix. Lines starting REM expect:, REM error: or REM input: go,
    // without the prefix and one following space, to the output, error or typed-in part. REM exit:
    // lines are dropped, and every other line stays in the program. So "PRINT 1" followed by "REM
    // expect: 1" shows PRINT 1 as the program and 1 as its output.
    std::string program, output, errors, input;
    size_t start = 0;
    while (start < code.size()) {
        size_t end = code.find('\n', start);
        if (end == std::string_view::npos) end = code.size();
        const std::string_view line = code.substr(start, end - start);
        // A trailing newline adds no empty line: start then equals the size, and the loop ends.
        start = end + 1;
        auto take = [&](std::string_view key, std::string& into) {
            if (!line.starts_with(key)) return false;
            std::string_view rest = line.substr(key.size());
            if (rest.starts_with(' ')) rest.remove_prefix(1);
            into.append(rest).push_back('\n');
            return true;
        };
        std::string ignored;
        // The || chain stops at the first prefix that matches, so each line lands in one part
        // only.
        if (take("REM expect:", output) || take("REM error:", errors) || take("REM input:", input) ||
            take("REM exit:", ignored))
            continue;
        program.append(line).push_back('\n');
    }
    std::string html = "<div class=\"example\"><pre><code>" + escapeHtml(program) + "</code></pre>\n";
    // Each labelled part is emitted only when some line went into it, but the program block is
    // always emitted, even when it is empty.
    if (!input.empty())
        html += "<div class=\"label\">Typed in</div><pre class=\"input\"><code>" + escapeHtml(input) + "</code></pre>\n";
    if (!output.empty())
        html += "<div class=\"label\">Output</div><pre class=\"output\"><code>" + escapeHtml(output) + "</code></pre>\n";
    if (!errors.empty())
        html += "<div class=\"label\">Error message</div><pre class=\"error\"><code>" + escapeHtml(errors) +
                "</code></pre>\n";
    return html + "</div>\n";
}

// Renders reference pages. Level-3 headings that name entries become anchored h4 headings, basic
// code blocks become examples, and some special paragraphs become error lists, the error table or
// syntax lines. built decides whether entries carry the "not available yet" badge.
class PageRenderer : public MarkdownRenderer {
public:
    explicit PageRenderer(bool built) : built_(built) {}

protected:
    std::string heading(int level, std::string_view text) override
    {
        // Only level-3 headings are checked for entry names. Other headings, and level-3 ones that
        // yield no names, become a heading one level deeper with a slug id, so # becomes h2.
        const std::vector<std::string> names = level == 3 ? entryNames(text) : std::vector<std::string>{};
        if (names.empty()) {
            const std::string l = std::to_string(level + 1);
            return "<h" + l + " id=\"" + slug(text) + "\">" + inlineHtml(text) + "</h" + l + ">\n";
        }
        // The first name becomes the heading's id, and each further name becomes an empty anchor
        // inside it, so every name of the entry can be reached as reference.html#NAME.
        std::string html = "<h4 id=\"" + escapeHtml(names[0]) + "\">";
        for (size_t i = 1; i < names.size(); ++i) html += "<a id=\"" + escapeHtml(names[i]) + "\"></a>";
        html += escapeHtml(std::string(text));
        // Every entry on a page that is not built gets the badge.
        if (!built_) html += "<span class=\"na\">not available yet</span>";
        return html + "</h4>\n";
    }

    std::string codeBlock(std::string_view info, std::string_view code) override
    {
        // The info string must be exactly basic or start with "basic ", so basicx goes to the base
        // renderer.
        if (info == "basic" || info.starts_with("basic ")) return exampleHtml(code);
        return MarkdownRenderer::codeBlock(info, code);
    }

    std::string paragraph(std::string_view text) override
    {
        if (text == "{{error-table}}") return errorTable();
        // substr(7) drops the seven characters of "Errors:".
        if (text.starts_with("Errors:")) return errorsParagraph(text.substr(7));
        // A paragraph made of a single code span becomes a syntax line. It must have a backtick at
        // each end, none in between and more than the two backticks, so two spans in one paragraph
        // do not qualify.
        if (text.size() > 2 && text.front() == '`' && text.back() == '`' &&
            text.find('`', 1) == text.size() - 1)
            return "<p class=\"syntax\">" + inlineHtml(text) + "</p>\n";
        return MarkdownRenderer::paragraph(text);
    }

private:
    // "Errors: 29, 46 (text)." lists each number with its message.
    static std::string errorsParagraph(std::string_view numbers)
    {
        std::string html = "<p>Errors:</p><ul class=\"errors\">";
        size_t i = 0;
        bool any = false;
        // Skips any non-digit, such as commas and periods, then reads a run of digits and an
        // optional parenthesized note after spaces. "29, 46 (text)." yields 29 with no note and 46
        // with the note "text".
        while (i < numbers.size()) {
            if (!std::isdigit(static_cast<unsigned char>(numbers[i]))) {
                ++i;
                continue;
            }
            int n = 0;
            while (i < numbers.size() && std::isdigit(static_cast<unsigned char>(numbers[i])))
                n = n * 10 + (numbers[i++] - '0');
            // An explanation in parentheses follows the number.
            std::string note;
            while (i < numbers.size() && numbers[i] == ' ') ++i;
            if (i < numbers.size() && numbers[i] == '(') {
                const size_t close = numbers.find(')', i);
                note = std::string(numbers.substr(i + 1, close - i - 1));
                // Without a closing parenthesis, the rest of the text becomes the note and the
                // scan ends.
                i = close == std::string_view::npos ? numbers.size() : close + 1;
            }
            // Each error-list entry with that number adds one item, linked to the row id that
            // errorTable writes. A number with no entry adds nothing, and when no number matched
            // at all the paragraph says there are none.
            for (const ErrorInfo& e : errorList())
                if (e.number == n) {
                    // A message that a detail follows ends in " : ".
                    std::string_view english = e.english;
                    // The three characters " : " are cut off and replaced by an ellipsis that
                    // shows where the detail goes.
                    const bool detail = english.ends_with(" : ");
                    if (detail) english.remove_suffix(3);
                    html += "<li><a href=\"#error-" + std::to_string(n) + "\">(" + std::to_string(n) + ")</a> " +
                            escapeHtml(latin1ToUtf8(english)) + (detail ? " : &hellip;" : "");
                    if (!note.empty()) html += " &mdash; " + inlineHtml(note);
                    html += "</li>";
                    any = true;
                }
        }
        if (!any) return "<p>Errors: none of its own.</p>\n";
        return html + "</ul>\n";
    }

    static std::string errorTable()
    {
        std::string html = "<table><tr><th>Number</th><th>English</th><th>French</th></tr>\n";
        for (const ErrorInfo& e : errorList()) {
            // Messages that take a detail get an italic marker after both languages; an empty
            // message shows as (empty), without the marker.
            const std::string tail = e.detail ? " <em>detail</em>" : "";
            const std::string english = e.english.empty() ? "<em>(empty)</em>" : escapeHtml(latin1ToUtf8(e.english)) + tail;
            const std::string french = e.french.empty() ? "<em>(empty)</em>" : escapeHtml(latin1ToUtf8(e.french)) + tail;
            html += "<tr id=\"error-" + std::to_string(e.number) + "\"><td>" + std::to_string(e.number) + "</td><td>" +
                    english + "</td><td>" + french + "</td></tr>\n";
        }
        return html + "</table>\n";
    }

    bool built_;
};

// Builds a placeholder syntax line from the keyword's mode: mode Two gives the keyword followed by
// " a, b". A mode missing from the table makes at throw std::out_of_range.
std::string stubSyntax(const KeywordInfo& k)
{
    static const std::map<std::string_view, std::string> shapes = {
        {"None", ""}, {"Own", " ..."}, {"One", " a"}, {"Two", " a, b"},
        {"Three", " a, b, c"}, {"Four", " a, b, c, d"}, {"Five", " a, b, c, d, e"},
    };
    return std::string(k.text) + shapes.at(k.mode);
}

std::string pageStart(const std::string& title)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           escapeHtml(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
}

// Builds the navigation and body in one pass over the pages, then adds the A–Z index. documented
// starts with every entry name of every page, so a keyword described anywhere gets no stub. index
// maps each name to an anchor of the same name, and std::map keeps it sorted by byte order.
std::string referenceHtml(const Reference& ref)
{
    std::string nav = "<nav><h1>ZOLTRAVEX reference</h1><ul><li><a href=\"guide.html\">User guide</a></li>"
                      "<li><a href=\"#index\">Index A&ndash;Z</a></li></ul><ul>";
    std::string body;
    std::set<std::string> documented;
    for (const Entry& e : ref.entries) documented.insert(e.names.begin(), e.names.end());
    std::map<std::string, std::string> index;  // name -> anchor
    for (const Entry& e : ref.entries)
        for (const std::string& n : e.names) index[n] = n;

    for (const Page& page : ref.pages) {
        const std::string id = slug(page.title);
        nav += "<li><a href=\"#" + id + "\">" + escapeHtml(page.title) + "</a>";
        if (!page.built) nav += " <span class=\"na\">(not available yet)</span>";
        nav += "</li>";
        // The page's own first-level heading is its title.
        std::string text = page.text;
        // Drops a leading "# " title line, because the h2 below already shows the page title.
        if (text.starts_with("# ")) text.erase(0, text.find('\n') + 1);
        body += "<h2 id=\"" + id + "\">" + escapeHtml(page.title) + "</h2>\n";
        if (!page.built)
            body += "<p><span class=\"na\">not available yet</span> This family is not part of the runtime yet: "
                    "a program that uses one of its statements or functions stops with error 32 and the "
                    "words \"Not Available Yet\".</p>\n";
        body += PageRenderer(page.built).render(text);
        // Statements of a family that is not built yet and has no entry of its own.
        if (page.built || page.family == "-") continue;
        // On a page that is not built and whose family is not "-", each keyword of that family
        // without an entry gets a stub heading with the badge and a syntax line. Inserting it into
        // documented keeps a keyword listed twice from getting a second stub.
        for (const KeywordInfo& k : keywordList()) {
            if (k.family != page.family || documented.count(std::string(k.text))) continue;
            documented.insert(std::string(k.text));
            index[std::string(k.text)] = std::string(k.text);
            body += "<h4 id=\"" + escapeHtml(std::string(k.text)) + "\">" + escapeHtml(std::string(k.text)) +
                    "<span class=\"na\">not available yet</span></h4>\n<p class=\"syntax\"><code>" +
                    escapeHtml(stubSyntax(k)) + "</code></p>\n";
        }
    }
    nav += "</ul></nav>\n";
    // The index comes last, so it also holds the stub names added above.
    body += "<h2 id=\"index\">Index A&ndash;Z</h2>\n<div class=\"index\">";
    for (const auto& [name, anchor] : index)
        body += "<a href=\"#" + escapeHtml(anchor) + "\">" + escapeHtml(name) + "</a>";
    body += "</div>\n";
    return pageStart("ZOLTRAVEX language reference") + nav + "<main>\n<h1>ZOLTRAVEX language reference</h1>\n" +
           body + "</main>\n</body>\n</html>\n";
}

std::string guideHtml(const std::string& markdown)
{
    std::string nav = "<nav><h1>ZOLTRAVEX guide</h1><ul><li><a href=\"reference.html\">Language reference</a></li></ul><ul>";
    size_t start = 0;
    // Each "## " line after a newline becomes a navigation link to the slug of its title; a "## "
    // on the very first line has no newline before it and is not listed.
    while ((start = markdown.find("\n## ", start)) != std::string::npos) {
        const size_t end = markdown.find('\n', start + 1);
        const std::string title = markdown.substr(start + 4, end - start - 4);
        nav += "<li><a href=\"#" + slug(title) + "\">" + inlineHtml(title) + "</a></li>";
        start = end;
    }
    nav += "</ul></nav>\n";
    // The guide keeps its own heading levels: one title, chapters below it.
    class GuideRenderer : public PageRenderer {
    public:
        // Keeps PageRenderer's examples and special paragraphs but passes every heading to the
        // base renderer. built is true, so nothing in the guide is marked as not available.
        GuideRenderer() : PageRenderer(true) {}

    protected:
        std::string heading(int level, std::string_view text) override
        {
            return MarkdownRenderer::heading(level, text);
        }
    } renderer;
    return pageStart("ZOLTRAVEX user guide") + nav + "<main>\n" + renderer.render(markdown) + "</main>\n</body>\n</html>\n";
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The stream's state tells whether both the open and the write succeeded; a missing output
    // folder makes it false.
    return static_cast<bool>(out);
}

}  // namespace
}  // namespace zx::docs

// Loads the reference, then the guide, then writes reference.html and guide.html. Any failure
// prints one line to standard error and returns 1; a wrong argument count returns 2.
int main(int argc, char** argv)
{
    using namespace zx::docs;
    if (argc != 3) {
        std::cerr << "usage: zx_docgen SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string source = argv[1], output = argv[2];
    Reference ref;
    std::string error, guide;
    if (!ref.load(source + "/reference", error)) {
        std::cerr << "zx_docgen: " << error << "\n";
        return 1;
    }
    if (!readTextFile(source + "/guide.md", guide)) {
        std::cerr << "zx_docgen: cannot read " << source << "/guide.md\n";
        return 1;
    }
    // || stops after a failed reference write, so guide.html is then not written.
    if (!writeFile(output + "/reference.html", referenceHtml(ref)) || !writeFile(output + "/guide.html", guideHtml(guide))) {
        std::cerr << "zx_docgen: cannot write into " << output << "\n";
        return 1;
    }
    return 0;
}
