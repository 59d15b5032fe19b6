// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RfcEmailCheck.h"
#include "SnippetComposer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::cli {

// What the rewrite of a page says about one place in it.
struct PageFinding
{
    // Where, as a byte offset in the page as it was read.
    std::size_t offset = 0;
    std::string message;
};

struct PageRewrite
{
    std::string text;
    bool changed = false;
    std::size_t scrambled = 0;
    // Addresses that still stand in plain text in the written page.
    std::size_t left = 0;
    std::vector<PageFinding> findings;
};

// Rewrites a page so that no address stands in it in plain text: every mailto: link with one
// recipient calls unScramble(k) on a click instead, every address in running text becomes such a
// link, and one script block with the page's addresses goes before </body>. Every byte of the
// page outside what it rewrites stays as it was, and a page rewritten once is not changed by a
// second run. The page is read with a real HTML parser, and every address that a browser reads in
// it (in its text, its attributes, its comments, its scripts) is accounted for: scrambled, or
// reported where it stands.
class PageRewriter
{
public:
    struct Options
    {
        // The links' fallback page and text and the form of the text, as the composer writes
        // them: views of HTML that is escaped already and outlives the rewriter.
        SnippetOptions form;
        bool falseAddresses = false;
        AddressRules rules = AddressRules::Window;
    };

    PageRewriter(Options options, SnippetComposer& composer);

    PageRewrite rewrite(std::string_view page) const;

private:
    Options m_options;
    SnippetComposer& m_composer;
};

} // namespace quillmoor::cli
