// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OctalEncoder.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace quillmoor {
namespace {

// The escapes written for one character: at most five characters of four bytes each. Most are
// one escape of three or four bytes, which a single four-byte store writes.
struct Escape
{
    std::array<char, MaxEscapeLength> text{};
    std::uint8_t length = 0;

    constexpr void append(char c) { text[length++] = c; }
};

constexpr void appendOctalEscape(Escape& escape, unsigned byte)
{
    std::array<char, 3> reversed{};
    std::size_t digits = 0;
    do {
        reversed[digits++] = static_cast<char>('0' + byte % 8);
        byte /= 8;
    } while (byte != 0);
    escape.append('\\');
    while (digits > 0) {
        escape.append(reversed[--digits]);
    }
}

constexpr Escape escapeFromCode(std::string_view code)
{
    Escape escape;
    escape.append('\\');
    for (const char digit : code) {
        escape.append(digit);
    }
    return escape;
}

// The page's script passes each half through unescape() and then into a mailto: address. Both
// read "%41" as "A"; the address reads "#" as the start of a fragment, "?" as the start of a
// query and "," as the end of a recipient, and the browser drops TAB, LF and CR from it. So every
// ASCII character that RFC 6068 does not let a mailto: address hold as it is stands in the script
// as its percent-encoding, with the "%" once more encoded for unescape(): "%" as "%2525", "#" as
// "%2523". The mail program then decodes it back. Latin-1 letters need nothing: the browser
// sends them on as UTF-8.
constexpr bool isLiteralInMailto(unsigned byte)
{
    constexpr std::string_view Allowed = "-._~!$'()*+:@";
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') ||
           Allowed.find(static_cast<char>(byte)) != std::string_view::npos;
}

constexpr bool needsPercentEncoding(unsigned byte)
{
    return byte < 0x80 && !isLiteralInMailto(byte);
}

constexpr Escape percentEncodedEscape(unsigned byte)
{
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    Escape escape;
    for (const char c : {'%', '2', '5', HexDigits[byte / 16], HexDigits[byte % 16]}) {
        appendOctalEscape(escape, static_cast<unsigned char>(c));
    }
    return escape;
}

// The table characters take their codes from EscapeCodes, except "#" and "/", which a mailto:
// address may not hold. A character outside the table can only come from a quoted local part
// (a space, a quote, "<", a Latin-1 letter, ...); it is escaped all the same, so that no
// character of an address ever stands in the page as it is.
constexpr std::array<Escape, 256> buildEscapes()
{
    std::array<Escape, 256> escapes{};
    for (unsigned byte = 0; byte < escapes.size(); ++byte) {
        appendOctalEscape(escapes[byte], byte);
    }
    for (std::size_t i = 0; i < EscapeChars.size(); ++i) {
        escapes[static_cast<unsigned char>(EscapeChars[i])] = escapeFromCode(EscapeCodes[i]);
    }
    for (unsigned byte = 0; byte < escapes.size(); ++byte) {
        if (needsPercentEncoding(byte)) {
            escapes[byte] = percentEncodedEscape(byte);
        }
    }
    return escapes;
}

constexpr std::array<Escape, 256> Escapes = buildEscapes();

constexpr std::size_t ShortEscape = 4;

// Every escape's first four bytes in the low half of a word and its length in the high half: one
// load and one four-byte store write the escape of nearly every character. Only the
// percent-encoded characters need more than four bytes.
constexpr std::array<std::uint64_t, 256> buildShortEscapes()
{
    std::array<std::uint64_t, 256> table{};
    for (std::size_t byte = 0; byte < Escapes.size(); ++byte) {
        std::uint64_t entry = std::uint64_t{Escapes[byte].length} << 32;
        for (std::size_t i = 0; i < ShortEscape; ++i) {
            const auto c = static_cast<unsigned char>(Escapes[byte].text[i]);
            // In the order of the bytes in memory on a little-endian machine.
            entry |= std::uint64_t{c} << (8 * i);
        }
        table[byte] = entry;
    }
    return table;
}

constexpr std::array<std::uint64_t, 256> ShortEscapes = buildShortEscapes();

} // namespace

std::string EncodeOctal(std::string_view text)
{
    std::string encoded(text.size() * MaxEscapeLength, '\0');
    encoded.resize(static_cast<std::size_t>(writeOctal(encoded.data(), text) - encoded.data()));
    return encoded;
}

char* writeOctal(char* out, std::string_view text)
{
    static_assert(std::endian::native == std::endian::little);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const std::uint64_t entry = ShortEscapes[byte];
        const auto head = static_cast<std::uint32_t>(entry);
        std::memcpy(out, &head, ShortEscape);
        const std::size_t length = entry >> 32;
        if (length > ShortEscape) {
            std::memcpy(out, Escapes[byte].text.data(), MaxEscapeLength);
        }
        out += length;
    }
    return out;
}

namespace {

// RFC 3986: what the query of a URL may hold as it is.
constexpr bool isLiteralInQuery(unsigned char byte)
{
    constexpr std::string_view Allowed = "-._~!$&'()*+,;=:@/?";
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') ||
           Allowed.find(static_cast<char>(byte)) != std::string_view::npos;
}

constexpr Escape queryEscape(unsigned byte)
{
    if (byte == '%') {
        Escape escape;
        for (const char c : {'%', '2', '5'}) {
            appendOctalEscape(escape, static_cast<unsigned char>(c));
        }
        return escape;
    }
    if (!isLiteralInQuery(static_cast<unsigned char>(byte))) {
        return percentEncodedEscape(byte);
    }
    Escape escape;
    appendOctalEscape(escape, byte);
    return escape;
}

constexpr std::array<Escape, 256> buildQueryEscapes()
{
    std::array<Escape, 256> escapes{};
    for (unsigned byte = 0; byte < escapes.size(); ++byte) {
        escapes[byte] = queryEscape(byte);
    }
    return escapes;
}

constexpr std::array<Escape, 256> QueryEscapes = buildQueryEscapes();

} // namespace

char* writeOctalQuery(char* out, std::string_view query)
{
    for (const char c : query) {
        const Escape& escape = QueryEscapes[static_cast<unsigned char>(c)];
        std::memcpy(out, escape.text.data(), MaxEscapeLength);
        out += escape.length;
    }
    return out;
}

} // namespace quillmoor
