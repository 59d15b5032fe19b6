// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressFinder.h"

#include "HtmlText.h"
#include "TextCharacters.h"

#include "HtmlEscape.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quillmoor::pages {
namespace {

// The longest local part the standards allow, which bounds the search for a quote's opening.
constexpr std::size_t LongestLocalPart = 64;

// What ends a run of an address: spaces, control characters, Unicode's spaces and punctuation,
// and the ASCII delimiters given.
bool endsRun(char32_t c, std::string_view asciiDelimiters)
{
    if (c >= 0x80) {
        return isUnicodeSpaceOrPunctuation(c);
    }
    return c <= 0x20 || c == 0x7F ||
           asciiDelimiters.find(static_cast<char>(c)) != std::string_view::npos;
}

// What ends a local part read as part of a URL (around a percent-encoded "@"), and a quoted one's
// opening: punctuation that text puts around an address (brackets, quotes, commas, colons as in
// "mailto:", slashes, and the query's "?", "=" and "&").
constexpr std::string_view UrlDelimiters = "<>()[]{},;:\"'`|\\/!?*=&";

// What ends a local part in text, read as widely as the standards allow but for a URL's path:
// every other character of RFC 5322's atext ("!#$%&'*+-=?^_`{|}~" beside letters and digits) and
// the dot belong to it, so that "jane+news@example.org" is found whole; "/" stands between a
// URL's path and what follows it.
constexpr std::string_view LocalPartDelimiters = "<>()[],;:\"\\@/";

// The ASCII characters of a domain as text writes it; "@" keeps the run, so that a run with two
// is one address, refused. No host name holds "_", but harvesters read on through it
// ("tony@tiremove_thisger.net"), so the run does too, and the rules then judge it.
bool continuesDomain(char32_t c)
{
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '@' || c == '_';
}

bool isAsciiDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

// Where a word changes script: a letter of one script right after one of another.
bool changesScript(Script& current, char32_t c)
{
    const Script script = scriptOf(c);
    if (script == Script::None) {
        return false;
    }
    if (current != Script::None && script != current) {
        return true;
    }
    current = script;
    return false;
}

// Where the local part that ends at sign starts: after what ends a run, and within one script.
// Han, kana and Hangul put no space between words, and digits after them begin a new one:
// "联系12345@qq.com" is "联系" and "12345@qq.com".
std::size_t localPartStart(std::string_view text, std::size_t floor, std::size_t sign,
                           std::string_view delimiters)
{
    std::size_t begin = sign;
    Script script = Script::None;
    char32_t after = 0;
    while (begin > floor) {
        char32_t c = 0;
        const std::size_t previous = characterBefore(text, begin, c);
        if (endsRun(c, delimiters) || changesScript(script, c) ||
            (isAsciiDigit(after) && writesWithoutSpaces(c))) {
            break;
        }
        begin = previous;
        after = c;
    }
    return begin;
}

// Where the domain that starts at from ends: at what no domain holds, and where a label changes
// script ("example.orgまで").
std::size_t domainEnd(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    Script script = Script::None;
    while (end < text.size()) {
        char32_t c = 0;
        const std::size_t length = characterAt(text, end, c);
        if (c == '.') {
            script = Script::None;
        } else if (endsRun(c, {}) || !continuesDomain(c) || changesScript(script, c)) {
            break;
        }
        end += length;
    }
    return end;
}

// Image and other file names that look like addresses, and systemd's template units
// ("pg_dump@main.service"): no top-level domain is spelt so.
bool isFileName(std::string_view topLevel)
{
    constexpr std::array<std::string_view, 27> Extensions = {
        "png",   "jpg",    "jpeg",  "gif",       "svg",   "webp",  "avif", "ico",     "bmp",
        "tiff",  "css",    "js",    "html",      "htm",   "pdf",   "json", "service", "socket",
        "timer", "target", "mount", "automount", "slice", "scope", "swap", "path",    "device"};
    const std::string extension = asciiLowercase(topLevel);
    return std::find(Extensions.begin(), Extensions.end(), extension) != Extensions.end();
}

bool isPercentAt(std::string_view text, std::size_t offset)
{
    return offset + 3 <= text.size() && text[offset] == '%' && text[offset + 1] == '4' &&
           text[offset + 2] == '0';
}

// Whether the last domain of a run (after its last "@") ends in a top-level domain.
bool endsWithTopLevelDomain(std::string_view domain)
{
    const auto lastAt = domain.rfind('@');
    const std::string_view lastDomain =
        lastAt == std::string_view::npos ? domain : domain.substr(lastAt + 1);
    const auto lastDot = lastDomain.rfind('.');
    return lastDot != std::string_view::npos && isTopLevelDomain(lastDomain.substr(lastDot + 1));
}

// Where a local part's run starts once the apostrophes that open it as a quote ('jane@...') and
// the invisible characters before it, which belong to no address, are left out.
std::size_t afterLeadingQuotesAndInvisibles(std::string_view text, std::size_t begin,
                                            std::size_t sign)
{
    while (begin < sign) {
        char32_t c = 0;
        const std::size_t length = characterAt(text, begin, c);
        if (c != '\'' && !isInvisible(c)) {
            break;
        }
        begin += length;
    }
    return begin;
}

// Where a domain's run ends once the sentence's dots, hyphens and closing apostrophes, and
// invisible characters after it, are left out.
std::size_t beforeTrailingPunctuation(std::string_view text, std::size_t domainStart,
                                      std::size_t end)
{
    while (end > domainStart) {
        char32_t c = 0;
        const std::size_t previous = characterBefore(text, end, c);
        if (c != '.' && c != '-' && c != '\'' && !isInvisible(c)) {
            break;
        }
        end = previous;
    }
    return end;
}

// A local part in double quotes ends at the quote before the "@": its opening quote, where one
// stands within reach at the start of a run, begins the address. Nothing before floor is
// looked at: an address read before ends there, and no address starts inside another.
std::size_t quotedLocalPartStart(std::string_view text, std::size_t floor, std::size_t closingQuote)
{
    const std::size_t reach =
        std::max(floor, closingQuote > LongestLocalPart ? closingQuote - LongestLocalPart : 0);
    for (std::size_t i = closingQuote; i > reach;) {
        --i;
        const char c = text[i];
        if (c == '\n' || c == '<' || c == '>') {
            return std::string_view::npos;
        }
        if (c == '"' && (i == 0 || text[i - 1] != '\\')) {
            char32_t before = ' ';
            if (i > 0) {
                characterBefore(text, i, before);
            }
            return i + 1 < closingQuote && endsRun(before, UrlDelimiters) ? i
                                                                          : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::vector<AddressSpan> findAddresses(std::string_view text, Reading reading)
{
    std::vector<AddressSpan> found;
    std::size_t searchFrom = 0;
    // Where the last domain's run ended: a local part starts after it, never inside it.
    std::size_t lastRunEnd = 0;
    while (searchFrom < text.size()) {
        const std::size_t sign = text.find_first_of("@%", searchFrom);
        if (sign == std::string_view::npos) {
            break;
        }
        const bool percentEncoded = text[sign] == '%';
        if (percentEncoded && !isPercentAt(text, sign)) {
            searchFrom = sign + 1;
            continue;
        }
        const std::size_t signLength = percentEncoded ? 3 : 1;

        // A percent-encoded "@" stands in a URL, whose query's "?", "=" and "&" are no part of
        // an address.
        const bool url = percentEncoded || reading == Reading::Url;
        std::size_t begin =
            localPartStart(text, lastRunEnd, sign, url ? UrlDelimiters : LocalPartDelimiters);
        begin = afterLeadingQuotesAndInvisibles(text, begin, sign);
        if (begin == sign && sign > 0 && text[sign - 1] == '"') {
            begin = std::min(begin, quotedLocalPartStart(text, lastRunEnd, sign - 1));
        }

        std::size_t end = domainEnd(text, sign + signLength);
        end = beforeTrailingPunctuation(text, sign + signLength, end);
        if (!endsWithTopLevelDomain(text.substr(sign + signLength, end - sign - signLength))) {
            end = endOfLongestDomain(text, sign + signLength, end);
        }
        searchFrom = std::max(end, sign + signLength);
        const std::size_t floor = lastRunEnd;
        lastRunEnd = searchFrom;

        // Another "@" in the run makes it one refused address, found once; where what follows
        // the last "@" has no top-level domain, the address ends at the second.
        std::string_view domain = text.substr(sign + signLength, end - sign - signLength);
        if (const auto firstAt = domain.find('@');
            firstAt != std::string_view::npos && !endsWithTopLevelDomain(domain)) {
            end = beforeTrailingPunctuation(text, sign + signLength, sign + signLength + firstAt);
            domain = text.substr(sign + signLength, end - sign - signLength);
            searchFrom = std::max(end, sign + signLength);
            lastRunEnd = searchFrom;
        }
        if (begin == sign || !endsWithTopLevelDomain(domain)) {
            continue;
        }
        const AddressContext context =
            addressContext(text, floor, begin, sign, signLength, end, reading);
        // Inside a URL the address is what its punctuation leaves, as a harvester reads it:
        // "contact?to=pat@example.org" holds "pat@example.org".
        if (context.place == AddressPlace::InUrl && !url) {
            begin = afterLeadingQuotesAndInvisibles(
                text, localPartStart(text, floor, sign, UrlDelimiters), sign);
            if (begin == sign) {
                continue;
            }
        } else {
            begin = std::min(begin, context.begin);
        }
        found.push_back({begin, end - begin, sign, percentEncoded, context.place});
    }
    return found;
}

std::optional<char32_t> invisibleCharacterIn(std::string_view address)
{
    for (std::size_t at = 0; at < address.size();) {
        char32_t c = 0;
        at += characterAt(address, at, c);
        if (isInvisible(c)) {
            return c;
        }
    }
    return std::nullopt;
}

bool mayHoldAnAddressInText(std::string_view text)
{
    return text.find('@') != std::string_view::npos || text.find("%40") != std::string_view::npos;
}

bool isTopLevelDomain(std::string_view label)
{
    if (label.size() < 2 || isFileName(label)) {
        return false;
    }
    if (asciiLowercase(label.substr(0, 4)) == "xn--") {
        return true;
    }
    return std::all_of(label.begin(), label.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c));
    });
}

std::size_t endOfLongestDomain(std::string_view text, std::size_t domainStart, std::size_t end)
{
    for (std::size_t dot = end; dot > domainStart;) {
        --dot;
        if (text[dot] == '@') {
            break;
        }
        if (text[dot] != '.') {
            continue;
        }
        std::size_t labelEnd = dot + 1;
        while (labelEnd < end && (static_cast<unsigned char>(text[labelEnd]) >= 0x80 ||
                                  std::isalpha(static_cast<unsigned char>(text[labelEnd])))) {
            ++labelEnd;
        }
        if (labelEnd < end && isTopLevelDomain(text.substr(dot + 1, labelEnd - dot - 1))) {
            return labelEnd;
        }
    }
    return end;
}

std::string addressAt(std::string_view text, const AddressSpan& span)
{
    const std::string_view address = text.substr(span.offset, span.length);
    return span.percentEncoded ? percentDecoded(address) : std::string(address);
}

} // namespace quillmoor::pages
