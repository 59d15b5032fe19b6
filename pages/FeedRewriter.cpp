// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "FeedRewriter.h"

#include "AddressCheck.h"
#include "AddressFinder.h"
#include "HtmlText.h"
#include "PageScan.h"

#include "HtmlEscape.h"
#include "SnippetComposer.h"
#include "Utf8.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quillmoor::pages {
namespace {

// Reads a feed in one pass over its tags, then rewrites the text it collected. The pass keeps a
// stack of open elements, checks that tags pair up, and records stretches of text as segments
// together with the links and languages found on the way. Rewriting waits for the end of the pass,
// since an item's link or the feed's language may stand after the text that needs it. Each segment
// is decoded to UTF-8, searched there, and its edits are mapped back to byte positions in the feed
// and escaped for the place they go into.
constexpr std::size_t NoItem = std::string::npos;
constexpr std::string_view XmlSpace = " \t\r\n";

// Drops a namespace prefix without looking up what it is bound to: "content:encoded" gives
// "encoded", and a name without a colon comes back whole.
std::string_view localName(std::string_view qualified)
{
    const std::size_t colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

// Both views point into the feed, and the value is kept undecoded, so whoever uses it must resolve
// its references first.
struct Attribute
{
    std::string_view name;
    std::string_view rawValue;
};

struct StartTag
{
    std::string_view name;
    std::vector<Attribute> attributes;
    // Written <name/>: it holds nothing.
    bool empty = false;
    // Where the tag ends in the feed.
    std::size_t end = 0;

    // Compares the whole qualified name, case included, and takes the first match. An attribute
    // written with an empty value gives an empty view, which is not the same as nothing.
    std::optional<std::string_view> attribute(std::string_view wanted) const
    {
        for (const Attribute& attribute : attributes) {
            if (attribute.name == wanted) {
                return attribute.rawValue;
            }
        }
        return std::nullopt;
    }
};

// The start tag at "<", by XML's grammar for it: a name, then attributes whose values are
// quoted. Nothing where it is not one.
std::optional<StartTag> readStartTag(std::string_view xml, std::size_t at)
{
    StartTag tag;
    std::size_t position = at + 1;
    // Searches from the current value of position, which it captures by reference. It gives the
    // end of the input instead of npos, so that the subtraction for the name's length stays valid.
    const auto nameEnd = [&](std::string_view stops) {
        const std::size_t end = xml.find_first_of(stops, position);
        return end == std::string_view::npos ? xml.size() : end;
    };
    std::size_t end = nameEnd(" \t\r\n/>");
    tag.name = xml.substr(position, end - position);
    // A "<" followed by a space, "/" or ">" has no name and opens no tag.
    if (tag.name.empty()) {
        return std::nullopt;
    }
    position = end;
    while (true) {
        position = xml.find_first_not_of(XmlSpace, position);
        if (position == std::string_view::npos) {
            return std::nullopt;
        }
        if (xml[position] == '>') {
            tag.end = position + 1;
            return tag;
        }
        if (xml.substr(position).starts_with("/>")) {
            tag.empty = true;
            tag.end = position + 2;
            return tag;
        }
        end = nameEnd(" \t\r\n=/>");
        const std::string_view name = xml.substr(position, end - position);
        position = xml.find_first_not_of(XmlSpace, end);
        // A "/" that no ">" follows also ends here, because it leaves the name empty. An attribute
        // without "=" is refused, as XML has none.
        if (name.empty() || position == std::string_view::npos || xml[position] != '=') {
            return std::nullopt;
        }
        position = xml.find_first_not_of(XmlSpace, position + 1);
        if (position == std::string_view::npos || (xml[position] != '"' && xml[position] != '\'')) {
            return std::nullopt;
        }
        // The value runs to the same quote that opened it, so it may hold ">" and the other quote:
        // title='a > "b"' is one attribute.
        const std::size_t close = xml.find(xml[position], position + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        tag.attributes.push_back({name, xml.substr(position + 1, close - position - 1)});
        position = close + 1;
    }
}

// Where what opens at "<!" ends: a doctype, whose internal subset may hold ">" in brackets.
std::size_t declarationEnd(std::string_view xml, std::size_t at)
{
    // Counts open brackets, so that in <!DOCTYPE rss [<!ENTITY a "b">]> the first ">" is passed
    // over at depth 1 and the last one ends the declaration.
    std::size_t depth = 0;
    for (std::size_t position = at + 2; position < xml.size(); ++position) {
        if (xml[position] == '[') {
            ++depth;
        } else if (xml[position] == ']' && depth > 0) {
            // A stray "]" at depth 0 is ignored, since the unsigned count would wrap around below
            // zero.
            --depth;
        } else if (xml[position] == '>' && depth == 0) {
            return position + 1;
        }
    }
    return std::string_view::npos;
}

// A link that a feed reader may open: a web page, or one of the site's own, by a relative URL.
bool isPageUrl(std::string_view url)
{
    const std::size_t colon = url.find(':');
    // A colon marks a scheme only where no "/", "?" or "#" comes before it: "news/1:2" is
    // relative, while "mailto:jane" goes on to the scheme test and fails it. An empty URL is
    // refused.
    if (colon == std::string_view::npos || url.find_first_of("/?#") < colon) {
        return !url.empty();
    }
    const std::string scheme = asciiLowercase(url.substr(0, colon));
    return scheme == "http" || scheme == "https";
}

// Where edits write into the feed.
enum class Into {
    // Character data: "<" and "&" escaped.
    Text,
    // A CDATA section, which no "]]>" may end early.
    Cdata,
    // XHTML content, whose markup stands in the feed as it is.
    Markup,
};

// UTF-8 written into the feed: escaped for its place, and beyond ASCII as references where the
// feed is not UTF-8. In a CDATA section of HTML the HTML reads such a reference; in one of plain
// text, the section is closed around it.
std::string escapedInto(std::string_view utf8, Into into, bool html, PageEncoding encoding)
{
    std::string escaped;
    for (std::size_t position = 0; position < utf8.size();) {
        const char byte = utf8[position];
        if (static_cast<unsigned char>(byte) >= 0x80 && encoding != PageEncoding::Utf8) {
            char32_t character = 0;
            const std::size_t length =
                std::max<std::size_t>(decodeUtf8(utf8.substr(position), character), 1);
            const std::string reference = "&#" + std::to_string(character) + ";";
            // XML reads no references inside a CDATA section. An en dash in plain text therefore
            // becomes "]]>&#8211;<![CDATA[", while in HTML it stays "&#8211;" within the section.
            escaped += into == Into::Cdata && !html ? "]]>" + reference + "<![CDATA[" : reference;
            position += length;
            continue;
        }
        // Applies to replaced markup too: a link written into escaped HTML must arrive as "&lt;a
        // href=...&gt;", which the feed's XML parser turns back into a tag.
        if (into == Into::Text && (byte == '&' || byte == '<' || byte == '>')) {
            escaped += byte == '&' ? "&amp;" : byte == '<' ? "&lt;" : "&gt;";
        } else if (into == Into::Cdata && utf8.substr(position).starts_with("]]>")) {
            // Splits the sequence over two sections: the first ends after "]]" and the next begins
            // with ">", so a reader joins them to the same three characters.
            escaped += "]]]]><![CDATA[>";
            position += 3;
            continue;
        } else {
            escaped += byte;
        }
        ++position;
    }
    return escaped;
}

// A stretch of the feed as UTF-8 text, and where each byte of that text stands in the feed.
class SegmentText
{
public:
    // Picks one of three readings: references resolved, UTF-8 taken as it is, or bytes transcoded
    // from windows-1252. Only the first and the last need a map back to the feed; begin is added
    // to each position the map gives.
    SegmentText(std::string_view raw, std::size_t begin, bool references, PageEncoding encoding)
        : m_begin(begin), m_length(raw.size())
    {
        if (references) {
            m_decoded = decodeHtmlText(raw, encoding);
            text = m_decoded.text;
        } else if (encoding == PageEncoding::Utf8) {
            text = raw;
        } else {
            m_transcoded = utf8FromWindows1252(raw);
            text = m_transcoded.text;
        }
        m_references = references;
    }

    // Indexes given to inFeed count bytes of this text, so it must not change while they are in
    // use.
    std::string text;

    // Maps an index, up to and including the text's size, to a byte of the feed. With references
    // resolved, "a&#64;b" reads "a@b", and index 2 lies 6 bytes after the segment's begin.
    std::size_t inFeed(std::size_t index) const
    {
        if (m_references) {
            return m_begin + m_decoded.sourceBegin(index);
        }
        // The transcoded map has an entry for the end as well, so it is empty only where no
        // transcoding took place and indexes equal byte distances.
        if (!m_transcoded.originalOffset.empty()) {
            return m_begin + m_transcoded.originalOffset[index];
        }
        return m_begin + std::min(index, m_length);
    }

private:
    std::size_t m_begin;
    std::size_t m_length;
    bool m_references = false;
    DecodedText m_decoded;
    TranscodedText m_transcoded;
};

// Whether the text of an element may hold an address: escaped markup hides a reference that spells
// an "@" behind "&amp;".
bool mayHoldAddress(std::string_view raw)
{
    // Tries the raw bytes first and decodes only where an "&" is present. In escaped HTML
    // "&amp;#64;" becomes "&#64;" after one decoding.
    return mayHoldAnAddress(raw) ||
           (raw.find('&') != std::string_view::npos &&
            mayHoldAnAddress(decodeHtmlText(raw, PageEncoding::Utf8).text));
}

} // namespace

// Keeps a reference to the options, which must therefore outlive the rewriter.
FeedRewriter::FeedRewriter(const PageRewriter::Options& options, PageEncoding encoding)
    : m_options(options), m_encoding(encoding)
{
}

// Returns nothing at the first tag that breaks the nesting, before any segment is rewritten, so a
// caller gets edits for the whole feed or none. A feed that reads well but holds no address gives
// empty edits.
std::optional<FileEdits> FeedRewriter::edits(std::string_view feed) const
{
    struct Open
    {
        std::string_view name;
        Content content;
        // An index into itemLinks, inherited from the parent, or NoItem outside an item.
        std::size_t item;
        // The first byte after the start tag, where a segment of XHTML content begins.
        std::size_t contentBegin;
        // RSS's <link>, whose text is the page's URL.
        bool linkText;
        std::string_view language;
    };
    std::vector<Open> open;
    std::vector<std::string> itemLinks;
    std::string feedLink;
    // RSS's <language> of the channel.
    std::string feedLanguage;
    // Filled in feed order and without overlaps, which keeps the edits made from them in that
    // order too.
    std::vector<Segment> segments;
    // How many elements are open at and below an element of XHTML content, which is read whole.
    std::size_t inXhtml = 0;
    bool rootClosed = false;

    const auto currentItem = [&] {
        return open.empty() ? NoItem : open.back().item;
    };
    // The first usable URL of an item or of the feed wins. One that isPageUrl refuses leaves the
    // place open for a later link.
    const auto setLink = [&](std::size_t item, std::string_view raw) {
        const std::string url(trimmedHtmlSpace(decodeHtmlText(raw, m_encoding).text));
        std::string& link = item == NoItem ? feedLink : itemLinks[item];
        if (link.empty() && isPageUrl(url)) {
            link = url;
        }
    };
    // Takes one run of character data or one CDATA section. Each becomes a segment of its own
    // because the two need different decoding and escaping. Text outside the root is passed over,
    // and so is text within XHTML, which becomes a single segment when its element closes.
    const auto textAt = [&](std::size_t begin, std::size_t end, bool cdata) {
        if (open.empty() || inXhtml > 0) {
            return;
        }
        if (open.back().linkText) {
            setLink(open.back().item, feed.substr(begin, end - begin));
        }
        // Blank text leaves the language empty, so a later element of that name can still fill it.
        if (localName(open.back().name) == "language" && feedLanguage.empty()) {
            feedLanguage =
                trimmedHtmlSpace(decodeHtmlText(feed.substr(begin, end - begin), m_encoding).text);
        }
        if (open.back().content != Content::Kept) {
            segments.push_back(
                {begin, end, open.back().content, cdata, currentItem(), open.back().language});
        }
    };

    std::size_t at = 0;
    while (at < feed.size()) {
        const std::size_t lt = std::min(feed.find('<', at), feed.size());
        if (lt > at) {
            textAt(at, lt, false);
        }
        if (lt == feed.size()) {
            break;
        }
        const std::string_view rest = feed.substr(lt);
        // Stays npos where the construct at "<" is not closed, which the check after the branches
        // turns into a refusal.
        std::size_t end = std::string_view::npos;
        // Comments and CDATA sections must be tested before "<!", since they begin with it too.
        // The search for the end starts behind the opening delimiter, so its own dashes cannot
        // close it.
        if (rest.starts_with("<!--")) {
            end = feed.find("-->", lt + 4);
            // Wraps around where end is npos; the check below returns before the value is used.
            at = end + 3;
        } else if (rest.starts_with("<![CDATA[")) {
            end = feed.find("]]>", lt + 9);
            if (end != std::string_view::npos) {
                textAt(lt + 9, end, true);
            }
            at = end + 3;
        } else if (rest.starts_with("<?")) {
            end = feed.find("?>", lt + 2);
            at = end + 2;
        } else if (rest.starts_with("<!")) {
            end = declarationEnd(feed, lt);
            at = end;
        } else if (rest.starts_with("</")) {
            end = feed.find('>', lt);
            // An end tag must name the innermost open element, prefix included. Space before its
            // ">" is allowed, as in "</item >".
            if (end == std::string_view::npos || open.empty() ||
                trimmedHtmlSpace(feed.substr(lt + 2, end - lt - 2)) != open.back().name) {
                return std::nullopt;
            }
            // Reaches 0 when the content element itself closes, which is then the top of the
            // stack. Its whole inside becomes one segment, so this must come before the pop.
            if (inXhtml > 0 && --inXhtml == 0) {
                segments.push_back({open.back().contentBegin, lt, Content::Xhtml, false,
                                    open.back().item, open.back().language});
            }
            open.pop_back();
            rootClosed = open.empty();
            at = end + 1;
        } else {
            const std::optional<StartTag> tag = readStartTag(feed, lt);
            // XML allows one root, so a start tag after its end refuses the feed.
            if (!tag || rootClosed) {
                return std::nullopt;
            }
            end = tag->end;
            at = tag->end;
            Open element{tag->name,     Content::Kept,
                         currentItem(), tag->end,
                         false,         open.empty() ? std::string_view() : open.back().language};
            // Replaces the inherited language for this element and what it holds. An empty value
            // clears it, and the feed's own language is used.
            if (const auto language = tag->attribute("xml:lang")) {
                element.language = *language;
            }
            // Tags inside XHTML are only balanced: an element named "link" or "item" there belongs
            // to the content and must not change the feed's structure. Empty ones add nothing to
            // the count or the stack.
            if (inXhtml > 0) {
                inXhtml += tag->empty ? 0 : 1;
                if (!tag->empty) {
                    open.push_back(element);
                }
                continue;
            }
            const std::string_view local = localName(tag->name);
            if (local == "item" || local == "entry") {
                // The index of the entry added next, so what the item holds inherits the right
                // one.
                element.item = itemLinks.size();
                itemLinks.emplace_back();
            }
            element.content = contentOf(local, tag->attribute("type"));
            if (local == "link") {
                const auto href = tag->attribute("href");
                const auto rel = tag->attribute("rel");
                // In Atom, a link with another rel, such as "self" or "enclosure", does not lead
                // to the item's page. Without a rel it counts as "alternate".
                if (href && (!rel || trimmedHtmlSpace(*rel) == "alternate")) {
                    setLink(element.item, *href);
                }
                // Without an href the URL is expected in the element's text, which textAt hands to
                // setLink.
                element.linkText = !href;
            }
            // No end tag will follow, so the element is not put on the stack. Where the stack is
            // empty it was the root itself, which is thereby closed.
            if (tag->empty) {
                rootClosed = open.empty();
                continue;
            }
            inXhtml = element.content == Content::Xhtml ? 1 : 0;
            open.push_back(element);
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
    }
    // Refuses a feed cut off inside an element, and one without a root, such as empty input.
    if (!rootClosed || !open.empty()) {
        return std::nullopt;
    }

    FileEdits edits;
    for (const Segment& segment : segments) {
        if (!mayHoldAddress(feed.substr(segment.begin, segment.end - segment.begin))) {
            continue;
        }
        // The language was taken from the attribute undecoded, so its references and outer space
        // are dealt with here.
        const std::string language =
            segment.language.empty()
                ? feedLanguage
                : std::string(trimmedHtmlSpace(decodeHtmlText(segment.language, m_encoding).text));
        if (segment.content == Content::Plain) {
            rewritePlain(feed, segment, language, edits);
            continue;
        }
        // An item without a usable link of its own falls back to the feed's.
        const std::string& link = segment.item != NoItem && !itemLinks[segment.item].empty()
                                      ? itemLinks[segment.item]
                                      : feedLink;
        rewriteHtml(feed, segment,
                    link.empty() ? std::string(m_options.form.fallbackHtml) : escapeHtml(link),
                    language, edits);
    }
    return edits;
}

// Names decide before types do: a link stays Kept even with type="text/html", and a description is
// Html with any type or none. Other elements follow their type, so a title with type="html" is
// Html, and an author without a type is Plain.
FeedRewriter::Content FeedRewriter::contentOf(std::string_view localName,
                                              std::optional<std::string_view> type)
{
    // Identifiers, URLs and dates: an address in a tag: URI is part of a name that must not change.
    static constexpr std::string_view Kept[] = {"id",   "guid", "uri",      "url", "link",
                                                "icon", "logo", "comments", "docs"};
    if (std::find(std::begin(Kept), std::end(Kept), localName) != std::end(Kept)) {
        return Content::Kept;
    }
    if (localName == "description" || localName == "encoded") {
        return Content::Html;
    }
    const std::string kind = asciiLowercase(trimmedHtmlSpace(type.value_or("")));
    if (kind == "html" || kind == "text/html") {
        return Content::Html;
    }
    if (kind == "xhtml" || kind == "application/xhtml+xml") {
        return Content::Xhtml;
    }
    return Content::Plain;
}

// An item's HTML is read as a page is, with each link a plain one to urlHtml: a feed reader
// runs no script, and a reader who clicks reaches the page, where the address is one click away.
void FeedRewriter::rewriteHtml(std::string_view feed, const Segment& segment,
                               std::string_view urlHtml, const std::string& language,
                               FileEdits& edits) const
{
    const std::string_view raw = feed.substr(segment.begin, segment.end - segment.begin);
    // Resolves references only for HTML escaped as character data. In a CDATA section and in XHTML
    // a reference belongs to the markup, and the page rewrite has to see it as written.
    const SegmentText text(raw, segment.begin, !segment.cdata && segment.content == Content::Html,
                           m_encoding);
    // A copy, since the link and the language differ from segment to segment and the shared
    // options must stay as they are.
    PageRewriter::Options options = m_options;
    options.form.plainLinks = true;
    options.form.dataAttributes = false;
    options.form.fallbackHtml = urlHtml;
    options.falseAddresses = false;
    options.nameScrambled = true;
    options.defaultLanguage = language;
    SnippetComposer composer(Markup::Html5);
    const PageRewrite rewrite = PageRewriter(options, composer).rewrite(text.text);
    if (!rewrite.changed) {
        return;
    }
    // Follows how the segment was decoded, so that what is written is undone by the same reading.
    const Into into = segment.content == Content::Xhtml ? Into::Markup
                      : segment.cdata                   ? Into::Cdata
                                                        : Into::Text;
    for (const PageEdit& edit : editsBetween(rewrite.text, text.text.size(), rewrite.copied)) {
        // Both ends are mapped, because lengths differ between text and feed: "<" is one byte of
        // the text but four bytes as "&lt;".
        const std::size_t begin = text.inFeed(edit.offset);
        edits.edits.push_back({begin, text.inFeed(edit.offset + edit.length) - begin,
                               escapedInto(edit.replacement, into, true, m_encoding)});
    }
    // Copies each finding, since its position, reason and detail are replaced. Those not marked as
    // scrambled are left out, as replaced lists only addresses taken out.
    for (PageFinding finding : rewrite.findings) {
        if (finding.scrambled) {
            finding.offset = text.inFeed(finding.offset);
            finding.reason = reason::FeedItem;
            finding.detail.clear();
            edits.replaced.push_back(std::move(finding));
        }
    }
}

// An address in plain text (an author, an editor) gives way to the link text: there is no link
// to make where no markup is read.
void FeedRewriter::rewritePlain(std::string_view feed, const Segment& segment,
                                const std::string& language, FileEdits& edits) const
{
    // Character data has its references resolved even though it is no HTML, because XML reads them
    // there as well.
    const SegmentText text(feed.substr(segment.begin, segment.end - segment.begin), segment.begin,
                           !segment.cdata, m_encoding);
    // Turns the link text's HTML into plain characters first. Escaping it as it stands would turn
    // an "&amp;" into "&amp;amp;", and readers would see the reference.
    const std::string linkText =
        decodeHtmlText(m_options.linkTexts.forPlace(language, false, PageEncoding::Utf8).html,
                       PageEncoding::Utf8)
            .text;
    for (const AddressSpan& span : findAddresses(text.text)) {
        std::string address = addressAt(text.text, span);
        // An address in another place than a mailbox, or at one of the kept domains, stays in the
        // feed and gets no finding.
        if (span.place != AddressPlace::Mailbox || isAtDomain(address, m_options.keptDomains)) {
            continue;
        }
        const std::size_t begin = text.inFeed(span.offset);
        // For "jane&#64;example.org" at byte 100 the span is 16 bytes of text, but the edit covers
        // 20 bytes from 100, so the whole reference goes.
        edits.edits.push_back(
            {begin, text.inFeed(span.offset + span.length) - begin,
             escapedInto(linkText, segment.cdata ? Into::Cdata : Into::Text, false, m_encoding)});
        // One finding goes with each edit, with the address in its decoded form and its place in
        // the feed's own bytes.
        PageFinding& finding = edits.replaced.emplace_back();
        finding.offset = begin;
        finding.address = std::move(address);
        finding.reason = reason::FeedText;
        finding.scrambled = true;
    }
}

} // namespace quillmoor::pages
