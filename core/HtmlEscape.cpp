// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HtmlEscape.h"

#include "Utf8.h"

#include <algorithm>
#include <cstdint>

namespace quillmoor {
namespace {

// Turns text into forms that HTML can hold or compare, byte by byte and without regard to the
// locale. The escaping walks UTF-8 one character at a time: ASCII is taken directly, longer
// sequences go through decodeUtf8, and the result is pure ASCII. The other two functions only fold
// case and trim, and keep no state.
constexpr char32_t ReplacementCharacter = 0xFFFD;

} // namespace

std::string asciiLowercase(std::string_view text)
{
    std::string lowered(text);
    // Bytes from 0x80 up pass unchanged, so UTF-8 sequences survive.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return lowered;
}

std::string_view trimmedHtmlSpace(std::string_view text)
{
    constexpr std::string_view Spaces = " \t\n\r\f";
    const auto first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a space exists here, so the second search succeeds: " a b " gives
    // first 1, last 3 and length 3.
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::string escapeHtml(std::string_view utf8)
{
    std::string escaped;
    escaped.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        char32_t character = ReplacementCharacter;
        // A byte that does not decode advances by one only, so decoding resumes at the very next
        // byte.
        std::size_t length = 1;
        if (static_cast<unsigned char>(utf8[position]) < 0x80) {
            character = static_cast<unsigned char>(utf8[position]);
        } else if (const std::size_t utf8Length = decodeUtf8(utf8.substr(position), character);
                   utf8Length != 0) {
            length = utf8Length;
        } else {
            // Set again because character was handed to decodeUtf8, whose failed attempt must not
            // decide the output.
            character = ReplacementCharacter;
        }
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            if (character < 0x80) {
                escaped.push_back(static_cast<char>(character));
            } else {
                // The bytes C3 A9 become "&#233;".
                escaped += "&#" + std::to_string(static_cast<std::uint32_t>(character)) + ";";
            }
        }
        position += length;
    }
    return escaped;
}

} // namespace quillmoor
