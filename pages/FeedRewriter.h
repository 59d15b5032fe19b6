// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "PageEdit.h"
#include "PageRewriter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// What the rewrite of a file beside the pages changes: its edits, in the file's bytes, and a
// finding for each address they take out (scrambled), in the order of their places.
struct FileEdits
{
    std::vector<PageEdit> edits;
    std::vector<PageFinding> replaced;
};

// Takes the addresses out of an RSS, RSS 1.0 or Atom feed, for readers that run no script: in an
// item's HTML (escaped, in a CDATA section, or XHTML), each becomes a plain link to the item's own
// page (its <link>, else the feed's, else the fallback page), which the page rewrite reads as
// links do in a page, in the language of its place (its xml:lang, else the feed's <language>);
// in plain text (<author>, <managingEditor>, <dc:creator>), the link text.
// Identifiers and URLs (<id>, <guid>, <link>) keep every byte, and so do attributes; what stays
// is for the reading of the written feed to name. The edits keep the feed well-formed in its own
// encoding: what they write is escaped as the place they write into needs.
class FeedRewriter
{
public:
    FeedRewriter(const PageRewriter::Options& options, PageEncoding encoding);

    // Nothing where the feed is no well-formed XML as far as its tags go: it is then left as it
    // is.
    std::optional<FileEdits> edits(std::string_view feed) const;

private:
    // How the text of an element is read.
    enum class Content { Kept, Plain, Html, Xhtml };

    struct Segment
    {
        std::size_t begin;
        std::size_t end;
        Content content;
        bool cdata;
        std::size_t item;
        // Its nearest xml:lang, where it has one.
        std::string_view language;
    };

    static Content contentOf(std::string_view localName, std::optional<std::string_view> type);
    void rewriteHtml(std::string_view feed, const Segment& segment, std::string_view urlHtml,
                     const std::string& language, FileEdits& edits) const;
    void rewritePlain(std::string_view feed, const Segment& segment, const std::string& language,
                      FileEdits& edits) const;

    const PageRewriter::Options& m_options;
    PageEncoding m_encoding;
};

} // namespace quillmoor::pages
