// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageWalk.h"

#include "AddressFinder.h"
#include "ElementKinds.h"
#include "HtmlDocument.h"
#include "MailtoUrl.h"
#include "MessageId.h"
#include "TextCharacters.h"

#include "AddressCheck.h"

#include "EmailCheck.h"
#include "HtmlEscape.h"
#include "StringSink.h"
#include "Utf8.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace quillmoor::pages {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && asciiLowercase(a) == asciiLowercase(b);
}

bool isFalseAddressesComment(const GumboNode* node)
{
    return node->type == GUMBO_NODE_COMMENT &&
           std::string_view(node->v.text.text).starts_with(FalseAddressesHeading);
}

} // namespace

// A page's places read the language its markup gives them: the nearest lang or xml:lang, else a
// Content-Language of its head, else the one the rewrite was given.
void PageWalk::walk(const GumboNode* root)
{
    WalkContext context;
    // Only a page whose <html> names no language needs its head read for one: most do name it,
    // and the head is not read again for them.
    bool htmlNamesOne = false;
    for (const GumboNode* node : childrenOf(root)) {
        htmlNamesOne = htmlNamesOne ||
                       (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_HTML &&
                        languageOf(node->v.element).has_value());
    }
    const std::optional<std::string_view> declared =
        htmlNamesOne ? std::nullopt : declaredLanguage(root);
    context.language = declared.value_or(std::string_view(m_options.defaultLanguage));
    visit(root, context);
    flushRun();
}

void PageWalk::visit(const GumboNode* node, const WalkContext& context)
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
    case GUMBO_NODE_WHITESPACE:
        m_runPieces.push_back({node, context});
        break;
    case GUMBO_NODE_CDATA:
        leaveAllIn(node->v.text.text, rawOf(node->v.text.original_text),
                   offsetOf(node->v.text.original_text.data), because(reason::InCdata),
                   Reading::Text);
        break;
    case GUMBO_NODE_COMMENT:
        if (isFalseAddressesComment(node)) {
            hasFalseAddresses = true;
            accountRaw(rawOf(node->v.text.original_text));
        } else {
            comment(commentText(rawOf(node->v.text.original_text)));
        }
        break;
    }
}

// A harvester reads a comment's references as it reads the text's: "list&#45;admin@example.org",
// as a list archive writes it in its comments, is "list-admin@example.org" to it.
void PageWalk::comment(std::string_view text)
{
    if (text.find_first_of("@%&") == std::string_view::npos) {
        return;
    }
    leaveAllIn(decodeHtmlText(text, m_encoding).text, text, offsetOf(text.data()),
               because(reason::InComment), Reading::Text);
}

void PageWalk::element(const GumboNode* node, const WalkContext& context)
{
    const GumboElement& element = node->v.element;
    // The parser copies a formatting element that markup closed too early ("<a><p>" reopens the
    // link in the paragraph): the copy's attributes are the first's bytes, read with it once.
    const bool copied = (node->parse_flags & (GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT |
                                              GUMBO_INSERTION_ADOPTION_AGENCY_CLONED)) != 0;
    // Code is an example: even its mailto: links stay as they are.
    const GumboAttribute* mailto = context.inCode || copied ? nullptr : mailtoHref(element);
    if (!copied) {
        attributes(element, mailto, context);
    }
    if (const auto why = rawTextReason(element.tag)) {
        // Its text is no part of the text around it, which runs on past it.
        noteRunElement(node);
        rawText(node, because(*why), context);
        return;
    }

    WalkContext children = context;
    if (element.tag == GUMBO_TAG_LINK && mailto != nullptr) {
        headLink(*mailto);
    }
    if (element.tag == GUMBO_TAG_A) {
        children.link = node;
        children.linkAddresses.clear();
        children.linkLeft = false;
        if (mailto != nullptr) {
            mailtoLink(element, *mailto, children);
        }
    }
    children.inCode = children.inCode || holdsCode(node);
    if (const auto language = languageOf(element)) {
        children.language = *language;
    }
    const bool inRun = continuesRun(element.tag);
    if (inRun) {
        noteRunElement(node);
    } else {
        flushRun();
    }
    for (const GumboNode* child : childrenOf(node)) {
        visit(child, children);
    }
    if (!inRun) {
        flushRun();
    }
}

void PageWalk::attributes(const GumboElement& element, const GumboAttribute* mailto,
                          const WalkContext& context)
{
    for (const GumboAttribute* attribute : attributesOf(element)) {
        if (std::string_view(attribute->name) == "data-quillmoor-local") {
            hasDataLinks = true;
        }
        if (attribute == mailto || !mayHoldAnAddressInText(attribute->value)) {
            continue;
        }
        Left where = because(reason::InAttribute, attribute->name);
        if (element.tag == GUMBO_TAG_META) {
            where.attribute = AttributePlace::Meta;
        } else if (context.inCode) {
            where.attribute = AttributePlace::Code;
        }
        // An attribute's value is mostly a URL, whose punctuation is no part of an address.
        leaveAllIn(attribute->value, rawOf(attribute->original_value),
                   offsetOf(attribute->original_value.data), where, Reading::Url);
    }
}

void PageWalk::rawText(const GumboNode* node, const Left& place, const WalkContext& context)
{
    if (node->v.element.tag == GUMBO_TAG_SCRIPT) {
        std::string script;
        for (const GumboNode* child : childrenOf(node)) {
            if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE) {
                script += child->v.text.text;
            }
        }
        const GumboElement& element = node->v.element;
        if (definesUnScramble(script) && element.original_tag.length > 0) {
            const std::size_t start = offsetOf(element.original_tag.data);
            const std::size_t end =
                element.original_end_tag.length > 0
                    ? offsetOf(element.original_end_tag.data) + element.original_end_tag.length
                    : m_page.size();
            unScrambleScripts.emplace_back(start, end);
        }
    }
    for (const GumboNode* child : childrenOf(node)) {
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
            child->type == GUMBO_NODE_CDATA) {
            leaveAllIn(child->v.text.text, rawOf(child->v.text.original_text),
                       offsetOf(child->v.text.original_text.data), place, Reading::Text);
        } else {
            visit(child, context);
        }
    }
}

// The recipients of a mailto: link and every address of its header fields ("cc=..."), each
// percent-decoded once, as a mail program reads them: what the link exposes.
void PageWalk::mailtoLink(const GumboElement& element, const GumboAttribute& href,
                          WalkContext& children)
{
    const std::size_t hrefOffset = offsetOf(href.original_value.data);
    accountRaw(rawOf(href.original_value));
    MailtoUrl url = readMailtoUrl(href.value);
    std::vector<std::string>& recipients = url.recipients;
    std::vector<std::string> exposed = recipients;
    exposed.insert(exposed.end(), url.fieldAddresses.begin(), url.fieldAddresses.end());
    AddressLedger ledger(std::move(exposed));

    const auto leaveLink = [&](const std::string& address, Left left) {
        leave(ledger, hrefOffset, address, left);
        close(ledger, hrefOffset);
        children.linkAddresses = {address};
        children.linkLeft = true;
    };
    if (recipients.size() > 1) {
        for (const std::string& recipient : recipients) {
            if (!keep(ledger, recipient)) {
                leave(ledger, hrefOffset, recipient,
                      because(reason::SeveralRecipients, {}, recipients.size()));
            }
        }
        close(ledger, hrefOffset);
        children.linkAddresses = std::move(recipients);
        children.linkLeft = true;
        return;
    }
    if (recipients.empty()) {
        close(ledger, hrefOffset);
        return;
    }
    const std::string& address = recipients.front();
    if (keep(ledger, address)) {
        close(ledger, hrefOffset);
        // Its text, where it shows the address, is the same place, kept once.
        children.linkAddresses = {address};
        children.linkKept = true;
        return;
    }
    if (gumbo_get_attribute(&element.attributes, "onclick") != nullptr) {
        leaveLink(address, because(reason::OwnOnclick));
        return;
    }
    Left left;
    const auto accepted = judged(address, left);
    if (!accepted) {
        leaveLink(address, left);
        return;
    }

    edits.push_back({hrefOffset, href.original_value.length, quotedFallback()});
    linkTo(hrefOffset + href.original_value.length, 0, *accepted, url.headerFields, std::nullopt);
    ++scrambled;
    scrambledAt(hrefOffset, address, reason::MailtoLink);
    // The whole address goes, header fields and all.
    for (std::string& address : url.fieldAddresses) {
        carried.emplace_back(hrefOffset, std::move(address));
    }
    ledger.scrambledAll();
    close(ledger, hrefOffset);
    children.linkAddresses = {address};
}

// A mailto: link in the head (<link rev="made" href="mailto:...">) opens nothing a visitor
// clicks: its href points to the fallback page instead, as a scrambled link's does, unless every
// address in it is at a domain the site keeps.
void PageWalk::headLink(const GumboAttribute& href)
{
    const std::size_t hrefOffset = offsetOf(href.original_value.data);
    accountRaw(rawOf(href.original_value));
    MailtoUrl url = readMailtoUrl(href.value);
    std::vector<std::string> exposed = std::move(url.recipients);
    exposed.insert(exposed.end(), url.fieldAddresses.begin(), url.fieldAddresses.end());
    const auto atKeptDomain = [&](const std::string& address) {
        return isAtDomain(address, m_options.keptDomains);
    };
    if (exposed.empty()) {
        return;
    }
    if (std::all_of(exposed.begin(), exposed.end(), atKeptDomain)) {
        this->kept += exposed.size();
        return;
    }
    edits.push_back({hrefOffset, href.original_value.length, quotedFallback()});
    for (const std::string& address : exposed) {
        scrambledAt(hrefOffset, address, reason::HeadLink);
    }
    replaced += exposed.size();
}

std::string PageWalk::quotedFallback() const
{
    std::string quoted = "\"";
    quoted += m_options.form.fallbackHtml;
    quoted += '"';
    return quoted;
}

void PageWalk::noteRunElement(const GumboNode* node)
{
    const GumboElement& element = node->v.element;
    if (element.original_tag.length == 0) {
        return;
    }
    const std::size_t start = offsetOf(element.original_tag.data);
    const bool hasEnd = element.original_end_tag.length > 0;
    const std::size_t end = hasEnd ? offsetOf(element.original_end_tag.data) : std::string::npos;
    const bool named = gumbo_get_attribute(&element.attributes, "id") != nullptr ||
                       gumbo_get_attribute(&element.attributes, "name") != nullptr;
    m_runElements.push_back({start, start + element.original_tag.length, end,
                             hasEnd ? end + element.original_end_tag.length : std::string::npos,
                             isPresentational(element.tag) && !named,
                             element.tag == GUMBO_TAG_WBR || element.tag == GUMBO_TAG_IMG});
}

void PageWalk::RunText::add(DecodedText decoded, std::size_t base)
{
    m_starts.push_back(text.size());
    m_bases.push_back(base);
    text += decoded.text;
    // Only the places are kept: the text is the run's.
    decoded.text.resize(0);
    decoded.text.shrink_to_fit();
    m_places.push_back(std::move(decoded));
}

std::size_t PageWalk::RunText::pieceAt(std::size_t index) const
{
    return static_cast<std::size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), index) -
                                    m_starts.begin()) -
           1;
}

std::size_t PageWalk::RunText::pageOffset(std::size_t index) const
{
    const std::size_t piece = pieceAt(index);
    return m_bases[piece] + m_places[piece].sourceBegin(index - m_starts[piece]);
}

std::size_t PageWalk::RunText::pageEnd(std::size_t end) const
{
    const std::size_t piece = pieceAt(end - 1);
    if (end < text.size() && pieceAt(end) == piece) {
        return pageOffset(end);
    }
    return m_bases[piece] + m_places[piece].sourceLength();
}

PageWalk::RunText PageWalk::decodeRun() const
{
    RunText run;
    for (const RunPiece& piece : m_runPieces) {
        const std::string_view raw = rawOf(piece.node->v.text.original_text);
        run.add(decodeHtmlText(raw, m_encoding), offsetOf(raw.data()));
    }
    return run;
}

void PageWalk::flushRun()
{
    const auto holdsAnAtSign = [](const RunPiece& piece) {
        return mayHoldAnAddressInText(piece.node->v.text.text);
    };
    if (std::any_of(m_runPieces.begin(), m_runPieces.end(), holdsAnAtSign)) {
        std::string browserText;
        for (const RunPiece& piece : m_runPieces) {
            browserText += piece.node->v.text.text;
        }
        AddressLedger ledger(browserText, Reading::Text);
        if (!ledger.empty()) {
            const RunText run = decodeRun();
            for (const AddressSpan& span : findAddresses(run.text)) {
                runAddress(run, span, ledger);
            }
            close(ledger, offsetOf(m_runPieces.front().node->v.text.original_text.data));
        }
    }
    m_runPieces.clear();
    m_runElements.clear();
    m_runByStart.clear();
    m_runByEnd.clear();
    m_runOrdered = false;
    m_runReplacedTo = 0;
}

void PageWalk::runAddress(const RunText& run, const AddressSpan& span, AddressLedger& ledger)
{
    const std::string address = addressAt(run.text, span);
    const std::size_t firstPiece = run.pieceAt(span.offset);
    const std::size_t lastPiece = run.pieceAt(span.offset + span.length - 1);
    const std::size_t begin = run.pageOffset(span.offset);
    const std::size_t end = run.pageEnd(span.offset + span.length);
    const WalkContext& context = m_runPieces[firstPiece].context;
    accountSigns(run.text, span, [&](std::size_t i) { return run.pageOffset(i); });

    const auto opensIt = [&](const std::string& linked) {
        return equalIgnoringCase(address, linked);
    };
    const bool showsItsLink =
        std::any_of(context.linkAddresses.begin(), context.linkAddresses.end(), opensIt);
    if (showsItsLink && context.linkKept) {
        ledger.kept(address);
        return;
    }
    if (keep(ledger, address)) {
        return;
    }
    if (span.offset < m_runReplacedTo) {
        // It stood in a link's own URL shown as its text, which the link text replaced.
        ledger.scrambled(address);
        return;
    }
    const bool mailbox = span.place == AddressPlace::Mailbox || span.place == AddressPlace::RunsOn;
    if (mailbox && isLabelledMessageId(run.text, span.offset)) {
        leaveAsWritten(ledger, begin, address, reason::MessageId);
        return;
    }
    if (span.place == AddressPlace::RunsOn) {
        leave(ledger, begin, address,
              because(reason::RunsOn, characterTextAt(run.text, span.offset + span.length)));
        return;
    }
    if (span.place != AddressPlace::Mailbox) {
        leaveAsWritten(ledger, begin, address, reasonOf(span.place));
        return;
    }
    if (context.inCode) {
        leave(ledger, begin, address, because(reason::InCode));
        return;
    }
    if (firstPiece != lastPiece && !canJoin(firstPiece, lastPiece, begin, end)) {
        leave(ledger, begin, address, because(reason::SplitByMarkup));
        return;
    }
    if (showsItsLink) {
        // The text of a mailto: link that shows its address is the place its link stands in,
        // counted and named once, with the link; it reads as an address in a sentence does. A
        // text that is the link's own URL goes whole, query and all, and an address within that
        // query goes with it.
        if (!context.linkLeft) {
            std::size_t from = span.offset;
            std::size_t to = span.offset + span.length;
            widenToMailtoUrl(run, from, to);
            const LinkText text = linkTextAt(run.text, from, to, context.language);
            edits.push_back({run.pageOffset(from), run.pageEnd(to) - run.pageOffset(from),
                             text.markedLanguage.empty()
                                 ? text.html
                                 : "<span lang=\"" + std::string(text.markedLanguage) + "\">" +
                                       text.html + "</span>"});
            m_runReplacedTo = to;
        }
        ledger.scrambled(address);
        return;
    }
    if (context.link != nullptr) {
        leave(ledger, begin, address, because(reason::InsideLink));
        return;
    }
    Left left;
    const auto accepted = judged(address, left);
    if (!accepted) {
        leave(ledger, begin, address, left);
        return;
    }
    linkTo(begin, end - begin, *accepted, {},
           linkTextAt(run.text, span.offset, span.offset + span.length, context.language));
    ledger.scrambled(address);
    scrambledAt(begin, address, reason::InText);
    ++scrambled;
}

// "mailto:" before the address and the query after it, where they stand in the same text.
void PageWalk::widenToMailtoUrl(const RunText& run, std::size_t& from, std::size_t& to)
{
    constexpr std::size_t SchemeLength = MailtoScheme.size();
    const std::size_t piece = run.pieceAt(from);
    if (from < SchemeLength || run.pieceAt(from - SchemeLength) != piece ||
        asciiLowercase(std::string_view(run.text).substr(from - SchemeLength, SchemeLength)) !=
            MailtoScheme) {
        return;
    }
    from -= SchemeLength;
    if (to < run.text.size() && run.text[to] == '?') {
        while (to < run.text.size() && run.pieceAt(to) == piece && run.text[to] > 0x20 &&
               run.text[to] < 0x7F && run.text[to] != '<' && run.text[to] != '>' &&
               run.text[to] != '"') {
            ++to;
        }
    }
}

// What a link that takes the place of text between from and to reads. An address in angle
// brackets follows a name ("Jane Doe <jane@example.org>", as mail headers and bylines write
// it): "Jane Doe <email>" reads as such a line does, where "<this email address>" would not.
LinkText PageWalk::linkTextAt(std::string_view text, std::size_t from, std::size_t to,
                              std::string_view language) const
{
    const bool bracketed = from > 0 && text[from - 1] == '<' && to < text.size() && text[to] == '>';
    return m_options.linkTexts.forPlace(language, bracketed, m_writtenEncoding);
}

// A link can take the place of an address split by markup where all its pieces stand in the same
// place (the same link, or none) and every element within it is presentational, whole, and
// nobody's target: nothing else then goes with it. Only the elements whose tags lie within the
// address are looked at, found in the run's elements ordered by their start tags and by their end
// tags, so that a run of many split addresses is not read again for each.
bool PageWalk::canJoin(std::size_t firstPiece, std::size_t lastPiece, std::size_t begin,
                       std::size_t end)
{
    for (std::size_t k = firstPiece + 1; k <= lastPiece; ++k) {
        if (!m_runPieces[k].context.sameAs(m_runPieces[firstPiece].context)) {
            return false;
        }
    }
    orderRunElements();
    const auto joinable = [&](std::size_t index) {
        const RunElement& element = m_runElements[index];
        const bool startInside = element.start >= begin && element.startEnd <= end;
        const bool endInside =
            element.end != std::string::npos && element.end >= begin && element.endEnd <= end;
        return element.removable && startInside && (element.isVoid || endInside);
    };
    const auto within = [&](const std::vector<std::size_t>& order, std::size_t RunElement::*tag) {
        auto at = std::lower_bound(order.begin(), order.end(), begin,
                                   [&](std::size_t index, std::size_t offset) {
                                       return m_runElements[index].*tag < offset;
                                   });
        for (; at != order.end() && m_runElements[*at].*tag < end; ++at) {
            if (!joinable(*at)) {
                return false;
            }
        }
        return true;
    };
    return within(m_runByStart, &RunElement::start) && within(m_runByEnd, &RunElement::end);
}

void PageWalk::orderRunElements()
{
    if (m_runOrdered) {
        return;
    }
    for (std::size_t index = 0; index < m_runElements.size(); ++index) {
        m_runByStart.push_back(index);
        if (m_runElements[index].end != std::string::npos) {
            m_runByEnd.push_back(index);
        }
    }
    // Mostly in order already; the parser may move an element away from where it stands.
    const auto by = [&](std::size_t RunElement::*tag) {
        return [this, tag](std::size_t a, std::size_t b) {
            return m_runElements[a].*tag < m_runElements[b].*tag;
        };
    };
    std::sort(m_runByStart.begin(), m_runByStart.end(), by(&RunElement::start));
    std::sort(m_runByEnd.begin(), m_runByEnd.end(), by(&RunElement::end));
    m_runOrdered = true;
}

void PageWalk::leaveAllIn(std::string_view browserText, std::string_view raw, std::size_t offset,
                          const Left& where, Reading reading)
{
    if (!mayHoldAnAddressInText(browserText)) {
        return;
    }
    AddressLedger ledger(browserText, reading);
    if (ledger.empty()) {
        return;
    }
    const DecodedText decoded = decodeHtmlText(raw, m_encoding);
    for (const AddressSpan& span : findAddresses(decoded.text, reading)) {
        const std::string address = addressAt(decoded.text, span);
        const std::size_t begin = offset + decoded.sourceBegin(span.offset);
        accountSigns(decoded.text, span,
                     [&](std::size_t i) { return offset + decoded.sourceBegin(i); });
        if (keep(ledger, address)) {
            continue;
        }
        const bool mailbox =
            span.place == AddressPlace::Mailbox || span.place == AddressPlace::RunsOn;
        if (mailbox && reading == Reading::Text && isLabelledMessageId(decoded.text, span.offset)) {
            leaveAsWritten(ledger, begin, address, reason::MessageId);
        } else if (mailbox) {
            leave(ledger, begin, address, where);
        } else {
            leaveAsWritten(ledger, begin, address, reasonOf(span.place));
        }
    }
    close(ledger, offset);
}

void PageWalk::leave(AddressLedger& ledger, std::size_t offset, const std::string& address,
                     const Left& left)
{
    name(offset, address, left, false);
    ledger.explained(address);
}

void PageWalk::leaveAsWritten(AddressLedger& ledger, std::size_t offset, const std::string& address,
                              std::string_view reason)
{
    name(offset, address, because(reason), false);
    findings.back().verbatim = true;
    ledger.keptAsWritten(address);
    ++verbatim;
}

void PageWalk::accountRaw(std::string_view raw)
{
    accountSigns(raw, {0, raw.size()}, [&](std::size_t i) { return offsetOf(raw.data()) + i; });
}

void PageWalk::scrambledAt(std::size_t offset, const std::string& address, std::string_view reason)
{
    name(offset, address, because(reason), true);
}

PageWalk::Left PageWalk::because(std::string_view reason, std::string detail, std::size_t count)
{
    Left why;
    why.reason = reason;
    why.detail = std::move(detail);
    why.count = count;
    return why;
}

void PageWalk::name(std::size_t offset, const std::string& address, const Left& why, bool scrambled)
{
    PageFinding& finding = findings.emplace_back(why);
    finding.offset = offset;
    finding.address = address;
    finding.scrambled = scrambled;
}

// Addresses at the domains the site keeps (and their subdomains) stay as they are, unreported.
bool PageWalk::keep(AddressLedger& ledger, const std::string& address)
{
    if (!isAtDomain(address, m_options.keptDomains)) {
        return false;
    }
    ledger.kept(address);
    ++this->kept;
    return true;
}

// The address as the script will hold it; nothing, with why, where it must stay as it is. An
// address with a character that shows nothing is not what its reader sees: scrambled, its link
// would open another mailbox than the one the page shows.
std::optional<std::string> PageWalk::judged(const std::string& address, Left& left) const
{
    if (const auto invisible = invisibleCharacterIn(address)) {
        left = because(reason::InvisibleCharacter, codePointName(*invisible));
        return std::nullopt;
    }
    std::string refusal;
    auto accepted = scriptAddress(address, m_options.rules, refusal);
    if (!accepted) {
        left = because(reason::Refused, std::move(refusal));
    }
    return accepted;
}

void PageWalk::close(const AddressLedger& ledger, std::size_t offset)
{
    for (const std::string& address : ledger.unexplained()) {
        name(offset, address, because(reason::Unexplained), false);
    }
    left += ledger.size();
}

// The bytes from offset on that a link to the address replaces (a whole link where the address
// stood, or the handler a mailto: link gains), written once the links are numbered.
void PageWalk::linkTo(std::size_t offset, std::size_t length, const std::string& latin1,
                      std::string_view headerFields, std::optional<LinkText> text)
{
    auto key = std::make_pair(latin1, std::string(headerFields));
    auto [at, added] = m_candidateIndex.try_emplace(key, m_candidates.size());
    if (added) {
        m_candidates.push_back(std::move(key));
    }
    m_links.push_back({offset, at->second, edits.size(), std::move(text)});
    edits.push_back({offset, length, {}});
}

void PageWalk::numberLinks(std::span<const ScriptHalves> existing)
{
    std::map<std::pair<std::string_view, std::string_view>, std::size_t> existingIndex;
    for (const ScriptHalves& halves : existing) {
        entries.push_back({{}, {}, &halves});
        existingIndex.try_emplace({halves.local, halves.domain}, entries.size() - 1);
    }
    std::stable_sort(
        m_links.begin(), m_links.end(),
        [](const PendingLink& a, const PendingLink& b) { return a.offset < b.offset; });
    constexpr std::size_t Unnumbered = std::string::npos;
    std::vector<std::size_t> number(m_candidates.size(), Unnumbered);
    for (const PendingLink& link : m_links) {
        std::size_t& index = number[link.candidate];
        if (index == Unnumbered) {
            const auto& [latin1, headerFields] = m_candidates[link.candidate];
            const ScriptEntry entry{entryText.emplace_back(latin1),
                                    entryText.emplace_back(headerFields)};
            const ScriptHalves halves = m_composer.escapedHalves(entry);
            const auto same = existingIndex.find({halves.local, halves.domain});
            if (same != existingIndex.end()) {
                index = same->second;
            } else {
                entries.push_back(entry);
                index = entries.size() - 1;
            }
        }
        edits[link.edit].replacement =
            link.text ? linkFor(index, *link.text) : clickHandlerFor(index);
    }
}

std::string PageWalk::linkFor(std::size_t index, const LinkText& text) const
{
    StringSink link;
    if (m_options.form.plainLinks) {
        m_composer.writePlainLink(m_options.form.fallbackHtml, text.html, link,
                                  text.markedLanguage);
    } else if (m_options.form.dataAttributes) {
        m_composer.writeDataLink(entries[index], m_options.form.fallbackHtml, text.html, link,
                                 text.markedLanguage);
    } else {
        m_composer.writeLink(index, m_options.form.fallbackHtml, text.html, link,
                             text.markedLanguage);
    }
    return link.take();
}

// What a page's own link gains: the click handler, or the data attributes for the decoder.
std::string PageWalk::clickHandlerFor(std::size_t index) const
{
    StringSink handler;
    if (m_options.form.plainLinks) {
        // The link's own href leads to the fallback already; it gains nothing.
    } else if (m_options.form.dataAttributes) {
        m_composer.writeDataAttributes(entries[index], handler);
    } else {
        m_composer.writeClickHandler(index, handler);
    }
    return handler.take();
}

} // namespace quillmoor::pages
