// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "HtmlText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// Text with JSON's string escapes read: "\u0040" is an "@" (a pair of escaped surrogates one
// character), "\/" a "/", "\n" a line's end. Other backslashes stay as they are.
DecodedText jsonUnescaped(std::string_view text);

// The text a harvester reads in a file, layer by layer, and for each of its bytes where it came
// from in the file: the file's own references decoded (XML's, in a feed), JSON's escapes, then
// the references of the markup that the first layer unescaped. A layer with nothing to decode is
// not made.
class LayeredText
{
public:
    LayeredText(std::string_view bytes, PageEncoding encoding);

    const std::string& text() const { return m_layers.back().text; }

    // Where the character at index of the text starts in the file; the file's length at the
    // text's end.
    std::size_t fileOffset(std::size_t index) const;

private:
    std::vector<DecodedText> m_layers;
};

} // namespace quillmoor::pages
