// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageRewriter.h"

#include "AddressCheck.h"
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

// The addresses that a browser reads in one node of the page (a text, an attribute's value, a
// comment) as the parser decoded it, and what becomes of each: scrambled, or left with a
// reason. Whatever is still there when the node is closed stands in the written page in plain
// text; one left without a reason is reported all the same, so that nothing is skipped in
// silence, even where the walk's own reading of the bytes missed it.
class NodeLedger
{
public:
    NodeLedger(std::string_view browserText, AddressRules rules)
    {
        for (const AddressSpan& span : findAddresses(browserText, rules == AddressRules::Rfc)) {
            m_remaining.emplace_back(browserText.substr(span.offset, span.length));
        }
        m_unexplained = m_remaining;
        m_found = m_remaining.size();
    }

    bool empty() const { return m_remaining.empty(); }
    std::size_t found() const { return m_found; }
    std::size_t size() const { return m_remaining.size(); }
    void scrambled(std::string_view address)
    {
        takeOne(m_remaining, address);
        takeOne(m_unexplained, address);
    }
    void explained(std::string_view address) { takeOne(m_unexplained, address); }
    void scrambledAll()
    {
        m_remaining.clear();
        m_unexplained.clear();
    }
    const std::vector<std::string>& unexplained() const { return m_unexplained; }

private:
    static void takeOne(std::vector<std::string>& addresses, std::string_view address)
    {
        const auto found = std::find(addresses.begin(), addresses.end(), address);
        if (found != addresses.end()) {
            addresses.erase(found);
        }
    }

    std::vector<std::string> m_remaining;
    std::vector<std::string> m_unexplained;
    std::size_t m_found = 0;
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
    std::deque<std::string> entryText;
    std::vector<ScriptEntry> entries;
    std::size_t scrambled = 0;
    // Addresses in plain text in the page as read, and how many of them stay so.
    std::size_t found = 0;
    std::size_t left = 0;
    std::optional<std::size_t> unScrambleDefinedAt;
    // Links of the data-attribute form stand in the page already, so its decoder does too.
    bool hasDataLinks = false;

private:
    std::size_t offsetOf(const char* data) const
    {
        return data == nullptr ? 0 : static_cast<std::size_t>(data - m_page.data());
    }

    void element(const GumboNode* node, const Context& context);
    void mailtoLink(const GumboElement& element, const GumboAttribute& href, Context& children);
    void text(const GumboNode* node, const Context& context);
    void leaveAllIn(std::string_view browserText, std::string_view raw, std::size_t offset,
                    std::string_view where);
    void leave(NodeLedger& ledger, std::size_t offset, std::string_view address,
               std::string_view why);
    void close(const NodeLedger& ledger, std::size_t offset);
    std::size_t entryFor(const std::string& latin1, std::string_view headerFields);
    std::string linkFor(std::size_t index) const;
    std::string clickHandlerFor(std::size_t index) const;

    std::string_view m_page;
    PageEncoding m_encoding;
    const PageRewriter::Options& m_options;
    const SnippetComposer& m_composer;
    std::map<std::pair<std::string, std::string>, std::size_t> m_entryIndex;
};

std::string_view rawOf(const GumboStringPiece& piece)
{
    return piece.data == nullptr ? std::string_view{} : std::string_view(piece.data, piece.length);
}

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
        leaveAllIn(node->v.text.text, rawOf(node->v.text.original_text),
                   offsetOf(node->v.text.original_text.data), "in a CDATA section");
        break;
    case GUMBO_NODE_COMMENT:
        if (!isFalseAddressesComment(node)) {
            leaveAllIn(node->v.text.text, rawOf(node->v.text.original_text),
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
        if (std::string_view(attribute->name) == "data-quillmoor-local") {
            hasDataLinks = true;
        }
        const bool isHref =
            element.tag == GUMBO_TAG_A && std::string_view(attribute->name) == "href";
        if (isHref && lowercase(trimmed(attribute->value)).starts_with(MailtoScheme)) {
            mailto = attribute;
            continue;
        }
        std::string where = "in the attribute ";
        where += attribute->name;
        if (element.tag == GUMBO_TAG_META) {
            where += " of a <meta>";
        }
        leaveAllIn(attribute->value, rawOf(attribute->original_value),
                   offsetOf(attribute->original_value.data), where);
    }

    if (const auto place = rawTextPlace(element.tag)) {
        for (const GumboNode* child : childrenOf(node)) {
            if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
                child->type == GUMBO_NODE_CDATA) {
                const std::string_view text = child->v.text.text;
                const std::size_t offset = offsetOf(child->v.text.original_text.data);
                if (element.tag == GUMBO_TAG_SCRIPT && !unScrambleDefinedAt &&
                    text.find("unScramble") != std::string_view::npos) {
                    unScrambleDefinedAt = offset;
                }
                leaveAllIn(text, rawOf(child->v.text.original_text), offset, *place);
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
    NodeLedger ledger(href.value, m_options.rules);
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
    const auto leaveLink = [&](std::string_view address, const std::string& why) {
        leave(ledger, hrefOffset, address, why);
        close(ledger, hrefOffset);
    };
    if (recipients.size() > 1) {
        for (const std::string& recipient : recipients) {
            leave(ledger, hrefOffset, recipient,
                  "a mailto: link with " + std::to_string(recipients.size()) +
                      " recipients; left as it was");
        }
        close(ledger, hrefOffset);
        return;
    }
    if (recipients.empty()) {
        close(ledger, hrefOffset);
        return;
    }
    const std::string& address = recipients.front();
    if (gumbo_get_attribute(&element.attributes, "onclick") != nullptr) {
        leaveLink(address, "the link has an onclick handler of its own; left as it was");
        return;
    }
    std::string refusal;
    const auto accepted = scriptAddress(address, m_options.rules, refusal);
    if (!accepted) {
        leaveLink(address, "refused: " + refusal);
        return;
    }

    const std::size_t index = entryFor(*accepted, headerFields);
    edits.push_back({hrefOffset, href.original_value.length, "\"" + m_options.fallbackHtml + "\""});
    edits.push_back({hrefOffset + href.original_value.length, 0, clickHandlerFor(index)});
    ++scrambled;
    // The whole address goes, header fields and all.
    ledger.scrambledAll();
    close(ledger, hrefOffset);
    children.linkAddress = address;
}

void Walk::text(const GumboNode* node, const Context& context)
{
    const std::size_t offset = offsetOf(node->v.text.original_text.data);
    NodeLedger ledger(node->v.text.text, m_options.rules);
    if (ledger.empty()) {
        return;
    }
    const DecodedText decoded = decodeHtmlText(rawOf(node->v.text.original_text), m_encoding);
    for (const AddressSpan& span :
         findAddresses(decoded.text, m_options.rules == AddressRules::Rfc)) {
        const std::string address = decoded.text.substr(span.offset, span.length);
        const std::size_t begin = offset + decoded.sourceBegin(span.offset);
        const std::size_t end = offset + decoded.sourceEnd(span.offset + span.length);
        if (context.linkAddress && equalIgnoringCase(address, *context.linkAddress)) {
            edits.push_back({begin, end - begin, m_options.linkTextHtml});
            ledger.scrambled(address);
            continue;
        }
        if (context.insideLink) {
            leave(ledger, begin, address, "inside a link, which cannot hold a link of its own");
            continue;
        }
        std::string refusal;
        const auto accepted = scriptAddress(address, m_options.rules, refusal);
        if (!accepted) {
            leave(ledger, begin, address, "refused: " + refusal);
            continue;
        }
        edits.push_back({begin, end - begin, linkFor(entryFor(*accepted, {}))});
        ledger.scrambled(address);
        ++scrambled;
    }
    close(ledger, offset);
}

void Walk::leaveAllIn(std::string_view browserText, std::string_view raw, std::size_t offset,
                      std::string_view where)
{
    NodeLedger ledger(browserText, m_options.rules);
    if (ledger.empty()) {
        return;
    }
    const DecodedText decoded = decodeHtmlText(raw, m_encoding);
    for (const AddressSpan& span :
         findAddresses(decoded.text, m_options.rules == AddressRules::Rfc)) {
        leave(ledger, offset + decoded.sourceBegin(span.offset),
              decoded.text.substr(span.offset, span.length),
              std::string(where) + ", where it cannot be scrambled; left as it was");
    }
    close(ledger, offset);
}

void Walk::leave(NodeLedger& ledger, std::size_t offset, std::string_view address,
                 std::string_view why)
{
    findings.push_back({offset, std::string(address) + ": " + std::string(why)});
    ledger.explained(address);
}

void Walk::close(const NodeLedger& ledger, std::size_t offset)
{
    for (const std::string& address : ledger.unexplained()) {
        findings.push_back({offset, address + ": left in plain text"});
    }
    left += ledger.size();
    found += ledger.found();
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
    if (m_options.dataAttributes) {
        m_composer.writeDataLink(entries[index], m_options.fallbackHtml, m_options.linkTextHtml,
                                 link);
    } else {
        m_composer.writeLink(index, m_options.fallbackHtml, m_options.linkTextHtml, link);
    }
    return link.take();
}

// What a page's own link gains: the click handler, or the data attributes for the decoder.
std::string Walk::clickHandlerFor(std::size_t index) const
{
    StringSink handler;
    if (m_options.dataAttributes) {
        m_composer.writeDataAttributes(entries[index], handler);
    } else {
        m_composer.writeClickHandler(index, handler);
    }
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

} // namespace

PageRewriter::PageRewriter(Options options, SnippetComposer& composer)
    : m_options(std::move(options)), m_composer(composer)
{
}

PageRewrite PageRewriter::rewrite(std::string_view page) const
{
    PageRewrite rewrite;
    rewrite.text = page;
    const GumboTree tree = parse(page);
    PageEncoding encoding = PageEncoding::Utf8;
    if (page.starts_with("\xFF\xFE") || page.starts_with("\xFE\xFF")) {
        encoding = PageEncoding::Unsupported;
    } else if (!page.starts_with(Utf8ByteOrderMark)) {
        encoding = encodingForLabel(declaredCharset(tree->document).value_or(""));
    }

    Walk walk(page, encoding == PageEncoding::Unsupported ? PageEncoding::Utf8 : encoding,
              m_options, m_composer);
    walk.visit(tree->document, {});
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
    if (walk.unScrambleDefinedAt && !m_options.dataAttributes) {
        rewrite.findings.push_back({*walk.unScrambleDefinedAt,
                                    "a script here defines unScramble already; the page is left "
                                    "as it was"});
        rewrite.left = walk.found;
        return rewrite;
    }

    StringSink block;
    if (!m_options.dataAttributes) {
        m_composer.writeScripts(walk.entries, block);
    } else if (!walk.hasDataLinks) {
        SnippetOptions decoder;
        decoder.decoderUrlHtml = m_options.decoderUrlHtml;
        if (m_options.nonceHtml) {
            decoder.nonceHtml = *m_options.nonceHtml;
        }
        m_composer.writeDecoder(decoder, block);
    }
    if (m_options.falseAddresses) {
        m_composer.writeFalseAddresses(block);
    }
    walk.edits.push_back({scriptBlockOffset(tree->document, page), 0, block.take()});
    rewrite.text = applied(page, std::move(walk.edits));
    rewrite.changed = true;
    rewrite.scrambled = walk.scrambled;
    rewrite.left = walk.left;
    return rewrite;
}

} // namespace quillmoor::cli
