// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageRewriter.h"

#include "AddressFinder.h"
#include "HtmlText.h"
#include "Latin1Text.h"

#include "EmailCheck.h"
#include "SnippetComposer.h"
#include "StringSink.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace quillmoor::cli {
namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view MailtoScheme = "mailto:";
constexpr std::string_view FalseAddressesComment = " Below is a list of false email addresses";

using GumboTree = std::unique_ptr<GumboOutput, void (*)(GumboOutput*)>;

GumboTree parse(std::string_view page)
{
    return {gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()),
            [](GumboOutput* output) {
                gumbo_destroy_output(&kGumboDefaultOptions, output);
            }};
}

std::string lowercase(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && lowercase(a) == lowercase(b);
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view Spaces = " \t\n\r\f";
    const auto first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::vector<const GumboNode*> childrenOf(const GumboNode* node)
{
    const GumboVector& children =
        node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
    std::vector<const GumboNode*> nodes;
    for (unsigned i = 0; i < children.length; ++i) {
        nodes.push_back(static_cast<const GumboNode*>(children.data[i]));
    }
    return nodes;
}

std::vector<const GumboAttribute*> attributesOf(const GumboElement& element)
{
    std::vector<const GumboAttribute*> attributes;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        attributes.push_back(static_cast<const GumboAttribute*>(element.attributes.data[i]));
    }
    return attributes;
}

bool isFalseAddressesComment(const GumboNode* node)
{
    return node->type == GUMBO_NODE_COMMENT &&
           std::string_view(node->v.text.text).starts_with(FalseAddressesComment);
}

// The charset that the page's <meta> names, if any.
std::optional<std::string> declaredCharset(const GumboNode* node)
{
    if (node->type != GUMBO_NODE_DOCUMENT && node->type != GUMBO_NODE_ELEMENT) {
        return std::nullopt;
    }
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_META) {
        if (const GumboAttribute* charset =
                gumbo_get_attribute(&node->v.element.attributes, "charset")) {
            return std::string(trimmed(charset->value));
        }
        const GumboAttribute* content = gumbo_get_attribute(&node->v.element.attributes, "content");
        const GumboAttribute* equiv =
            gumbo_get_attribute(&node->v.element.attributes, "http-equiv");
        if (content != nullptr && equiv != nullptr && lowercase(equiv->value) == "content-type") {
            const std::string value = lowercase(content->value);
            const auto at = value.find("charset=");
            if (at != std::string::npos) {
                std::string_view label = std::string_view(value).substr(at + 8);
                label = label.substr(0, label.find_first_of("; \"'"));
                return std::string(trimmed(label));
            }
        }
    }
    for (const GumboNode* child : childrenOf(node)) {
        if (auto charset = declaredCharset(child)) {
            return charset;
        }
    }
    return std::nullopt;
}

int hexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// A mailto: URL's recipient as its bytes: "%22" is a double quote, "%C3%A4" an "ä" in UTF-8.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) != 0 &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) != 0) {
            decoded.push_back(
                static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

std::optional<std::string> latin1Of(std::string_view utf8)
{
    std::string copy(utf8);
    const auto latin1 = latin1FromUtf8InPlace(copy);
    return latin1 ? std::optional<std::string>(std::string(*latin1)) : std::nullopt;
}

struct Edit
{
    std::size_t offset;
    std::size_t length;
    std::string replacement;
};

// Where the walk is in the page: inside a link, and which address that link opens.
struct Context
{
    bool insideLink = false;
    std::optional<std::string> linkAddress;
};

// One walk over the page as it was read: what to rewrite, and what must stay.
class Walk
{
public:
    Walk(std::string_view page, PageEncoding encoding, const PageRewriter::Options& options,
         const SnippetComposer& composer)
        : m_page(page), m_encoding(encoding), m_options(options), m_composer(composer)
    {
    }

    void visit(const GumboNode* node, const Context& context);

    std::vector<Edit> edits;
    std::vector<PageFinding> findings;
    // The addresses knowingly left in plain text, for the final check to recognise.
    std::vector<std::string> leftAddresses;
    std::deque<std::string> entryText;
    std::vector<ScriptEntry> entries;
    std::size_t scrambled = 0;
    std::optional<std::size_t> unScrambleDefinedAt;

private:
    std::size_t offsetOf(const char* data) const
    {
        return static_cast<std::size_t>(data - m_page.data());
    }

    void element(const GumboNode* node, const Context& context);
    void mailtoLink(const GumboElement& element, const GumboAttribute& href, Context& children);
    void text(const GumboNode* node, const Context& context);
    void reportLeftIn(std::string_view raw, std::size_t offset, std::string_view where);
    void leave(std::size_t offset, std::string_view address, std::string_view why);
    std::size_t entryFor(const std::string& latin1, std::string_view headerFields);
    std::string linkFor(std::size_t index) const;
    std::string clickHandlerFor(std::size_t index) const;

    std::string_view m_page;
    PageEncoding m_encoding;
    const PageRewriter::Options& m_options;
    const SnippetComposer& m_composer;
    std::map<std::pair<std::string, std::string>, std::size_t> m_entryIndex;
};

void Walk::visit(const GumboNode* node, const Context& context)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
        for (const GumboNode* child : childrenOf(node)) {
            visit(child, context);
        }
        break;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        element(node, context);
        break;
    case GUMBO_NODE_TEXT:
        text(node, context);
        break;
    case GUMBO_NODE_CDATA:
        reportLeftIn(node->v.text.original_text.data
                         ? std::string_view(node->v.text.original_text.data,
                                            node->v.text.original_text.length)
                         : std::string_view{},
                     offsetOf(node->v.text.original_text.data), "in a CDATA section");
        break;
    case GUMBO_NODE_COMMENT:
        if (!isFalseAddressesComment(node)) {
            reportLeftIn({node->v.text.original_text.data, node->v.text.original_text.length},
                         offsetOf(node->v.text.original_text.data), "in a comment");
        }
        break;
    case GUMBO_NODE_WHITESPACE:
        break;
    }
}

// Elements whose text a link cannot be put into.
std::optional<std::string_view> rawTextPlace(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
        return "in a script";
    case GUMBO_TAG_STYLE:
        return "in a style sheet";
    case GUMBO_TAG_TEXTAREA:
        return "in a text field";
    case GUMBO_TAG_TITLE:
        return "in the page's title";
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_OPTION:
        return "in an element that cannot hold a link";
    default:
        return std::nullopt;
    }
}

void Walk::element(const GumboNode* node, const Context& context)
{
    const GumboElement& element = node->v.element;
    const GumboAttribute* mailto = nullptr;
    for (const GumboAttribute* attribute : attributesOf(element)) {
        const bool isHref =
            element.tag == GUMBO_TAG_A && std::string_view(attribute->name) == "href";
        if (isHref && lowercase(trimmed(attribute->value)).starts_with(MailtoScheme)) {
            mailto = attribute;
            continue;
        }
        if (attribute->original_value.length > 0) {
            std::string where = "in the attribute ";
            where += attribute->name;
            if (element.tag == GUMBO_TAG_META) {
                where += " of a <meta>";
            }
            reportLeftIn({attribute->original_value.data, attribute->original_value.length},
                         offsetOf(attribute->original_value.data), where);
        }
    }

    if (const auto place = rawTextPlace(element.tag)) {
        for (const GumboNode* child : childrenOf(node)) {
            if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
                child->type == GUMBO_NODE_CDATA) {
                const GumboStringPiece& raw = child->v.text.original_text;
                if (element.tag == GUMBO_TAG_SCRIPT &&
                    std::string_view(child->v.text.text).find("unScramble") !=
                        std::string_view::npos &&
                    !unScrambleDefinedAt) {
                    unScrambleDefinedAt = offsetOf(raw.data);
                }
                reportLeftIn({raw.data, raw.length}, offsetOf(raw.data), *place);
            } else {
                visit(child, context);
            }
        }
        return;
    }

    Context children = context;
    if (element.tag == GUMBO_TAG_A && gumbo_get_attribute(&element.attributes, "href") != nullptr) {
        children.insideLink = true;
        children.linkAddress.reset();
        if (mailto != nullptr) {
            mailtoLink(element, *mailto, children);
        }
    }
    for (const GumboNode* child : childrenOf(node)) {
        visit(child, children);
    }
}

void Walk::mailtoLink(const GumboElement& element, const GumboAttribute& href, Context& children)
{
    const std::size_t hrefOffset = offsetOf(href.original_value.data);
    std::string_view url = trimmed(href.value);
    url.remove_prefix(MailtoScheme.size());
    url = url.substr(0, url.find('#'));
    const auto question = url.find('?');
    const std::string_view to = url.substr(0, question);
    const std::string_view headerFields =
        question == std::string_view::npos ? std::string_view{} : url.substr(question + 1);

    std::vector<std::string> recipients;
    std::size_t start = 0;
    while (start <= to.size()) {
        const auto comma = std::min(to.find(',', start), to.size());
        const std::string recipient = percentDecoded(trimmed(to.substr(start, comma - start)));
        if (!recipient.empty()) {
            recipients.push_back(recipient);
        }
        start = comma + 1;
    }
    if (recipients.empty()) {
        return;
    }
    if (recipients.size() > 1) {
        for (const std::string& recipient : recipients) {
            leave(hrefOffset, recipient,
                  "a mailto: link with " + std::to_string(recipients.size()) +
                      " recipients; left as it was");
        }
        return;
    }
    const std::string& address = recipients.front();
    if (gumbo_get_attribute(&element.attributes, "onclick") != nullptr) {
        leave(hrefOffset, address, "the link has an onclick handler of its own; left as it was");
        return;
    }
    const auto latin1 = latin1Of(address);
    if (!latin1) {
        leave(hrefOffset, address,
              "refused: it holds a character beyond Latin-1, which the script cannot hold");
        return;
    }
    if (const EmailFault fault = FindEmailFault(*latin1); fault != EmailFault::None) {
        leave(hrefOffset, address, "refused: " + std::string(describeEmailFault(fault)));
        return;
    }

    const std::size_t index = entryFor(*latin1, headerFields);
    edits.push_back({hrefOffset, href.original_value.length, "\"" + m_options.fallbackHtml + "\""});
    edits.push_back({hrefOffset + href.original_value.length, 0, clickHandlerFor(index)});
    ++scrambled;
    children.linkAddress = address;
}

void Walk::text(const GumboNode* node, const Context& context)
{
    const GumboStringPiece& raw = node->v.text.original_text;
    const std::size_t offset = offsetOf(raw.data);
    const DecodedText decoded = decodeHtmlText({raw.data, raw.length}, m_encoding);
    for (const AddressSpan& span : findAddresses(decoded.text)) {
        const std::string address = decoded.text.substr(span.offset, span.length);
        const std::size_t begin = offset + decoded.sourceBegin(span.offset);
        const std::size_t end = offset + decoded.sourceEnd(span.offset + span.length);
        if (context.linkAddress && equalIgnoringCase(address, *context.linkAddress)) {
            edits.push_back({begin, end - begin, m_options.linkTextHtml});
            continue;
        }
        if (context.insideLink) {
            leave(begin, address, "inside a link, which cannot hold a link of its own");
            continue;
        }
        const auto latin1 = latin1Of(address);
        if (!latin1) {
            leave(begin, address,
                  "refused: it holds a character beyond Latin-1, which the script cannot hold");
            continue;
        }
        if (const EmailFault fault = FindEmailFault(*latin1); fault != EmailFault::None) {
            leave(begin, address, "refused: " + std::string(describeEmailFault(fault)));
            continue;
        }
        edits.push_back({begin, end - begin, linkFor(entryFor(*latin1, {}))});
        ++scrambled;
    }
}

void Walk::reportLeftIn(std::string_view raw, std::size_t offset, std::string_view where)
{
    const DecodedText decoded = decodeHtmlText(raw, m_encoding);
    for (const AddressSpan& span : findAddresses(decoded.text)) {
        leave(offset + decoded.sourceBegin(span.offset),
              decoded.text.substr(span.offset, span.length),
              std::string(where) + ", where it cannot be scrambled; left as it was");
    }
}

void Walk::leave(std::size_t offset, std::string_view address, std::string_view why)
{
    findings.push_back({offset, false, std::string(address) + ": " + std::string(why)});
    leftAddresses.emplace_back(address);
}

std::size_t Walk::entryFor(const std::string& latin1, std::string_view headerFields)
{
    const auto key = std::make_pair(latin1, std::string(headerFields));
    if (const auto found = m_entryIndex.find(key); found != m_entryIndex.end()) {
        return found->second;
    }
    const std::string_view address = entryText.emplace_back(latin1);
    const std::string_view fields = entryText.emplace_back(headerFields);
    entries.push_back({address, fields});
    m_entryIndex.emplace(key, entries.size() - 1);
    return entries.size() - 1;
}

std::string Walk::linkFor(std::size_t index) const
{
    StringSink link;
    m_composer.writeLink(index, m_options.fallbackHtml, m_options.linkTextHtml, link);
    return link.take();
}

std::string Walk::clickHandlerFor(std::size_t index) const
{
    StringSink handler;
    m_composer.writeClickHandler(index, handler);
    return handler.take();
}

// Where the script block goes: before </body>, or at the end where the page has none.
std::size_t scriptBlockOffset(const GumboNode* node, std::string_view page)
{
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_BODY &&
        node->v.element.original_end_tag.length > 0) {
        return static_cast<std::size_t>(node->v.element.original_end_tag.data - page.data());
    }
    if (node->type == GUMBO_NODE_DOCUMENT || node->type == GUMBO_NODE_ELEMENT) {
        for (const GumboNode* child : childrenOf(node)) {
            const std::size_t offset = scriptBlockOffset(child, page);
            if (offset != page.size()) {
                return offset;
            }
        }
    }
    return page.size();
}

std::string applied(std::string_view page, std::vector<Edit> edits)
{
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.offset < b.offset; });
    std::string text;
    text.reserve(page.size() + 4096);
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        text.append(page.substr(copied, edit.offset - copied));
        text.append(edit.replacement);
        copied = edit.offset + edit.length;
    }
    text.append(page.substr(copied));
    return text;
}

// Every text a browser reads in the page, with its offset: the text of every node and the value
// of every attribute, with their character references decoded.
void collectReadableText(const GumboNode* node, std::string_view page,
                         std::vector<std::pair<std::size_t, std::string_view>>& texts)
{
    const auto offsetOf = [&](const char* data) {
        return data == nullptr ? std::size_t{0} : static_cast<std::size_t>(data - page.data());
    };
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_COMMENT:
        if (!isFalseAddressesComment(node)) {
            texts.emplace_back(offsetOf(node->v.text.original_text.data), node->v.text.text);
        }
        break;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        for (const GumboAttribute* attribute : attributesOf(node->v.element)) {
            texts.emplace_back(offsetOf(attribute->original_value.data), attribute->value);
        }
        [[fallthrough]];
    case GUMBO_NODE_DOCUMENT:
        for (const GumboNode* child : childrenOf(node)) {
            collectReadableText(child, page, texts);
        }
        break;
    case GUMBO_NODE_WHITESPACE:
        break;
    }
}

// Reads the written page as a browser does and counts the addresses that still stand in it.
// Those that the walk did not leave knowingly are reported, unless a finding about the whole page
// explains them: nothing is skipped in silence.
enum class Unexplained { Reported, ExplainedByThePage };

void checkWrittenPage(PageRewrite& rewrite, std::vector<std::string> knowinglyLeft,
                      Unexplained unexplained = Unexplained::Reported)
{
    const GumboTree tree = parse(rewrite.text);
    std::vector<std::pair<std::size_t, std::string_view>> texts;
    collectReadableText(tree->document, rewrite.text, texts);
    for (const auto& [offset, text] : texts) {
        for (const AddressSpan& span : findAddresses(text)) {
            ++rewrite.left;
            const std::string_view address = text.substr(span.offset, span.length);
            const auto known = std::find(knowinglyLeft.begin(), knowinglyLeft.end(), address);
            if (known != knowinglyLeft.end()) {
                knowinglyLeft.erase(known);
                continue;
            }
            if (unexplained == Unexplained::ExplainedByThePage) {
                continue;
            }
            rewrite.findings.push_back(
                {offset, true, std::string(address) + ": left in plain text"});
        }
    }
}

} // namespace

PageRewriter::PageRewriter(Options options, SnippetComposer& composer)
    : m_options(std::move(options)), m_composer(composer)
{
}

PageRewrite PageRewriter::rewrite(std::string_view page) const
{
    PageRewrite rewrite;
    const GumboTree tree = parse(page);
    PageEncoding encoding = PageEncoding::Utf8;
    if (page.starts_with("\xFF\xFE") || page.starts_with("\xFE\xFF")) {
        encoding = PageEncoding::Unsupported;
    } else if (!page.starts_with(Utf8ByteOrderMark)) {
        encoding = encodingForLabel(declaredCharset(tree->document).value_or(""));
    }
    if (encoding == PageEncoding::Unsupported) {
        rewrite.text = page;
        rewrite.findings.push_back(
            {0, false,
             "the page's character encoding is neither UTF-8 nor windows-1252 (or "
             "ISO-8859-1); left as it was"});
        checkWrittenPage(rewrite, {}, Unexplained::ExplainedByThePage);
        return rewrite;
    }

    Walk walk(page, encoding, m_options, m_composer);
    walk.visit(tree->document, {});
    std::vector<std::string> knowinglyLeft = std::move(walk.leftAddresses);
    rewrite.findings = std::move(walk.findings);
    if (!walk.entries.empty() && walk.unScrambleDefinedAt) {
        rewrite.text = page;
        rewrite.findings.push_back({*walk.unScrambleDefinedAt, false,
                                    "a script here defines unScramble already; the page is left "
                                    "as it was"});
        checkWrittenPage(rewrite, std::move(knowinglyLeft), Unexplained::ExplainedByThePage);
        return rewrite;
    }
    if (!walk.entries.empty()) {
        StringSink block;
        m_composer.writeScripts(walk.entries, block);
        if (m_options.falseAddresses) {
            m_composer.writeFalseAddresses(block);
        }
        walk.edits.push_back({scriptBlockOffset(tree->document, page), 0, block.take()});
    }
    rewrite.text = applied(page, std::move(walk.edits));
    rewrite.changed = rewrite.text != page;
    rewrite.scrambled = walk.scrambled;
    checkWrittenPage(rewrite, std::move(knowinglyLeft));
    return rewrite;
}

} // namespace quillmoor::cli
