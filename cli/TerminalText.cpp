// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TerminalText.h"

#include <cstdint>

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

// The length of the valid UTF-8 sequence at the start of text, with its code point; 0 where
// the bytes are not valid UTF-8 (overlong forms and surrogates included).
std::size_t utf8SequenceAt(std::string_view text, std::uint32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto trail = static_cast<unsigned char>(text[i]);
        if ((trail & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (trail & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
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
            std::uint32_t codePoint = 0;
            length = utf8SequenceAt(text, codePoint);
            if (length == 0) {
                length = 1;
                appendHexEscapes(escaped, text.substr(0, 1));
            } else if (codePoint < 0xA0) {
                // C1 control characters: some terminals read U+009B as the start of a sequence.
                appendHexEscapes(escaped, text.substr(0, length));
            } else {
                escaped.append(text.substr(0, length));
            }
        }
        text.remove_prefix(length);
    }
    return escaped;
}

} // namespace quillmoor::cli
