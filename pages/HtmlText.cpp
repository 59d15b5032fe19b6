// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HtmlText.h"

#include "HtmlEscape.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace quillmoor::pages {
namespace {

// Turns page bytes into UTF-8 text and back, keeping track of where each piece came from. Decoding
// resolves character references and windows-1252 bytes, and records marks from which a position in
// the text leads back to the source. The other conversions work on whole strings: non-ASCII
// characters to numeric references and back, percent escapes, and transcoding with an offset for
// each byte. Input that cannot be decoded is replaced or copied one byte at a time, so the loops
// move on.
constexpr char32_t ReplacementCharacter = 0xFFFD;

// windows-1252's characters for the bytes 0x80 to 0x9F; numeric references to these code points
// mean them too.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Names are compared with case, so "Hat" matches and "hat" does not.
struct NamedReference
{
    std::string_view name;
    char32_t character;
};

// The references that can stand for a character of an address, or around one, and the common
// ones of running text. A reference that is not here is kept as it is; the check of the
// rewritten page reads it as a browser does, so an address hidden behind one is still reported.
constexpr std::array<NamedReference, 41> NamedReferences = {{
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},     {"quot", '"'},      {"apos", '\''},
    {"nbsp", 0xA0},    {"commat", '@'},   {"period", '.'}, {"hyphen", 0x2010}, {"dash", 0x2010},
    {"lowbar", '_'},   {"UnderBar", '_'}, {"num", '#'},    {"tilde", 0x2DC},   {"excl", '!'},
    {"dollar", '$'},   {"percnt", '%'},   {"ast", '*'},    {"plus", '+'},      {"comma", ','},
    {"colon", ':'},    {"semi", ';'},     {"equals", '='}, {"quest", '?'},     {"lsqb", '['},
    {"rsqb", ']'},     {"lcub", '{'},     {"rcub", '}'},   {"verbar", '|'},    {"vert", '|'},
    {"sol", '/'},      {"bsol", '\\'},    {"Hat", '^'},    {"grave", '`'},     {"lpar", '('},
    {"rpar", ')'},     {"copy", 0xA9},    {"reg", 0xAE},   {"shy", 0xAD},      {"ndash", 0x2013},
    {"mdash", 0x2014},
}};

// Legacy references that browsers also read without the semicolon.
constexpr std::array<std::string_view, 5> WithoutSemicolon = {"amp", "lt", "gt", "quot", "nbsp"};

// What a numeric reference's number stands for, as the HTML standard reads it.
char32_t characterForNumber(std::uint32_t number)
{
    if (number == 0 || number > 0x10FFFF || (number >= 0xD800 && number <= 0xDFFF)) {
        return ReplacementCharacter;
    }
    // "&#150;" is 0x96, entry 22 of the table, and so gives the en dash 0x2013.
    if (number >= 0x80 && number <= 0x9F) {
        return Windows1252High[number - 0x80];
    }
    return number;
}

bool isHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int hexDigit(char c)
{
    // Needs a character that isHex accepts. Setting bit 0x20 makes a letter lowercase, so "F" and
    // "f" both give 15.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}

bool isAlphanumeric(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// A reference at the start of raw (which starts with "&"): its length and character, or a
// length of 0 where none stands there.
std::size_t readReference(std::string_view raw, char32_t& character)
{
    if (raw.size() > 2 && raw[1] == '#') {
        const bool hex = raw[2] == 'x' || raw[2] == 'X';
        std::size_t i = hex ? 3 : 2;
        std::uint32_t number = 0;
        const std::size_t firstDigit = i;
        for (; i < raw.size() && (hex ? isHex(raw[i]) : isDecimal(raw[i])); ++i) {
            const auto digit = static_cast<std::uint32_t>(
                isDecimal(raw[i]) ? raw[i] - '0' : (raw[i] | 0x20) - 'a' + 10);
            // Stops at one past the last code point, so a long run of digits cannot overflow and
            // still ends up as the replacement character.
            number = std::min<std::uint32_t>(number * (hex ? 16 : 10) + digit, 0x110000);
        }
        // "&#;" and "&#x" have no digits and stay as text.
        if (i == firstDigit) {
            return 0;
        }
        character = characterForNumber(number);
        // The semicolon is optional after a number: "&#64x" gives "@" with a length of 4.
        return i < raw.size() && raw[i] == ';' ? i + 1 : i;
    }
    std::size_t end = 1;
    while (end < raw.size() && isAlphanumeric(raw[end])) {
        ++end;
    }
    // The name is the whole run of letters and digits, so "&ampx" matches nothing, while "&amp="
    // is read as "&" with a length of 4.
    const std::string_view name = raw.substr(1, end - 1);
    const bool terminated = end < raw.size() && raw[end] == ';';
    for (const NamedReference& reference : NamedReferences) {
        if (reference.name == name &&
            (terminated || std::find(WithoutSemicolon.begin(), WithoutSemicolon.end(), name) !=
                               WithoutSemicolon.end())) {
            character = reference.character;
            return terminated ? end + 1 : end;
        }
    }
    return 0;
}

// One character of the raw bytes at the start of raw, in the page's encoding: its length.
std::size_t readCharacter(std::string_view raw, PageEncoding encoding, char32_t& character)
{
    // Needs at least one byte in raw. ASCII is the same in the encodings read here.
    const auto byte = static_cast<unsigned char>(raw[0]);
    if (byte < 0x80) {
        character = byte;
        return 1;
    }
    if (encoding == PageEncoding::Windows1252) {
        character = byte <= 0x9F ? Windows1252High[byte - 0x80] : byte;
        return 1;
    }
    const std::size_t length = decodeUtf8(raw, character);
    // Consumes one byte of malformed UTF-8, so the caller's loop goes on with the next.
    if (length == 0) {
        character = ReplacementCharacter;
        return 1;
    }
    return length;
}

} // namespace

// A missing label counts as UTF-8, and case and outer space are ignored. Latin-1 and ASCII labels
// mean windows-1252, as they do in browsers; a label on neither list gives Unsupported.
PageEncoding encodingForLabel(std::string_view label)
{
    const std::string name = asciiLowercase(trimmedHtmlSpace(label));
    if (name.empty() || name == "utf-8" || name == "utf8" || name == "unicode-1-1-utf-8") {
        return PageEncoding::Utf8;
    }
    constexpr std::array<std::string_view, 12> Windows1252Labels = {
        "windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso_8859-1",
        "latin1",       "l1",     "us-ascii", "ascii",      "cp819",     "ibm819"};
    if (std::find(Windows1252Labels.begin(), Windows1252Labels.end(), name) !=
        Windows1252Labels.end()) {
        return PageEncoding::Windows1252;
    }
    return PageEncoding::Unsupported;
}

std::size_t DecodedText::sourceBegin(std::size_t index) const
{
    if (index >= m_length) {
        return m_sourceLength;
    }
    // Finds the last mark at or before the index. There is one, since the first mark of a text
    // that is not empty has index 0.
    const auto after =
        std::upper_bound(m_marks.begin(), m_marks.end(), index,
                         [](std::size_t at, const Mark& mark) { return at < mark.index; });
    const Mark& mark = *std::prev(after);
    // In a copied run the distance into it counts on in the source; each byte of a decoded
    // character leads to the start of what it was read from. "a&#64;b" has marks at 0, 1 and 2
    // with sources 0, 1 and 6.
    return mark.copied ? mark.source + (index - mark.index) : mark.source;
}

void DecodedText::append(char32_t character, std::size_t source)
{
    // Must come before the text grows, because its size is the new character's index.
    m_marks.push_back({text.size(), source, false});
    appendUtf8(text, character);
    m_length = text.size();
}

void DecodedText::appendCopied(std::string_view bytes, std::size_t source)
{
    // Extends the last mark where the bytes follow on directly in the source too, so a long run
    // needs only one mark.
    const bool continues = !m_marks.empty() && m_marks.back().copied &&
                           m_marks.back().source + (text.size() - m_marks.back().index) == source;
    if (!continues) {
        m_marks.push_back({text.size(), source, true});
    }
    text.append(bytes);
    m_length = text.size();
}

DecodedText decodeHtmlText(std::string_view raw, PageEncoding encoding)
{
    DecodedText decoded;
    decoded.text.reserve(raw.size());
    std::size_t position = 0;
    while (position < raw.size()) {
        // A run without references or bytes beyond ASCII stands as it is.
        std::size_t plain = position;
        // An "&" and bytes beyond ASCII are left to the slower path below, one at a time.
        while (plain < raw.size() && raw[plain] != '&' &&
               static_cast<unsigned char>(raw[plain]) < 0x80) {
            ++plain;
        }
        if (plain > position) {
            decoded.appendCopied(raw.substr(position, plain - position), position);
            position = plain;
            continue;
        }
        char32_t character = 0;
        std::size_t length = 0;
        if (raw[position] == '&') {
            length = readReference(raw.substr(position), character);
        }
        const bool reference = length > 0;
        // An "&" that begins no known reference is read as an ordinary character and stays in the
        // text.
        if (!reference) {
            length = readCharacter(raw.substr(position), encoding, character);
        }
        if (reference) {
            decoded.append(character, position);
        } else {
            std::string utf8;
            appendUtf8(utf8, character);
            // Valid UTF-8 comes out as the same bytes and can join a copied run. A windows-1252 or
            // malformed byte changes its length and needs a mark of its own.
            if (utf8 == raw.substr(position, length)) {
                decoded.appendCopied(utf8, position);
            } else {
                decoded.append(character, position);
            }
        }
        position += length;
    }
    // Gives positions at the text's end a source, which lets a range that reaches the end be
    // mapped.
    decoded.endSourceAt(raw.size());
    return decoded;
}

// Makes the text pure ASCII, so it reads the same in an encoding that extends ASCII: "é" becomes
// "&#233;". Existing references pass through, and each malformed byte becomes "&#65533;".
std::string withCharacterReferences(std::string_view html)
{
    std::string text;
    text.reserve(html.size());
    for (std::size_t position = 0; position < html.size();) {
        if (static_cast<unsigned char>(html[position]) < 0x80) {
            text += html[position++];
            continue;
        }
        char32_t character = 0xFFFD;
        const std::size_t length = decodeUtf8(html.substr(position), character);
        text += "&#" + std::to_string(length == 0 ? 0xFFFD : character) + ";";
        position += std::max<std::size_t>(length, 1);
    }
    return text;
}

// Undoes withCharacterReferences for decimal references from 128 up. Those to ASCII stay, since
// "&#60;" written as "<" would become markup.
std::string withUtf8Characters(std::string_view html)
{
    std::string text;
    text.reserve(html.size());
    for (std::size_t position = 0; position < html.size();) {
        const std::size_t reference = html.find("&#", position);
        const std::size_t end = reference == std::string_view::npos ? std::string_view::npos
                                                                    : html.find(';', reference);
        if (end == std::string_view::npos) {
            text.append(html.substr(position));
            break;
        }
        const std::string_view digits = html.substr(reference + 2, end - reference - 2);
        std::uint32_t number = 0;
        // Seven digits are enough for the last code point, 1114111, and cannot overflow the
        // number.
        const bool decimal = !digits.empty() && digits.size() <= 7 &&
                             std::all_of(digits.begin(), digits.end(), isDecimal);
        for (const char digit : decimal ? digits : std::string_view()) {
            number = number * 10 + static_cast<std::uint32_t>(digit - '0');
        }
        text.append(html.substr(position, reference - position));
        if (decimal && number >= 0x80 && number <= 0x10FFFF &&
            !(number >= 0xD800 && number <= 0xDFFF)) {
            appendUtf8(text, number);
        } else {
            // Hexadecimal, surrogate and out-of-range references are copied with their semicolon.
            text.append(html.substr(reference, end + 1 - reference));
        }
        position = end + 1;
    }
    return text;
}

std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two hex digits after the "%", so "%4" at the end is copied. "%40" gives 4 * 16 + 0
        // = 64, an "@". Decoding runs once: "%2540" becomes "%40".
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            decoded.push_back(
                static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

TranscodedText utf8FromWindows1252(std::string_view windows1252)
{
    TranscodedText transcoded;
    transcoded.text.reserve(windows1252.size() + windows1252.size() / 8);
    transcoded.originalOffset.reserve(windows1252.size() + windows1252.size() / 8 + 1);
    for (std::size_t i = 0; i < windows1252.size(); ++i) {
        char32_t character = 0;
        readCharacter(windows1252.substr(i, 1), PageEncoding::Windows1252, character);
        const std::size_t before = transcoded.text.size();
        appendUtf8(transcoded.text, character);
        // Each byte a character takes in UTF-8 gets the offset of its one source byte: "a"
        // followed by 0x80 gives the offsets 0, 1, 1, 1.
        transcoded.originalOffset.insert(transcoded.originalOffset.end(),
                                         transcoded.text.size() - before, i);
    }
    // One more entry for the end, so that the end of a range can be looked up as well.
    transcoded.originalOffset.push_back(windows1252.size());
    return transcoded;
}

} // namespace quillmoor::pages
