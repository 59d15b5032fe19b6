// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor {

// The length of the valid UTF-8 sequence at the start of text, which must not be empty, with
// its code point; 0 where the bytes are not valid UTF-8 (overlong forms, surrogates and code
// points beyond U+10FFFF included).
std::size_t decodeUtf8(std::string_view text, char32_t& codePoint);

void appendUtf8(std::string& text, char32_t codePoint);

// A code point as the standard names it, "U+200B", for text that must show a character it cannot
// show as itself.
std::string codePointName(char32_t codePoint);

} // namespace quillmoor
