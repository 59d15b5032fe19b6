// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "AddressFinder.h"
#include "AddressLedger.h"
#include "HtmlText.h"
#include "PageRewriter.h"

#include "SnippetComposer.h"

#include <gumbo.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor::pages {

// A change to the page: length bytes at offset replaced.
struct PageEdit
{
    std::size_t offset;
    std::size_t length;
    std::string replacement;
};

// Where the walk is in the page: inside which link, and which address that link opens; inside
// code, whose text is an example that must stay as it is.
struct WalkContext
{
    const GumboNode* link = nullptr;
    // The address a mailto: link opens, and whether the link is left as it was.
    std::optional<std::string> linkAddress;
    bool linkLeft = false;
    bool inCode = false;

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
    PageWalk(std::string_view page, PageEncoding encoding, const PageRewriter::Options& options,
             const SnippetComposer& composer)
        : m_page(page), m_encoding(encoding), m_options(options), m_composer(composer)
    {
    }

    // Walks the whole document.
    void walk(const GumboNode* root);

    std::vector<PageEdit> edits;
    std::vector<PageFinding> findings;
    std::deque<std::string> entryText;
    std::vector<ScriptEntry> entries;
    std::size_t scrambled = 0;
    // Addresses in plain text in the page as read, how many of them stay so, and how many of
    // those stay because the site asked to keep their domain.
    std::size_t found = 0;
    std::size_t left = 0;
    std::size_t kept = 0;
    std::optional<std::size_t> unScrambleDefinedAt;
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
    // The run's text as this walk decodes it, with where each byte stands in the page.
    struct RunText
    {
        std::string text;
        std::vector<std::size_t> pageOffset;
        std::vector<std::size_t> piece;
        std::vector<std::size_t> pieceEnds;
        // Where the text that ends before index end stops in the page.
        std::size_t pageEnd(std::size_t end) const;
    };

    std::size_t offsetOf(const char* data) const
    {
        return data == nullptr ? 0 : static_cast<std::size_t>(data - m_page.data());
    }

    void visit(const GumboNode* node, const WalkContext& context);
    void element(const GumboNode* node, const WalkContext& context);
    // Every attribute but mailto, which mailtoLink() takes.
    void attributes(const GumboElement& element, const GumboAttribute* mailto,
                    const WalkContext& context);
    void rawText(const GumboNode* node, std::string_view place, const WalkContext& context);
    void mailtoLink(const GumboElement& element, const GumboAttribute& href, WalkContext& children);
    void noteRunElement(const GumboNode* node);
    void flushRun();
    RunText decodeRun() const;
    void runAddress(const RunText& run, const AddressSpan& span, AddressLedger& ledger);
    bool canJoin(std::size_t firstPiece, std::size_t lastPiece, std::size_t begin, std::size_t end);
    void orderRunElements();
    void leaveAllIn(std::string_view browserText, std::string_view raw, std::size_t offset,
                    std::string_view where);
    void leave(AddressLedger& ledger, std::size_t offset, const std::string& address,
               std::string_view why);
    void nameScrambled(std::size_t offset, const std::string& address, std::string_view what);
    bool keep(AddressLedger& ledger, const std::string& address);
    void close(const AddressLedger& ledger, std::size_t offset);
    std::size_t entryFor(const std::string& latin1, std::string_view headerFields);
    std::string linkFor(std::size_t index) const;
    std::string clickHandlerFor(std::size_t index) const;

    std::string_view m_page;
    PageEncoding m_encoding;
    const PageRewriter::Options& m_options;
    const SnippetComposer& m_composer;
    std::map<std::pair<std::string, std::string>, std::size_t> m_entryIndex;
    std::vector<RunPiece> m_runPieces;
    std::vector<RunElement> m_runElements;
    // The run's elements by their start tags and by their end tags, made on the first address
    // split by markup in the run.
    std::vector<std::size_t> m_runByStart;
    std::vector<std::size_t> m_runByEnd;
    bool m_runOrdered = false;
};

} // namespace quillmoor::pages
