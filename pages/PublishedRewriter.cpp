// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PublishedRewriter.h"

#include "FeedRewriter.h"
#include "HtmlText.h"
#include "JsonRewriter.h"
#include "PageEdit.h"

namespace quillmoor::pages {

// Turns a feed or JSON file into a copy without the addresses its edits can take out, and reports
// what can still be read in it. The start of the file picks the kind, the whole of it the
// encoding, and FeedRewriter or jsonEdits() then yields edits to apply. The result is read again
// as a harvester reads it, and the places found there are mapped back to the file as it was read.
// The options are held by reference, so they must outlive this object.
PublishedRewriter::PublishedRewriter(const PageRewriter::Options& options) : m_options(options) {}

// A yes is no promise of a rewrite: rewrite() still gives nothing for a feed with a NUL byte in
// it, or where no edits can be made.
bool PublishedRewriter::rewrites(std::string_view firstBytes)
{
    const PublishedText text = publishedTextOf(firstBytes);
    return text == PublishedText::Feed || text == PublishedText::Json;
}

std::optional<PublishedRewrite> PublishedRewriter::rewrite(std::string_view bytes) const
{
    const PublishedText text = publishedTextOf(bytes);
    // The start is judged first, so that publishedKindOf() goes through all the bytes only for a
    // feed or JSON.
    if ((text != PublishedText::Feed && text != PublishedText::Json) ||
        publishedKindOf(bytes) != PublishedKind::Text) {
        return std::nullopt;
    }
    // The prefix must reach the end: a file that stops in the middle of a character, say after a
    // lone 0xC3, is read as Windows-1252, as is one with no UTF-8 prefix at all.
    const PageEncoding encoding =
        utf8Prefix(bytes) == bytes.size() ? PageEncoding::Utf8 : PageEncoding::Windows1252;
    std::optional<FileEdits> edits =
        text == PublishedText::Feed
            ? FeedRewriter(m_options, encoding).edits(bytes)
            : jsonEdits(
                  bytes, encoding,
                  decodeHtmlText(m_options.linkTexts
                                     .forPlace(m_options.defaultLanguage, false, PageEncoding::Utf8)
                                     .html,
                                 PageEncoding::Utf8)
                      .text,
                  m_options.keptDomains);
    if (!edits) {
        return std::nullopt;
    }
    // The written file is what it was and in its encoding, whose places count its characters.
    const auto harvested = [&](std::string_view written) {
        return readPublishedWindow(written, encoding, publishedKindWords(bytes), 0, written.size(),
                                   m_options.keptDomains);
    };
    PublishedRewrite rewrite;
    // With no edits, text stays empty and changed false, so a caller must go on using its own
    // bytes.
    if (edits->edits.empty()) {
        rewrite.left = harvested(bytes);
        return rewrite;
    }
    std::vector<CopiedBytes> copied;
    rewrite.text = applied(bytes, edits->edits, copied);
    rewrite.changed = true;
    rewrite.replaced = std::move(edits->replaced);
    rewrite.left = harvested(rewrite.text);
    // Offsets in the written file shift with every edit before them: where one earlier edit made
    // the file five bytes shorter, an address read at 40 is reported at 45.
    for (PageFinding& finding : rewrite.left.findings) {
        // What the edits wrote holds no address of the file's; what is read in it stands where
        // the edit is.
        finding.offset = readPlace(copied, finding.offset);
    }
    return rewrite;
}

} // namespace quillmoor::pages
