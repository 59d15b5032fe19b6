// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressContext.h"

#include "HtmlEscape.h"
#include "PageRewriter.h"

namespace quillmoor::pages {
namespace {

// How far back a word is read for a URL's or a pattern's marks: farther than any scheme, host
// and path that a page shows in its text, and a bound, so that a page without spaces is read once.
constexpr std::size_t LongestWordBefore = 256;

// The characters a URL or a pattern is written with in running text: ASCII but spaces, quotes
// and the brackets that text puts around a URL.
bool continuesWord(char c)
{
    return c > 0x20 && c < 0x7F && c != '<' && c != '>' && c != '(' && c != ')' && c != '[' &&
           c != ']' && c != '"' && c != '\'' && c != '`';
}

std::size_t wordStart(std::string_view text, std::size_t floor, std::size_t begin)
{
    std::size_t start = begin;
    const std::size_t reach = begin - floor > LongestWordBefore ? begin - LongestWordBefore : floor;
    while (start > reach && continuesWord(text[start - 1])) {
        --start;
    }
    return start;
}

bool isAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What may stand right after an address that ends a sentence, a clause or a quotation.
bool endsAddress(char c)
{
    constexpr std::string_view Ending = ".,;:!?)]}>\"'<([{`";
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F ||
           Ending.find(c) != std::string_view::npos;
}

// What follows the domain tells a remote ("host:path"), a URL's path or query, or an address
// that runs on into the next word.
AddressPlace placeAfter(std::string_view text, std::size_t end)
{
    if (end >= text.size() || static_cast<unsigned char>(text[end]) >= 0x80) {
        return AddressPlace::Mailbox;
    }
    const char next = end + 1 < text.size() ? text[end + 1] : ' ';
    switch (text[end]) {
    case '/':
        return AddressPlace::InUrl;
    case ':':
        return isAsciiAlphanumeric(next) || next == '/' || next == '~' || next == '.' || next == '_'
                   ? AddressPlace::Remote
                   : AddressPlace::Mailbox;
    case '?':
        return isAsciiAlphanumeric(next) ? AddressPlace::InUrl : AddressPlace::Mailbox;
    default:
        return endsAddress(text[end]) ? AddressPlace::Mailbox : AddressPlace::RunsOn;
    }
}

} // namespace

AddressContext addressContext(std::string_view text, std::size_t floor, std::size_t begin,
                              std::size_t sign, std::size_t signLength, std::size_t end,
                              Reading reading)
{
    if (signLength > 1) {
        // A percent-encoded "@" is written so only inside a URL.
        return {AddressPlace::InUrl, begin};
    }
    const std::size_t start = wordStart(text, floor, begin);
    const std::string_view word = text.substr(start, sign - start);
    // "mailto:jane@example.org?subject=Hi" written out is the address, query and all.
    if (asciiLowercase(text.substr(start, begin - start)).ends_with("mailto:")) {
        return {AddressPlace::Mailbox, begin};
    }
    if (word.find('/') != std::string_view::npos) {
        return {AddressPlace::InUrl, begin};
    }
    if (reading == Reading::Url && begin > start &&
        std::string_view("?=&#").find(text[begin - 1]) != std::string_view::npos) {
        return {AddressPlace::InUrl, begin};
    }
    if (word.find_first_of("{}*") != std::string_view::npos) {
        std::size_t patternBegin = start;
        while (patternBegin < begin && text[patternBegin] == ',') {
            ++patternBegin;
        }
        return {AddressPlace::Pattern, patternBegin};
    }
    return {placeAfter(text, end), begin};
}

std::string_view reasonOf(AddressPlace place)
{
    switch (place) {
    case AddressPlace::InUrl:
        return reason::InUrl;
    case AddressPlace::Remote:
        return reason::Remote;
    case AddressPlace::Pattern:
        return reason::Pattern;
    case AddressPlace::RunsOn:
        return reason::RunsOn;
    case AddressPlace::Mailbox:
        break;
    }
    return {};
}

} // namespace quillmoor::pages
