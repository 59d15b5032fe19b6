// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "HtmlText.h"
#include "PageRewriter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// What a file that a site publishes beside its pages is, by its bytes, not by its name.
enum class PublishedKind {
    // Text: UTF-8, or Latin-1 where it is not UTF-8, without NUL bytes. A feed, a sitemap, a
    // search index, a script, a copied source, a vCard.
    Text,
    // Compressed data (gzip, bzip2, xz, zstd): a harvester may unpack it, the audit does not.
    Compressed,
    // Anything else: an image, a font, an archive.
    NotText,
};

// The reading of such a file: its addresses, which are never changed, each a finding with its
// place. Places are byte offsets in the file; its characters are counted in encoding.
struct PublishedFileReading
{
    PublishedKind kind = PublishedKind::NotText;
    PageEncoding encoding = PageEncoding::Utf8;
    std::vector<PageFinding> findings;
    // Addresses that stand in it for anyone to write to, those at kept domains left out.
    std::size_t exposed = 0;
    std::size_t kept = 0;
    // Runs in URLs, commands and patterns, which are no addresses to write to.
    std::size_t verbatim = 0;
};

// What a file is by its bytes. Its first bytes tell compressed data and most files that hold no
// text (a signature, a NUL byte); text is told only by all of them.
PublishedKind publishedKindOf(std::string_view bytes);

// Reads the file as a harvester does, through what hides an address from a plain search: XML's
// and HTML's character references, escaped markup (a feed's "&lt;p&gt;" holds a paragraph whose
// own references are read in turn), and JSON's string escapes ("\u0040"). Every address found is
// read as running text is in a page: only a mailbox is named as one (reason "in-file", its detail
// the kind of file in English words for the tool to translate: "a feed"), a run in a URL, a remote
// or a pattern by its own reason. Addresses at keptDomains, or below them, are counted, not named.
PublishedFileReading readPublishedFile(std::string_view bytes,
                                       const std::vector<std::string>& keptDomains);

// The same reading of a window of a text file too large to hold, whose encoding and kind were
// told from the whole file (kindWords from its first bytes: publishedKindWords()): places are
// offsets in the window, and only the addresses that start in [from, to) of it are named or
// counted, so that windows that overlap name each address once.
PublishedFileReading readPublishedWindow(std::string_view window, PageEncoding encoding,
                                         const char* kindWords, std::size_t from, std::size_t to,
                                         const std::vector<std::string>& keptDomains);

// Whether text that starts with JSON's escape of a character below U+0100 ("\u00") escapes an
// "@", or the "&" that may start a reference to one.
bool escapesAnAtSign(std::string_view text);

// What a text file holds, by its first bytes.
enum class PublishedText {
    VCard,
    Calendar,
    Json,
    // RSS, RSS 1.0 or Atom.
    Feed,
    Sitemap,
    Xml,
    Plain,
};
PublishedText publishedTextOf(std::string_view firstBytes);

// What a text file is, in English words for the tool to translate ("a feed"), by its first bytes.
const char* publishedKindWords(std::string_view firstBytes);

// Whether bytes are UTF-8 up to where their last character may go on past them: where that is,
// or nothing for bytes that are not UTF-8. A file read in windows is UTF-8 where every window,
// joined to what the one before left, is.
std::optional<std::size_t> utf8Prefix(std::string_view bytes);

} // namespace quillmoor::pages
