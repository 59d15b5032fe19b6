// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageWalk.h"

#include "AddressCheck.h"
#include "AddressFinder.h"
#include "HtmlDocument.h"

#include "EmailCheck.h"
#include "StringSink.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace quillmoor::cli {
namespace {

// Walks the parsed tree in page order and turns addresses into edits or findings, both placed by
// byte offset in the page as read. An AddressLedger holds the addresses a browser sees in one text
// or attribute value, while the raw bytes of texts and ordinary attributes are decoded and
// searched separately; close() then reports what was not accounted for. A mailto: link hands its
// address to its children through WalkContext, so that its visible text is replaced along with its
// href. Links refer to addresses by their position in entries, which the script block is later
// written from.
constexpr std::string_view MailtoScheme = "mailto:";

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first, so texts of different length are never lowercased.
    return a.size() == b.size() && asciiLowercase(a) == asciiLowercase(b);
}

bool isFalseAddressesComment(const GumboNode* node)
{
    // visit() passes over such a comment, so the addresses in it are neither counted nor reported.
    return node->type == GUMBO_NODE_COMMENT &&
           std::string_view(node->v.text.text).starts_with(FalseAddressesHeading);
}

int hexValue(char c)
{
    // Takes hex digits only, which the caller checks. Digits come before letters in ASCII, and the
    // bit 0x20 folds the case: 'B' becomes 'b', then 1 + 10 = 11.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// A mailto: URL's recipient as its bytes: "%22" is a double quote, "%C3%A4" an "ä" in UTF-8.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it stays as written. The casts matter because
        // isxdigit() is undefined for a negative char other than EOF.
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

} // namespace

void PageWalk::visit(const GumboNode* node, const WalkContext& context)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
        for (const GumboNode* child : childrenOf(node)) {
            visit(child, context);
        }
        break;
    case GUMBO_NODE_ELEMENT:
    // A template node keeps its data in v.element as an element does, so its content is walked the
    // same way.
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

void PageWalk::element(const GumboNode* node, const WalkContext& context)
{
    const GumboElement& element = node->v.element;
    const GumboAttribute* mailto = nullptr;
    for (const GumboAttribute* attribute : attributesOf(element)) {
        // Remembered for PageRewriter, which then leaves out the decoder.
        if (std::string_view(attribute->name) == "data-quillmoor-local") {
            hasDataLinks = true;
        }
        const bool isHref =
            element.tag == GUMBO_TAG_A && std::string_view(attribute->name) == "href";
        if (isHref &&
            asciiLowercase(trimmedHtmlSpace(attribute->value)).starts_with(MailtoScheme)) {
            mailto = attribute;
            // mailtoLink() keeps a ledger for this value; passing it to leaveAllIn() as well would
            // count its addresses twice.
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
            // Text here is reported, never edited. Other children go back through visit().
            if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
                child->type == GUMBO_NODE_CDATA) {
                const std::string_view text = child->v.text.text;
                const std::size_t offset = offsetOf(child->v.text.original_text.data);
                if (element.tag == GUMBO_TAG_SCRIPT && !unScrambleDefinedAt &&
                    text.find("unScramble") != std::string_view::npos) {
                    // Only the first script that holds the name is kept, by the offset where its
                    // text starts.
                    unScrambleDefinedAt = offset;
                }
                leaveAllIn(text, rawOf(child->v.text.original_text), offset, *place);
            } else {
                visit(child, context);
            }
        }
        return;
    }

    // A copy, so that the link's state reaches its children but not its siblings.
    WalkContext children = context;
    if (element.tag == GUMBO_TAG_A && gumbo_get_attribute(&element.attributes, "href") != nullptr) {
        children.insideLink = true;
        // An address from an outer link must not be matched against the text of this one.
        children.linkAddress.reset();
        if (mailto != nullptr) {
            mailtoLink(element, *mailto, children);
        }
    }
    for (const GumboNode* child : childrenOf(node)) {
        visit(child, children);
    }
}

void PageWalk::mailtoLink(const GumboElement& element, const GumboAttribute& href,
                          WalkContext& children)
{
    // The parser's original_value includes the quotes, so an edit of this range replaces them too.
    const std::size_t hrefOffset = offsetOf(href.original_value.data);
    AddressLedger ledger(href.value, m_options.rules);
    std::string_view url = trimmedHtmlSpace(href.value);
    // element() has matched the scheme on the same trimmed value, in any case of letters.
    url.remove_prefix(MailtoScheme.size());
    url = url.substr(0, url.find('#'));
    const auto question = url.find('?');
    const std::string_view to = url.substr(0, question);
    const std::string_view headerFields =
        question == std::string_view::npos ? std::string_view{} : url.substr(question + 1);

    std::vector<std::string> recipients;
    std::size_t start = 0;
    // Split before decoding, so a "%2C" inside an address separates nothing. Empty parts, as after
    // a trailing comma, are skipped. The last part ends at to.size(), which moves start past the
    // end and stops the loop.
    while (start <= to.size()) {
        const auto comma = std::min(to.find(',', start), to.size());
        const std::string recipient =
            percentDecoded(trimmedHtmlSpace(to.substr(start, comma - start)));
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
    // No recipient to scramble, but close() still accounts for addresses elsewhere in the value,
    // such as in a header field.
    if (recipients.empty()) {
        close(ledger, hrefOffset);
        return;
    }
    const std::string& address = recipients.front();
    // HTML keeps the first of two attributes with the same name, so a second onclick on the link
    // would not work beside the page's own.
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
    // The quotes are written anew because the edit covers the old ones, and a value that had none
    // gets them.
    std::string quotedFallback = "\"";
    quotedFallback += m_options.form.fallbackHtml;
    quotedFallback += '"';
    edits.push_back({hrefOffset, href.original_value.length, std::move(quotedFallback)});
    // An insertion of length 0 right behind the href value; it starts where the edit before it
    // ends, so the two do not overlap.
    edits.push_back({hrefOffset + href.original_value.length, 0, clickHandlerFor(index)});
    ++scrambled;
    // The whole address goes, header fields and all.
    ledger.scrambledAll();
    close(ledger, hrefOffset);
    // Set only once the href is rewritten. In a link left as it was, the text finds no address
    // here and is reported as standing inside a link. This is the decoded recipient, as text()
    // compares it with decoded text.
    children.linkAddress = address;
}

void PageWalk::text(const GumboNode* node, const WalkContext& context)
{
    const std::size_t offset = offsetOf(node->v.text.original_text.data);
    AddressLedger ledger(node->v.text.text, m_options.rules);
    // Most of the work below is spared for a text without addresses.
    if (ledger.empty()) {
        return;
    }
    const DecodedText decoded = decodeHtmlText(rawOf(node->v.text.original_text), m_encoding);
    for (const AddressSpan& span :
         findAddresses(decoded.text, m_options.rules == AddressRules::Rfc)) {
        const std::string address = decoded.text.substr(span.offset, span.length);
        // Maps the span back to the source: "a&#64;example.org" decodes to 13 characters but takes
        // 17 bytes in the page, and the edit has to cover all 17.
        const std::size_t begin = offset + decoded.sourceBegin(span.offset);
        const std::size_t end = offset + decoded.sourceEnd(span.offset + span.length);
        // The link's own address gets the link text. scrambled is not raised, since mailtoLink()
        // has counted this link already.
        if (context.linkAddress && equalIgnoringCase(address, *context.linkAddress)) {
            edits.push_back({begin, end - begin, std::string(m_options.form.linkTextHtml)});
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
        // Empty header fields, so the address shares its entry with a mailto: link to it that has
        // none.
        edits.push_back({begin, end - begin, linkFor(entryFor(*accepted, {}))});
        ledger.scrambled(address);
        ++scrambled;
    }
    close(ledger, offset);
}

void PageWalk::leaveAllIn(std::string_view browserText, std::string_view raw, std::size_t offset,
                          std::string_view where)
{
    // Built from the text as the parser read it, while the search below runs on the decoded raw
    // bytes, which can be mapped back to offsets.
    AddressLedger ledger(browserText, m_options.rules);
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

void PageWalk::leave(AddressLedger& ledger, std::size_t offset, std::string_view address,
                     std::string_view why)
{
    // Both steps belong together: without explained(), close() would report the address a second
    // time.
    findings.push_back({offset, std::string(address) + ": " + std::string(why)});
    ledger.explained(address);
}

void PageWalk::close(const AddressLedger& ledger, std::size_t offset)
{
    for (const std::string& address : ledger.unexplained()) {
        findings.push_back({offset, address + ": left in plain text"});
    }
    // Call close() once for each ledger, or its addresses count twice. Both totals are kept
    // because PageRewriter reports left when it applies the edits and found when it drops them.
    left += ledger.size();
    found += ledger.found();
}

std::size_t PageWalk::entryFor(const std::string& latin1, std::string_view headerFields)
{
    const auto key = std::make_pair(latin1, std::string(headerFields));
    if (const auto found = m_entryIndex.find(key); found != m_entryIndex.end()) {
        return found->second;
    }
    // The views point into entryText, a deque because adding at its end leaves the older strings
    // in place; a growing vector would move them. They last as long as the walk does.
    const std::string_view address = entryText.emplace_back(latin1);
    const std::string_view fields = entryText.emplace_back(headerFields);
    entries.push_back({address, fields});
    m_entryIndex.emplace(key, entries.size() - 1);
    return entries.size() - 1;
}

std::string PageWalk::linkFor(std::size_t index) const
{
    StringSink link;
    // The data form writes the entry itself into the link; the script form writes only its index,
    // so the order of entries must not change afterwards.
    if (m_options.form.dataAttributes) {
        m_composer.writeDataLink(entries[index], m_options.form.fallbackHtml,
                                 m_options.form.linkTextHtml, link);
    } else {
        m_composer.writeLink(index, m_options.form.fallbackHtml, m_options.form.linkTextHtml, link);
    }
    return link.take();
}

// What a page's own link gains: the click handler, or the data attributes for the decoder.
std::string PageWalk::clickHandlerFor(std::size_t index) const
{
    StringSink handler;
    if (m_options.form.dataAttributes) {
        m_composer.writeDataAttributes(entries[index], handler);
    } else {
        m_composer.writeClickHandler(index, handler);
    }
    return handler.take();
}

} // namespace quillmoor::cli
