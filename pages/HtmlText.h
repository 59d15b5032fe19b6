// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// The character encodings a page may be read in.
enum class PageEncoding { Utf8, Windows1252, Unsupported };

// The encoding that a page's BOM or <meta> names (empty for none), by its WHATWG label:
// "iso-8859-1", "latin1" and "us-ascii" all mean windows-1252 in a browser.
PageEncoding encodingForLabel(std::string_view label);

// Text of a page as a browser reads it, as UTF-8: its bytes decoded from the page's encoding
// and its character references (&#64;, &#x40;, &commat;, &amp;, ...) replaced by what they stand
// for. sourceOffset[i] is where the character that byte i belongs to starts in the raw text, and
// sourceOffset[text.size()] is the raw text's length, so that any span of the text maps back to
// the raw bytes it came from.
struct DecodedText
{
    std::string text;
    std::vector<std::size_t> sourceOffset;

    std::size_t sourceBegin(std::size_t index) const { return sourceOffset[index]; }
    // Adds a character, as UTF-8, that starts at source in the raw text.
    void append(char32_t character, std::size_t source);
    // The raw end of the span of text that ends before index.
    std::size_t sourceEnd(std::size_t index) const;
};

DecodedText decodeHtmlText(std::string_view raw, PageEncoding encoding);

// Text of a URL as its bytes: "%40" is an "@", "%C3%A4" an "ä" in UTF-8; a "%" that starts no
// such pair stays as it is.
std::string percentDecoded(std::string_view text);

// Text in another encoding as UTF-8: originalOffset[i] is where the character that byte i belongs
// to starts in the original, and originalOffset[text.size()] is the original's length.
struct TranscodedText
{
    std::string text;
    std::vector<std::size_t> originalOffset;
};

TranscodedText utf8FromWindows1252(std::string_view windows1252);

} // namespace quillmoor::pages
