// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SitePages.h"

#include "LinkTexts.h"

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
};

} // namespace quillmoor::site
