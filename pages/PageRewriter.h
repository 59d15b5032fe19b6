// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "HtmlText.h"
#include "LinkTexts.h"
#include "PageEdit.h"
#include "RfcEmailCheck.h"
#include "SnippetComposer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// gumbo's node, which the header names without needing gumbo's headers.
struct GumboInternalNode;

namespace quillmoor::pages {

class PageWalk;
struct ScriptBlock;

// The stable names of the reasons for a finding, for programs that read them: the words of a
// finding may change, these do not.
namespace reason {
inline constexpr std::string_view MailtoLink = "mailto-link";
inline constexpr std::string_view InText = "in-text";
inline constexpr std::string_view Refused = "refused";
inline constexpr std::string_view InvisibleCharacter = "invisible-character";
inline constexpr std::string_view InScript = "in-script";
inline constexpr std::string_view InStyle = "in-style";
inline constexpr std::string_view InTextField = "in-text-field";
inline constexpr std::string_view InTitle = "in-title";
inline constexpr std::string_view InElementWithoutLinks = "in-element-without-links";
inline constexpr std::string_view InCdata = "in-cdata";
inline constexpr std::string_view InComment = "in-comment";
inline constexpr std::string_view InAttribute = "in-attribute";
inline constexpr std::string_view InCode = "in-code";
inline constexpr std::string_view InsideLink = "inside-link";
inline constexpr std::string_view SplitByMarkup = "split-by-markup";
inline constexpr std::string_view SeveralRecipients = "several-recipients";
inline constexpr std::string_view OwnOnclick = "own-onclick";
inline constexpr std::string_view Unexplained = "unexplained";
inline constexpr std::string_view InUrl = "in-url";
inline constexpr std::string_view Remote = "remote";
inline constexpr std::string_view Pattern = "pattern";
inline constexpr std::string_view RunsOn = "runs-on";
inline constexpr std::string_view MessageId = "message-id";
// A mailto: link in the page's head (<link rev="made">), which nobody clicks: its href gives way
// to the fallback page.
inline constexpr std::string_view HeadLink = "head-link";
inline constexpr std::string_view UnparsedMarkup = "unparsed-markup";
inline constexpr std::string_view TooDeep = "too-deep";
// In a file a site publishes that is no page: a feed, a search index, a copied source.
inline constexpr std::string_view InFile = "in-file";
// What the rewrite of such a file takes out: an address in a feed's item, which becomes a link
// to the item's page; one in a feed's plain text, and one in a JSON string, which give way to the
// link text.
inline constexpr std::string_view FeedItem = "feed-item";
inline constexpr std::string_view FeedText = "feed-text";
inline constexpr std::string_view JsonString = "json-string";
// What the tool that reads the files says of one it could not read.
inline constexpr std::string_view UnreadableFolder = "unreadable-folder";
inline constexpr std::string_view UnreadablePage = "unreadable-page";
inline constexpr std::string_view UnreadableFile = "unreadable-file";
inline constexpr std::string_view Compressed = "compressed";
inline constexpr std::string_view Missing = "missing";
inline constexpr std::string_view UnScrambleDefined = "unscramble-defined";
inline constexpr std::string_view UnsupportedEncoding = "unsupported-encoding";
inline constexpr std::string_view NotHtml = "not-html";
} // namespace reason

// Where an attribute that holds an address stands, which the words of its finding name.
enum class AttributePlace {
    Element,
    Meta,
    Code,
};

// What the rewrite of a page says about one place in it: an address that it leaves in plain
// text, with why; one that it scrambles; or, without an address, something about the page as a
// whole. It says why by the reason's stable name and what the reason's words name: the tool
// that shows a finding words it, in its reader's language.
struct PageFinding
{
    // Where, as a byte offset in the page as it was read.
    std::size_t offset = 0;
    std::string address;
    std::string_view reason;
    // What the words name, where they name something: the attribute that holds the address, the
    // invisible character in it ("U+200B"), or in English words that the tool translates, the
    // rule that refused it or what a file that is no page is.
    std::string detail;
    // How many recipients a mailto: link with several has.
    std::size_t count = 0;
    AttributePlace attribute = AttributePlace::Element;
    bool scrambled = false;
    // No mailbox but a run in a URL, a remote or a pattern, which stays as the page wrote it.
    bool verbatim = false;
};

struct PageRewrite
{
    std::string text;
    // Where the written page holds the page's own bytes, in order; what lies between is what the
    // rewrite wrote.
    std::vector<CopiedBytes> copied;
    bool changed = false;
    std::size_t scrambled = 0;
    // Addresses that still stand in plain text in the written page, and of those, how many stay
    // because their domain is kept.
    std::size_t left = 0;
    std::size_t kept = 0;
    // Runs in URLs, remotes and patterns, which stay as they are and are not counted as left.
    std::size_t verbatim = 0;
    std::vector<PageFinding> findings;
    // How the page's bytes are read: places in it count characters of this encoding.
    PageEncoding encoding = PageEncoding::Utf8;
    // Not a page at all (an image, an archive, bytes with NULs), left as it was.
    bool notHtml = false;
};

// Rewrites a page so that no address stands in it in plain text: every mailto: link with one
// recipient calls unScramble(k) on a click instead, every address in running text becomes such a
// link, and one script block with the page's addresses goes before </body>. Every byte of the
// page outside what it rewrites stays as it was, and a page rewritten once is not changed by a
// second run. The page is read with a real HTML parser, and every address that a browser reads in
// it (in its text, its attributes, its comments, its scripts) is accounted for: scrambled, or
// reported where it stands.
class PageRewriter
{
public:
    struct Options
    {
        // The links' fallback page and text and the form of the text, as the composer writes
        // them: views of HTML that is escaped already and outlives the rewriter.
        SnippetOptions form;
        // What a link made where an address stood reads, by the language of its place: a phrase
        // that takes the address's place in a sentence ("Write to this email address or call
        // us."), or where the address stood in angle brackets after a name, a word ("Jane Doe
        // <email>"). form.linkTextHtml is the window's text, which the page mode does not write.
        LinkTexts linkTexts;
        // The language of the places of a page that names none, as a tag: a feed's own, say.
        std::string defaultLanguage;
        bool falseAddresses = false;
        AddressRules rules = AddressRules::Window;
        // Addresses at these domains, or below them, stay as they are, unreported.
        std::vector<std::string> keptDomains;
        // Name every address that stands in plain text, the ones scrambled too: for an audit.
        bool nameScrambled = false;
    };

    PageRewriter(Options options, SnippetComposer& composer);

    // Deeper than this a page's elements do not nest: a page that does is left as it was, and
    // what a harvester finds in it is named, so that no page costs more than a few seconds.
    static constexpr std::size_t MaxDepth = 2000;
    // What a tree holds beyond the elements that its markup nests: the document, <html>, <body>
    // and the text at the bottom, and the few elements of tag soup that the parser opens where
    // the markup's reading does not.
    static constexpr std::size_t TreeBeyondMarkup = 8;

    PageRewrite rewrite(std::string_view page) const;

private:
    // The walk over a parse of the page, or of its UTF-8 form, whose offsets originalOffset maps
    // back to the page's.
    PageRewrite rewriteParsed(std::string_view page, const GumboInternalNode* root,
                              std::string_view parsed, PageEncoding encoding,
                              const std::vector<std::size_t>* originalOffset) const;
    PageEdit scriptBlockEdit(PageWalk& walk, const std::optional<ScriptBlock>& ownBlock,
                             std::size_t offset) const;
    PageRewrite finished(PageRewrite rewrite) const;

    Options m_options;
    SnippetComposer& m_composer;
};

} // namespace quillmoor::pages
