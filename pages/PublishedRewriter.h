// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "PageRewriter.h"
#include "PublishedFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// A file beside the pages as its rewrite leaves it.
struct PublishedRewrite
{
    // The written file, where the rewrite changed it.
    std::string text;
    bool changed = false;
    // The addresses taken out, each a finding with its place in the file as it was read.
    std::vector<PageFinding> replaced;
    // What a harvester still reads in the written file, with places in the file as it was read.
    PublishedFileReading left;
};

// Rewrites the files that a site publishes beside its pages and that can be rewritten without
// changing what they mean to the programs that read them: feeds (FeedRewriter) and JSON data
// (jsonEdits()). What stays readable is told by reading the written file as a harvester does
// (readPublishedFile()), so that nothing the edits miss goes unnamed.
class PublishedRewriter
{
public:
    explicit PublishedRewriter(const PageRewriter::Options& options);

    // Nothing where the file is not one that is rewritten: it is then read as it is.
    std::optional<PublishedRewrite> rewrite(std::string_view bytes) const;

    // Whether a file is of a kind that is rewritten, by its first bytes.
    static bool rewrites(std::string_view firstBytes);

private:
    const PageRewriter::Options& m_options;
};

} // namespace quillmoor::pages
