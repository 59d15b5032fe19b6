// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillmoor {

// The characters an address may hold outside a quoted local part (and "/"), each with its byte
// value in base 8 without leading zeros: entry i of EscapeCodes belongs to entry i of EscapeChars.
inline constexpr std::array<char, 69> EscapeChars = {
    '~', '#', '-', '.', '/', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '@', 'A', 'B',
    'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T',
    'U', 'V', 'W', 'X', 'Y', 'Z', '_', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k',
    'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

inline constexpr std::array<std::string_view, 69> EscapeCodes = {
    "176", "43",  "55",  "56",  "57",  "60",  "61",  "62",  "63",  "64",  "65",  "66",
    "67",  "70",  "71",  "100", "101", "102", "103", "104", "105", "106", "107", "110",
    "111", "112", "113", "114", "115", "116", "117", "120", "121", "122", "123", "124",
    "125", "126", "127", "130", "131", "132", "137", "141", "142", "143", "144", "145",
    "146", "147", "150", "151", "152", "153", "154", "155", "156", "157", "160", "161",
    "162", "163", "164", "165", "166", "167", "170", "171", "172"};

// Writes every character of text as a JavaScript octal escape: a backslash and the character's
// byte value in base 8. In a double-quoted script string the result reads back as text.
// "#" and every ASCII character that a mailto: address may not hold as it is ("%", "?", ",",
// "/", a space, a quote, TAB, ...) are written as the escapes of their percent-encoding for the
// generated script, so that the address it puts together reads back as typed.
std::string EncodeOctal(std::string_view text);

// The most bytes that one character's escapes take.
inline constexpr std::size_t MaxEscapeLength = 20;

// EncodeOctal, written at out, which must have room for MaxEscapeLength bytes a character of
// text (the bytes past the end of the escapes may be overwritten). Returns the end of the escapes.
char* writeOctal(char* out, std::string_view text);

// The header fields of a mailto: URL (the query after its "?", "subject=Hi&body=..."), written as
// escapes for the generated script to append to the address as they are: characters that a
// URL's query may hold stand for themselves, any other byte (a space, a quote, a byte of UTF-8)
// is percent-encoded, and "%" is encoded once more for unescape(). Room as for writeOctal().
char* writeOctalQuery(char* out, std::string_view query);

} // namespace quillmoor
