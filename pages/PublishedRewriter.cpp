// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PublishedRewriter.h"

#include "FeedRewriter.h"
#include "HtmlText.h"
#include "JsonRewriter.h"
#include "PageEdit.h"

#include <algorithm>

namespace quillmoor::pages {

PublishedRewriter::PublishedRewriter(const PageRewriter::Options& options) : m_options(options) {}

bool PublishedRewriter::rewrites(std::string_view firstBytes)
{
    const PublishedText text = publishedTextOf(firstBytes);
    return text == PublishedText::Feed || text == PublishedText::Json;
}

std::optional<PublishedRewrite> PublishedRewriter::rewrite(std::string_view bytes) const
{
    if (publishedKindOf(bytes) != PublishedKind::Text || !rewrites(bytes)) {
        return std::nullopt;
    }
    const PageEncoding encoding =
        utf8Prefix(bytes) == bytes.size() ? PageEncoding::Utf8 : PageEncoding::Windows1252;
    std::optional<FileEdits> edits =
        publishedTextOf(bytes) == PublishedText::Feed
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
    PublishedRewrite rewrite;
    if (edits->edits.empty()) {
        rewrite.left = readPublishedFile(bytes, m_options.keptDomains);
        return rewrite;
    }
    std::vector<CopiedBytes> copied;
    rewrite.text = applied(bytes, edits->edits, copied);
    rewrite.changed = true;
    rewrite.replaced = std::move(edits->replaced);
    rewrite.left = readPublishedFile(rewrite.text, m_options.keptDomains);
    for (PageFinding& finding : rewrite.left.findings) {
        // What the edits wrote holds no address of the file's; what is read in it stands where
        // the edit began.
        const auto before = std::upper_bound(
            copied.begin(), copied.end(), finding.offset,
            [](std::size_t offset, const CopiedBytes& bytes) { return offset < bytes.written; });
        finding.offset = readOffset(copied, finding.offset)
                             .value_or(std::prev(before)->read + std::prev(before)->length);
    }
    return rewrite;
}

} // namespace quillmoor::pages
