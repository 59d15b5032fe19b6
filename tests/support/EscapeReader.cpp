// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "EscapeReader.h"

#include <cctype>

namespace quillmoor::testing {
namespace {

// Turns a run of octal escapes back into the text it stands for. readBackEscapes() first gathers
// the bytes the escapes name, then sends them through percentDecode() twice, one pass for each
// layer of percent-encoding.
bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Needs a hex digit. Setting bit 0x20 makes a letter lower case, so 'F' and 'f' both give 15.
int hexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Replaces every "%" and two hex digits by the byte they name.
std::string percentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is copied as it stands. Decoded bytes are not read
        // again, so one pass turns "%2522" into "%22".
        if (text[i] == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) &&
            isHexDigit(text[i + 2])) {
            decoded.push_back(
                static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

} // namespace

std::optional<std::string> readBackEscapes(std::string_view escapes)
{
    std::string inScript;
    std::size_t i = 0;
    while (i < escapes.size()) {
        if (escapes[i++] != '\\') {
            return std::nullopt;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        for (; i < escapes.size() && digits < 3 && isOctalDigit(escapes[i]); ++i, ++digits) {
            value = value * 8 + static_cast<unsigned>(escapes[i] - '0');
        }
        // A byte ends at octal 377, so "\400" is refused, as is a backslash with no digit. Empty
        // input gives an empty string.
        if (digits == 0 || value > 0377) {
            return std::nullopt;
        }
        inScript.push_back(static_cast<char>(value));
    }
    return percentDecode(percentDecode(inScript));
}

} // namespace quillmoor::testing
