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
// for, with where each character starts in the raw text, so that any span of the text maps back
// to the raw bytes it came from. The places are kept as runs: bytes copied as they stood take one
// mark for the whole run, so that the map costs what the text's references cost, not a number
// for each byte.
class DecodedText
{
public:
    std::string text;

    // Where the character that byte index of the text belongs to starts in the raw text; the raw
    // text's length at the text's end.
    std::size_t sourceBegin(std::size_t index) const;
    // The raw end of the span of text that ends before index.
    std::size_t sourceEnd(std::size_t index) const { return sourceBegin(index); }
    // Adds a character, as UTF-8, that starts at source in the raw text and is written there
    // otherwise (a reference, another encoding).
    void append(char32_t character, std::size_t source);
    // Adds bytes that stand in the raw text as they are, from source on.
    void appendCopied(std::string_view bytes, std::size_t source);
    // Where the raw text ends.
    void endSourceAt(std::size_t length) { m_sourceLength = length; }
    std::size_t sourceLength() const { return m_sourceLength; }

private:
    // From index on, the text's bytes stand at source on (copied), or belong to one character
    // that starts at source.
    struct Mark
    {
        std::size_t index;
        std::size_t source;
        bool copied;
    };
    std::vector<Mark> m_marks;
    // How long the text is, kept apart from it, so that the places outlive a text moved away.
    std::size_t m_length = 0;
    std::size_t m_sourceLength = 0;
};

DecodedText decodeHtmlText(std::string_view raw, PageEncoding encoding);

// HTML escaped for any page (characters beyond ASCII as numeric references, as escapeHtml()
// writes them) with those characters written as UTF-8 instead, for a page in UTF-8: "&#1593;"
// is "ع" there. Other references stay as they are.
std::string withUtf8Characters(std::string_view html);

// The other way round: HTML with its characters beyond ASCII as numeric references, for a page in
// any encoding that keeps ASCII: "ع" is "&#1593;" there.
std::string withCharacterReferences(std::string_view html);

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
