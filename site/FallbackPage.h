// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SitePages.h"

#include "LinkTexts.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::site {

// The page that a site's links lead to where scripts are off (/quillmoor.html): it tells the
// visitor, in each language the site's pages are written in, that the addresses are hidden from
// programs that collect them, that turning scripts on shows them, and where other ways to reach
// the site's people start. It holds no address and no script.
class FallbackPage
{
public:
    // The languages of the pages among files, as each page names its own (its <html lang>, or
    // a Content-Language of its head), in the order of the table; English where a page names
    // none or one the table lacks.
    static std::vector<const pages::LinkPhrases*> languagesOf(const std::vector<SiteFile>& files);

    // The page, in those languages, the first of them the page's own.
    static std::string html(const std::vector<const pages::LinkPhrases*>& languages);

    // Where the page goes below a site's folder.
    static constexpr std::string_view FileName = "quillmoor.html";

    // Whether a folder's top lacks the page: nothing of that name is there.
    static bool isMissingFrom(const std::filesystem::path& folder);

    enum class Outcome {
        Written,
        NotAFolder,
        // Something of that name is there already: the site's own, left as it is.
        ThereAlready,
        CannotWrite,
    };
    // Writes the page at the top of a site's folder, in the languages of its pages, whole or not
    // at all; failure holds the system's words where it cannot be written.
    static Outcome writeInto(const std::filesystem::path& folder, std::string& failure);
};

} // namespace quillmoor::site
