// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RfcEmailCheck.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {
class SnippetComposer;
}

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
        // Both are written into the page as they are: they must be escaped for HTML already.
        std::string fallbackHtml = "/quillmoor.html";
        std::string linkTextHtml = "Email me!";
        bool falseAddresses = false;
        AddressRules rules = AddressRules::Window;
        // The form for pages with a strict Content Security Policy: data attributes and the
        // decoder, loaded from decoderUrlHtml or inline under nonceHtml.
        bool dataAttributes = false;
        std::string decoderUrlHtml = "/quillmoor.js";
        std::optional<std::string> nonceHtml;
    };

    PageRewriter(Options options, SnippetComposer& composer);

    PageRewrite rewrite(std::string_view page) const;

private:
    Options m_options;
    SnippetComposer& m_composer;
};

} // namespace quillmoor::cli
