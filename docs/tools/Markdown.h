#pragma once
// The Markdown that the guide and the reference are written in, turned into
// HTML: headings, paragraphs, bullet and numbered lists, tables, fenced code
// blocks, and inline code, bold, italics and links. Nothing more: the pages
// are written for it, and anything else shows as plain text.
#include <string>
#include <string_view>

namespace zx::docs {

std::string escapeHtml(std::string_view text);

// Inline markup of one paragraph, table cell or list item.
std::string inlineHtml(std::string_view text);

class MarkdownRenderer {
public:
    virtual ~MarkdownRenderer() = default;
    std::string render(std::string_view markdown);

protected:
    virtual std::string heading(int level, std::string_view text);
    // `info` is the text after the opening fence ("basic", "text" ...).
    virtual std::string codeBlock(std::string_view info, std::string_view code);
    virtual std::string paragraph(std::string_view text);
};

// The id a topic heading gets: lower case, words joined by '-'.
std::string slug(std::string_view text);

}  // namespace zx::docs
