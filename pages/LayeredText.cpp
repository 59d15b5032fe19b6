// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "LayeredText.h"

#include <optional>

namespace quillmoor::pages {

// Decodes a piece of a file in stages, each stage reading the text the one before it produced. The
// constructor decodes the file's own encoding and references first, then JSON's escapes if a
// backslash is left, then references once more if an "&" is left. Each stage records places in its
// own input only, so a place in the file is found by going back through them all.
DecodedText jsonUnescaped(std::string_view text)
{
    DecodedText decoded;
    decoded.text.reserve(text.size());
    const auto hexAt = [&](std::size_t at) -> std::optional<char32_t> {
        if (at + 6 > text.size() || text[at] != '\\' || (text[at + 1] != 'u')) {
            return std::nullopt;
        }
        char32_t value = 0;
        for (std::size_t k = at + 2; k < at + 6; ++k) {
            const char c = text[k];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    };
    std::size_t position = 0;
    while (position < text.size()) {
        char32_t character = static_cast<unsigned char>(text[position]);
        std::size_t length = 1;
        if (text[position] == '\\' && position + 1 < text.size()) {
            const char escaped = text[position + 1];
            static constexpr std::string_view Simple = "\"\\/bfnrt";
            static constexpr std::string_view Meaning = "\"\\/\b\f\n\r\t";
            // The two strings are matched by index, so they must keep the same order and length:
            // "n" is at 5 in both.
            if (const std::size_t k = Simple.find(escaped); k != std::string_view::npos) {
                character = static_cast<unsigned char>(Meaning[k]);
                length = 2;
            } else if (const auto unit = hexAt(position)) {
                character = *unit;
                length = 6;
                const auto low = hexAt(position + 6);
                if (*unit >= 0xD800 && *unit <= 0xDBFF && low && *low >= 0xDC00 && *low <= 0xDFFF) {
                    character = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
                    length = 12;
                }
            }
        }
        // Bytes beyond ASCII also come through here one at a time; append() would encode each of
        // them as a character of its own.
        if (length == 1) {
            decoded.appendCopied(text.substr(position, 1), position);
        } else {
            decoded.append(character, position);
        }
        position += length;
    }
    decoded.endSourceAt(text.size());
    return decoded;
}

LayeredText::LayeredText(std::string_view bytes, PageEncoding encoding)
    : m_layers{decodeHtmlText(bytes, encoding)}
{
    if (text().find('\\') != std::string::npos) {
        m_layers.push_back(jsonUnescaped(text()));
    }
    if (text().find('&') != std::string::npos) {
        m_layers.push_back(decodeHtmlText(text(), PageEncoding::Utf8));
    }
}

std::size_t LayeredText::fileOffset(std::size_t index) const
{
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        index = layer->sourceBegin(index);
    }
    return index;
}

} // namespace quillmoor::pages
