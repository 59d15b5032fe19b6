// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TerminalText.h"

#include "Utf8.h"

#include <cstdint>
#include <string>

namespace quillmoor::cli {
namespace {

void appendHexEscapes(std::string& escaped, std::string_view bytes)
{
    constexpr std::string_view HexDigits = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        escaped += "\\x";
        escaped += HexDigits[byte / 16];
        escaped += HexDigits[byte % 16];
    }
}

// Characters that show nothing or reorder what follows them: a name holding one is not what its
// reader sees ("zw\u200b@example.org" shows as "zw@example.org", U+202E turns the rest around).
bool isInvisibleOrBidirectional(char32_t c)
{
    return c == 0xAD || c == 0x61C || (c >= 0x200B && c <= 0x200F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

std::string escapeForTerminal(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const char c = text.front();
        const auto byte = static_cast<unsigned char>(c);
        std::size_t length = 1;
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            appendHexEscapes(escaped, text.substr(0, 1));
        } else if (byte < 0x80) {
            escaped += c;
        } else {
            char32_t codePoint = 0;
            length = decodeUtf8(text, codePoint);
            if (length == 0) {
                length = 1;
                appendHexEscapes(escaped, text.substr(0, 1));
            } else if (codePoint < 0xA0) {
                // C1 control characters: some terminals read U+009B as the start of a sequence.
                appendHexEscapes(escaped, text.substr(0, length));
            } else if (isInvisibleOrBidirectional(codePoint)) {
                escaped.append("<").append(codePointName(codePoint)).append(">");
            } else {
                escaped.append(text.substr(0, length));
            }
        }
        text.remove_prefix(length);
    }
    return escaped;
}

std::string shownBriefly(std::string_view text)
{
    if (text.size() <= LongestShown) {
        return escapeForTerminal(text);
    }
    // Cut at a character's start, so that what is shown stays UTF-8.
    std::size_t cut = LongestShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return escapeForTerminal(text.substr(0, cut)) + "\u2026 (" + std::to_string(text.size()) +
           " bytes)";
}

} // namespace quillmoor::cli
