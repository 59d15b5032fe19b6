// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillmoor {

// Decodes UTF-8 into the core's 8-bit text, one byte per character from U+0000 to U+00FF, in
// place: the result is never longer than the UTF-8, so it overwrites the start of it. ASCII text
// is left as it is. Gives nothing, and leaves the text as it was, for text with a character
// beyond Latin-1 or with bytes that are not UTF-8, since any replacement would change the
// address.
std::optional<std::string_view> latin1FromUtf8InPlace(std::span<char> utf8);

// The core's 8-bit text as UTF-8, to show it again as it was typed.
std::string utf8FromLatin1(std::string_view latin1);

} // namespace quillmoor
