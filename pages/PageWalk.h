// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "AddressFinder.h"
#include "AddressLedger.h"
#include "HtmlText.h"
#include "PageRewriter.h"

#include "PageEdit.h"
#include "SnippetComposer.h"

#include <gumbo.h>

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor::pages {

// Where the walk is in the page: inside which link, and which address that link opens; inside
// code, whose text is an example that must stay as it is.
struct WalkContext
{
    const GumboNode* link = nullptr;
    // The addresses a mailto: link opens, and whether the link is left as it was.
    std::vector<std::string> linkAddresses;
    bool linkLeft = false;
    // The link's address is at a domain the site keeps.
    bool linkKept = false;
    bool inCode = false;
    // The language of the place, as its nearest lang or xml:lang says, or the page does; empty
    // where none is known.
    std::string_view language;

    bool sameAs(const WalkContext& other) const
    {
        return link == other.link && inCode == other.inCode;
    }
};

// One walk over the page as it was read: what to rewrite, and what must stay.
//
// Text is read as a browser shows it: a run of text nodes joined by inline markup (<b>, <span>,
// <wbr>, a comment) reads as one text, so that "jane<b>@</b>example.org" is the address that a
// reader and a harvester of the rendered page see. Where such an address is split only by
// presentational markup, the whole of it becomes one link; otherwise it is reported.
class PageWalk
{
public:
    // The page is read in encoding; what the rewrite writes goes into a page in writtenEncoding.
    PageWalk(std::string_view page, PageEncoding encoding, PageEncoding writtenEncoding,
             const PageRewriter::Options& options, const SnippetComposer& composer)
        : m_page(page), m_encoding(encoding), m_writtenEncoding(writtenEncoding),
          m_options(options), m_composer(composer)
    {
    }

    // Walks the whole document: what to change, and what stays with why.
    void walk(const GumboNode* root);
    // Numbers the script's entries in the order of the links in the page, after those of a
    // block that the page holds already, and writes the links.
    void numberLinks(std::span<const ScriptHalves> existing);

    std::vector<PageEdit> edits;
    // Every address in plain text in the page as read: those the rewrite scrambles too.
    std::vector<PageFinding> findings;
    std::deque<std::string> entryText;
    std::vector<ScriptEntry> entries;
    std::size_t scrambled = 0;
    // Addresses in links of the head whose href gave way to the fallback page: gone from the
    // page, with no link to number.
    std::size_t replaced = 0;
    // Addresses in plain text in the page as read that stay so, and how many addresses stay
    // because the site asked to keep their domain.
    std::size_t left = 0;
    std::size_t kept = 0;
    // Runs that read as addresses but are no mailbox (in a URL, a remote, a pattern): they keep
    // every byte, named but not counted as left.
    std::size_t verbatim = 0;
    // Where in the page the at signs of the addresses the walk read stand, whatever became of
    // them: what a harvester finds at another was never read, and is named for that.
    std::vector<std::size_t> accounted;
    // The addresses in the header fields of the links it scrambles, which go with the link: named
    // only where the page is left as it was after all.
    std::vector<std::pair<std::size_t, std::string>> carried;
    // The scripts that define unScramble, where each stands in the page (its start tag to the end
    // of its end tag).
    std::vector<std::pair<std::size_t, std::size_t>> unScrambleScripts;
    // The comment of false addresses stands in the page already.
    bool hasFalseAddresses = false;
    // Links of the data-attribute form stand in the page already, so its decoder does too.
    bool hasDataLinks = false;

private:
    // A text node of the current run, with where the walk was.
    struct RunPiece
    {
        const GumboNode* node;
        WalkContext context;
    };
    // An element inside the current run: its tags' places, and whether a link may take its
    // place where an address spans it.
    struct RunElement
    {
        std::size_t start;
        std::size_t startEnd;
        std::size_t end;
        std::size_t endEnd;
        bool removable;
        bool isVoid;
    };
    // The run's text as this walk decodes it, with where each byte stands in the page: each
    // piece's places mapped by runs, so that a run of text costs its own size once more.
    class RunText
    {
    public:
        std::string text;

        // Adds the decoded text of a piece whose raw text starts at base in the page.
        void add(DecodedText decoded, std::size_t base);
        // The piece that byte index of the text comes from.
        std::size_t pieceAt(std::size_t index) const;
        // Where the character that byte index belongs to starts in the page.
        std::size_t pageOffset(std::size_t index) const;
        // Where the text that ends before index end stops in the page.
        std::size_t pageEnd(std::size_t end) const;

    private:
        std::vector<std::size_t> m_starts;
        std::vector<std::size_t> m_bases;
        std::vector<DecodedText> m_places;
    };

    // An address that becomes a link, or whose link gains a handler, with where it stands: its
    // number is known once the whole page is read.
    struct PendingLink
    {
        std::size_t offset;
        std::size_t candidate;
        std::size_t edit;
        // What a whole link made where the address stood reads; nothing for the handler that a
        // page's own link gains.
        std::optional<LinkText> text;
    };
    // Why an address stays as it is, as a finding says it: the reason's stable name and what its
    // words name, to which name() adds the place and the address.
    using Left = PageFinding;
    static Left because(std::string_view reason, std::string detail = {}, std::size_t count = 0);

    std::size_t offsetOf(const char* data) const
    {
        return data == nullptr ? 0 : static_cast<std::size_t>(data - m_page.data());
    }

    void visit(const GumboNode* node, const WalkContext& context);
    void element(const GumboNode* node, const WalkContext& context);
    // Every attribute but mailto, which mailtoLink() takes.
    void attributes(const GumboElement& element, const GumboAttribute* mailto,
                    const WalkContext& context);
    void rawText(const GumboNode* node, const Left& place, const WalkContext& context);
    void comment(std::string_view text);
    void mailtoLink(const GumboElement& element, const GumboAttribute& href, WalkContext& children);
    void headLink(const GumboAttribute& href);
    std::string quotedFallback() const;
    void noteRunElement(const GumboNode* node);
    void flushRun();
    RunText decodeRun() const;
    void runAddress(const RunText& run, const AddressSpan& span, AddressLedger& ledger);
    static void widenToMailtoUrl(const RunText& run, std::size_t& from, std::size_t& to);
    LinkText linkTextAt(std::string_view text, std::size_t from, std::size_t to,
                        std::string_view language) const;
    bool canJoin(std::size_t firstPiece, std::size_t lastPiece, std::size_t begin, std::size_t end);
    void orderRunElements();
    void leaveAllIn(std::string_view browserText, std::string_view raw, std::size_t offset,
                    const Left& where, Reading reading);
    void leave(AddressLedger& ledger, std::size_t offset, const std::string& address,
               const Left& left);
    void leaveAsWritten(AddressLedger& ledger, std::size_t offset, const std::string& address,
                        std::string_view reason);
    // Where the at signs ("@", "%40") of a span of text stand in the page.
    template <typename PageOffset>
    void accountSigns(std::string_view text, const AddressSpan& span, PageOffset pageOffset)
    {
        for (std::size_t i = span.offset; i < span.offset + span.length; ++i) {
            if (text[i] == '@' || text.substr(i, 3) == "%40") {
                accounted.push_back(pageOffset(i));
            }
        }
    }
    // Every at sign of bytes of the page that the walk reads whole (a mailto: link's href).
    void accountRaw(std::string_view raw);
    void scrambledAt(std::size_t offset, const std::string& address, std::string_view reason);
    void name(std::size_t offset, const std::string& address, const Left& why, bool scrambled);
    bool keep(AddressLedger& ledger, const std::string& address);
    std::optional<std::string> judged(const std::string& address, Left& left) const;
    void close(const AddressLedger& ledger, std::size_t offset);
    void linkTo(std::size_t offset, std::size_t length, const std::string& latin1,
                std::string_view headerFields, std::optional<LinkText> text);
    std::string linkFor(std::size_t index, const LinkText& text) const;
    std::string clickHandlerFor(std::size_t index) const;

    std::string_view m_page;
    PageEncoding m_encoding;
    PageEncoding m_writtenEncoding;
    const PageRewriter::Options& m_options;
    const SnippetComposer& m_composer;
    // The addresses that links open, each with its header fields once, as the page gives them.
    std::map<std::pair<std::string, std::string>, std::size_t> m_candidateIndex;
    std::vector<std::pair<std::string, std::string>> m_candidates;
    std::vector<PendingLink> m_links;
    std::vector<RunPiece> m_runPieces;
    std::vector<RunElement> m_runElements;
    // The run's elements by their start tags and by their end tags, made on the first address
    // split by markup in the run.
    std::vector<std::size_t> m_runByStart;
    std::vector<std::size_t> m_runByEnd;
    bool m_runOrdered = false;
    // Where in the run's text the last link text that took an address's place ends: an address
    // before it went with that text.
    std::size_t m_runReplacedTo = 0;
};

} // namespace quillmoor::pages
