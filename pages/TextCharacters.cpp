// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TextCharacters.h"

#include "Utf8.h"

namespace quillmoor::pages {

// Steps through UTF-8 text one character at a time, forwards and backwards, and sorts characters
// into those that show nothing, those that surround an address and the letters of a script. Broken
// bytes do not stop a walk: each counts as one replacement character, which is punctuation here
// and so ends a word. The tests build on each other, scriptOf() asking the other two before it
// looks at its own ranges. The offset must lie inside the text, as it is not checked.
std::size_t characterAt(std::string_view text, std::size_t offset, char32_t& c)
{
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80) {
        c = byte;
        return 1;
    }
    const std::size_t length = decodeUtf8(text.substr(offset), c);
    if (length == 0) {
        c = ReplacementCharacter;
        return 1;
    }
    return length;
}

// Needs an offset of at least 1. It goes back over continuation bytes, four bytes in all at most,
// which is the longest UTF-8 character.
std::size_t characterBefore(std::string_view text, std::size_t offset, char32_t& c)
{
    std::size_t start = offset - 1;
    while (start > 0 && offset - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    // The character found must end exactly at offset. In "a" followed by a stray 0xA9, the walk
    // back reaches the "a", whose length 1 is not 2, so the stray byte stands alone.
    if (characterAt(text, start, c) != offset - start) {
        start = offset - 1;
        c = ReplacementCharacter;
    }
    return start;
}

bool isInvisible(char32_t c)
{
    return c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

bool isUnicodeSpaceOrPunctuation(char32_t c)
{
    // Must come first: the soft hyphen, 0x200B to 0x200D and 0x2060 lie inside ranges that would
    // count as punctuation below.
    if (isInvisible(c)) {
        return false;
    }
    if (c >= 0x80 && c <= 0xBF) {
        return c != 0xAA && c != 0xB5 && c != 0xBA;
    }
    // The gaps in the full-width ranges are the full-width digits and letters, which can belong to
    // a word.
    return c == 0xD7 || c == 0xF7 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x2BFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFE1F) ||
           (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65) || c == ReplacementCharacter;
}

Script scriptOf(char32_t c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return Script::Latin;
    }
    // Must stay ahead of the Latin range, which spans the multiplication and division signs (0xD7
    // and 0xF7) as well.
    if (c < 0x80 || isInvisible(c) || isUnicodeSpaceOrPunctuation(c)) {
        return Script::None;
    }
    // Latin-1's letters, Latin Extended-A and -B, the IPA block and Latin Extended Additional.
    if ((c >= 0xC0 && c <= 0x2AF) || (c >= 0x1E00 && c <= 0x1EFF)) {
        return Script::Latin;
    }
    // The full-width digits, which are no letters of a script.
    if (c >= 0xFF10 && c <= 0xFF19) {
        return Script::None;
    }
    return Script::Other;
}

bool writesWithoutSpaces(char32_t c)
{
    // Each of these ranges lies within what scriptOf() calls Other, so a character that passes
    // here is never Latin.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x3130 && c <= 0x318F) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF66 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::string characterTextAt(std::string_view text, std::size_t offset)
{
    if (offset >= text.size()) {
        return {};
    }
    char32_t c = 0;
    return std::string(text.substr(offset, characterAt(text, offset, c)));
}

} // namespace quillmoor::pages
