// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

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

namespace quillmoor::cli {

// A change to the page: length bytes at offset replaced.
struct PageEdit
{
    std::size_t offset;
    std::size_t length;
    std::string replacement;
};

// Where the walk is in the page: inside a link, and which address that link opens.
struct WalkContext
{
    bool insideLink = false;
    std::optional<std::string> linkAddress;
};

// One walk over the page as it was read: what to rewrite, and what must stay.
class PageWalk
{
public:
    PageWalk(std::string_view page, PageEncoding encoding, const PageRewriter::Options& options,
             const SnippetComposer& composer)
        : m_page(page), m_encoding(encoding), m_options(options), m_composer(composer)
    {
    }

    void visit(const GumboNode* node, const WalkContext& context);

    std::vector<PageEdit> edits;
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

    void element(const GumboNode* node, const WalkContext& context);
    void mailtoLink(const GumboElement& element, const GumboAttribute& href, WalkContext& children);
    void text(const GumboNode* node, const WalkContext& context);
    void leaveAllIn(std::string_view browserText, std::string_view raw, std::size_t offset,
                    std::string_view where);
    void leave(AddressLedger& ledger, std::size_t offset, std::string_view address,
               std::string_view why);
    void close(const AddressLedger& ledger, std::size_t offset);
    std::size_t entryFor(const std::string& latin1, std::string_view headerFields);
    std::string linkFor(std::size_t index) const;
    std::string clickHandlerFor(std::size_t index) const;

    std::string_view m_page;
    PageEncoding m_encoding;
    const PageRewriter::Options& m_options;
    const SnippetComposer& m_composer;
    std::map<std::pair<std::string, std::string>, std::size_t> m_entryIndex;
};

} // namespace quillmoor::cli
