// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageRewriter.h"

#include "HtmlDocument.h"
#include "HtmlText.h"
#include "PageWalk.h"

#include "SnippetComposer.h"
#include "StringSink.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quillmoor::cli {
namespace {

// Parses a page once, lets a PageWalk collect edits, findings and entries, and then builds the new
// text in one pass over the old. Offsets count bytes of the page as read, so no edit is applied
// until the walk is over and the script block has its place. Each early return gives the page back
// unchanged; where planned edits are dropped with it, left takes the number of addresses found,
// not the number left after scrambling.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The charset that the page's <meta> names, if any.
std::optional<std::string> declaredCharset(const GumboNode* node)
{
    if (node->type != GUMBO_NODE_DOCUMENT && node->type != GUMBO_NODE_ELEMENT) {
        return std::nullopt;
    }
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_META) {
        if (const GumboAttribute* charset =
                gumbo_get_attribute(&node->v.element.attributes, "charset")) {
            return std::string(trimmedHtmlSpace(charset->value));
        }
        // The older form: in "text/html; charset=ISO-8859-1" the match is at 11, so the label
        // starts at 19 and comes out as "iso-8859-1".
        const GumboAttribute* content = gumbo_get_attribute(&node->v.element.attributes, "content");
        const GumboAttribute* equiv =
            gumbo_get_attribute(&node->v.element.attributes, "http-equiv");
        if (content != nullptr && equiv != nullptr &&
            asciiLowercase(equiv->value) == "content-type") {
            const std::string value = asciiLowercase(content->value);
            const auto at = value.find("charset=");
            if (at != std::string::npos) {
                std::string_view label = std::string_view(value).substr(at + 8);
                label = label.substr(0, label.find_first_of("; \"'"));
                return std::string(trimmedHtmlSpace(label));
            }
        }
    }
    // Depth first in page order, so the first meta element that names a charset wins.
    for (const GumboNode* child : childrenOf(node)) {
        if (auto charset = declaredCharset(child)) {
            return charset;
        }
    }
    return std::nullopt;
}

// Where the script block goes: before </body>, or at the end where the page has none.
std::size_t scriptBlockOffset(const GumboNode* node, std::string_view page)
{
    // An end tag that the page omits has length 0 in the tree. The subtraction holds only for a
    // tree parsed from this same buffer.
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_BODY &&
        node->v.element.original_end_tag.length > 0) {
        return static_cast<std::size_t>(node->v.element.original_end_tag.data - page.data());
    }
    if (node->type == GUMBO_NODE_DOCUMENT || node->type == GUMBO_NODE_ELEMENT) {
        for (const GumboNode* child : childrenOf(node)) {
            const std::size_t offset = scriptBlockOffset(child, page);
            // page.size() doubles as "not found", so the search goes on with the next child.
            if (offset != page.size()) {
                return offset;
            }
        }
    }
    return page.size();
}

std::string applied(std::string_view page, std::vector<PageEdit> edits)
{
    // Edits must not overlap, or the unsigned subtraction below wraps. For "0123456789", {7, 0,
    // "Y"} and {2, 3, "X"} give "01X56Y789". Edits at one offset keep the order in which they were
    // pushed.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const PageEdit& a, const PageEdit& b) { return a.offset < b.offset; });
    std::string text;
    text.reserve(page.size() + 4096);
    std::size_t copied = 0;
    for (const PageEdit& edit : edits) {
        text.append(page.substr(copied, edit.offset - copied));
        text.append(edit.replacement);
        copied = edit.offset + edit.length;
    }
    text.append(page.substr(copied));
    return text;
}

} // namespace

PageRewriter::PageRewriter(Options options, SnippetComposer& composer)
    : m_options(std::move(options)), m_composer(composer)
{
}

PageRewrite PageRewriter::rewrite(std::string_view page) const
{
    PageRewrite rewrite;
    rewrite.text = page;
    const HtmlDocument tree(page);
    PageEncoding encoding = PageEncoding::Utf8;
    // A UTF-16 byte order mark rules the page out; a UTF-8 one settles the encoding before any
    // meta element is asked.
    if (page.starts_with("\xFF\xFE") || page.starts_with("\xFE\xFF")) {
        encoding = PageEncoding::Unsupported;
    } else if (!page.starts_with(Utf8ByteOrderMark)) {
        encoding = encodingForLabel(declaredCharset(tree.root()).value_or(""));
    }

    // An unsupported page is walked as UTF-8 just for its count of addresses; the walk's edits and
    // findings are dropped.
    PageWalk walk(page, encoding == PageEncoding::Unsupported ? PageEncoding::Utf8 : encoding,
                  m_options, m_composer);
    walk.visit(tree.root(), {});
    if (encoding == PageEncoding::Unsupported) {
        rewrite.findings.push_back(
            {0, "the page's character encoding is neither UTF-8 nor windows-1252 (or ISO-8859-1); "
                "left as it was"});
        rewrite.left = walk.found;
        return rewrite;
    }
    rewrite.findings = std::move(walk.findings);
    if (walk.entries.empty()) {
        rewrite.left = walk.left;
        return rewrite;
    }
    // Links of the script form call unScramble by name, so a page whose scripts hold that name
    // already is not touched.
    if (walk.unScrambleDefinedAt && !m_options.form.dataAttributes) {
        rewrite.findings.push_back({*walk.unScrambleDefinedAt,
                                    "a script here defines unScramble already; the page is left "
                                    "as it was"});
        rewrite.left = walk.found;
        return rewrite;
    }

    StringSink block;
    if (!m_options.form.dataAttributes) {
        m_composer.writeScripts(walk.entries, block);
    } else if (!walk.hasDataLinks) {
        // One decoder serves all links of the data-attribute form, so a page that has such links
        // gets no second one.
        m_composer.writeDecoder(m_options.form, block);
    }
    if (m_options.falseAddresses) {
        m_composer.writeFalseAddresses(block);
    }
    walk.edits.push_back({scriptBlockOffset(tree.root(), page), 0, block.take()});
    rewrite.text = applied(page, std::move(walk.edits));
    rewrite.changed = true;
    rewrite.scrambled = walk.scrambled;
    rewrite.left = walk.left;
    return rewrite;
}

} // namespace quillmoor::cli
