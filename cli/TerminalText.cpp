// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TerminalText.h"

#include "Utf8.h"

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
            } else {
                escaped.append(text.substr(0, length));
            }
        }
        text.remove_prefix(length);
    }
    return escaped;
}

} // namespace quillmoor::cli
