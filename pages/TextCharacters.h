// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor::pages {

// What stands in for a byte that starts no UTF-8 character: a reader sees a replacement
// character there, which belongs to no word.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// The character that starts at offset in UTF-8 text, and its length; a byte that is not UTF-8
// stands alone, as the replacement character.
std::size_t characterAt(std::string_view text, std::size_t offset, char32_t& c);

// Where the character that ends just before offset starts.
std::size_t characterBefore(std::string_view text, std::size_t offset, char32_t& c);

// The character at offset as text, for a finding to name; nothing at the text's end.
std::string characterTextAt(std::string_view text, std::size_t offset);

// Characters that show nothing where they stand: the zero-width space, non-joiner and joiner,
// the word joiner, the zero-width no-break space and the soft hyphen.
bool isInvisible(char32_t c);

// Spaces and punctuation beyond ASCII that text puts around an address: Latin-1's (the no-break
// space, guillemets, the inverted marks) but its letters, the general punctuation block (curly
// quotes, dashes, the ellipsis), CJK punctuation, the full-width forms and the replacement
// character.
bool isUnicodeSpaceOrPunctuation(char32_t c);

// The script a letter is written in, as far as where a word ends goes: ASCII letters and the
// Latin letters beyond them read on into each other ("müller", "bücher"), letters of any other
// script do not read on into Latin ones ("example.orgまで" is "example.org" and "まで").
enum class Script { None, Latin, Other };
Script scriptOf(char32_t c);

// Han, kana and Hangul, which write words with no space between them.
bool writesWithoutSpaces(char32_t c);

} // namespace quillmoor::pages
