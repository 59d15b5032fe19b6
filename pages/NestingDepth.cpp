// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "NestingDepth.h"

#include "HtmlDocument.h"

#include "HtmlEscape.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quillmoor::pages {
namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Elements that hold nothing, or that the next start tag of their kind (or their parent's end)
// closes: they never deepen a page however many stand open.
bool neverNests(std::string_view name)
{
    constexpr std::array<std::string_view, 33> Names = {
        "area", "base",   "br",       "col",   "embed",    "hr",     "img",   "input", "link",
        "meta", "param",  "source",   "track", "wbr",      "keygen", "p",     "li",    "dt",
        "dd",   "option", "optgroup", "tr",    "td",       "th",     "thead", "tbody", "tfoot",
        "rb",   "rt",     "rp",       "rtc",   "colgroup", "caption"};
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

// Elements whose text is no markup: the parser reads on to their end tag.
bool holdsRawText(std::string_view name)
{
    constexpr std::array<std::string_view, 9> Names = {"script",  "style",    "textarea",
                                                       "title",   "xmp",      "iframe",
                                                       "noembed", "noframes", "plaintext"};
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

// Where the tag that starts at offset ends: after its ">", quoted values passed over.
std::size_t tagEnd(std::string_view page, std::size_t offset)
{
    char quote = 0;
    for (std::size_t i = offset; i < page.size(); ++i) {
        const char c = page[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return page.size();
}

std::size_t after(std::string_view page, std::size_t from, std::string_view text)
{
    const std::size_t at = page.find(text, from);
    return at == std::string_view::npos ? page.size() : at + text.size();
}

} // namespace

std::size_t markupNesting(std::string_view page, std::size_t limit)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::size_t at = page.find('<');
    while (at != std::string_view::npos && at + 1 < page.size() && deepest <= limit) {
        const std::string_view rest = page.substr(at);
        std::size_t next = at + 1;
        if (rest.starts_with("<!--")) {
            next = after(page, at + 4, "-->");
        } else if (rest[1] == '!' || rest[1] == '?') {
            next = tagEnd(page, at);
        } else if (rest[1] == '/') {
            depth -= depth > 0 ? 1 : 0;
            next = tagEnd(page, at);
        } else if (isAsciiLetter(rest[1])) {
            std::size_t nameEnd = at + 1;
            while (nameEnd < page.size() && (isAsciiLetter(page[nameEnd]) ||
                                             (page[nameEnd] >= '0' && page[nameEnd] <= '9'))) {
                ++nameEnd;
            }
            const std::string name = asciiLowercase(page.substr(at + 1, nameEnd - at - 1));
            next = tagEnd(page, at);
            const bool selfClosing = next >= 2 && page[next - 2] == '/';
            if (holdsRawText(name)) {
                next = after(page, next, "</" + name);
            } else if (!selfClosing && !neverNests(name)) {
                deepest = std::max(deepest, ++depth);
            }
        }
        at = page.find('<', next);
    }
    return deepest;
}

std::size_t treeDepth(const GumboInternalNode* root, std::size_t limit)
{
    std::vector<std::pair<const GumboNode*, std::size_t>> pending{{root, 0}};
    std::size_t deepest = 0;
    while (!pending.empty() && deepest <= limit) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        if (node->type == GUMBO_NODE_DOCUMENT || node->type == GUMBO_NODE_ELEMENT ||
            node->type == GUMBO_NODE_TEMPLATE) {
            for (const GumboNode* child : childrenOf(node)) {
                pending.emplace_back(child, depth + 1);
            }
        }
    }
    return deepest;
}

} // namespace quillmoor::pages
