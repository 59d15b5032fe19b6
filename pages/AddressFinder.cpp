// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressFinder.h"

#include "HtmlText.h"

#include "HtmlEscape.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quillmoor::pages {
namespace {

// The longest local part the standards allow, which bounds the search for a quote's opening.
constexpr std::size_t LongestLocalPart = 64;

// Characters that show nothing where they stand: the zero-width space, non-joiner and joiner,
// the word joiner, the zero-width no-break space and the soft hyphen. A browser shows an address
// holding one as one address, and some harvesters read it so: they belong to the run, so that
// such an address is found whole.
bool isInvisible(char32_t c)
{
    return c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

// Spaces and punctuation beyond ASCII that text puts around an address: Latin-1's (the no-break
// space, guillemets, the inverted marks) but its letters, the general punctuation block (curly
// quotes, dashes, the ellipsis), CJK punctuation and the full-width forms.
bool isUnicodeSpaceOrPunctuation(char32_t c)
{
    if (isInvisible(c)) {
        return false;
    }
    if (c >= 0x80 && c <= 0xBF) {
        return c != 0xAA && c != 0xB5 && c != 0xBA;
    }
    return c == 0xD7 || c == 0xF7 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x2BFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFE1F) ||
           (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);
}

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

// What ends a domain, and a local part read as part of a URL (around a percent-encoded "@"):
// punctuation that text puts around an address (brackets, quotes, commas, colons as in
// "mailto:", slashes, and the query's "?", "=" and "&").
constexpr std::string_view UrlDelimiters = "<>()[]{},;:\"'`|\\/!?*=&";

// What ends a local part in text, read as widely as the standards allow: every character of
// RFC 5322's atext ("!#$%&'*+-/=?^_`{|}~" beside letters and digits) and the dot belong to it,
// so that "a/b@example.net" is found whole and never as "b@example.net".
constexpr std::string_view LocalPartDelimiters = "<>()[],;:\"\\@";

// The character that starts at offset, and its length; a byte that is not UTF-8 stands alone,
// as a character of the run.
std::size_t characterAt(std::string_view text, std::size_t offset, char32_t& c)
{
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80) {
        c = byte;
        return 1;
    }
    const std::size_t length = decodeUtf8(text.substr(offset), c);
    if (length == 0) {
        c = 'x';
        return 1;
    }
    return length;
}

// Where the character that ends just before offset starts.
std::size_t characterBefore(std::string_view text, std::size_t offset, char32_t& c)
{
    std::size_t start = offset - 1;
    while (start > 0 && offset - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    if (characterAt(text, start, c) != offset - start) {
        start = offset - 1;
        c = 'x';
    }
    return start;
}

// Image and other file names that look like addresses: no top-level domain is spelt so.
bool isFileName(std::string_view topLevel)
{
    constexpr std::array<std::string_view, 16> Extensions = {
        "png", "jpg",  "jpeg", "gif", "svg",  "webp", "avif", "ico",
        "bmp", "tiff", "css",  "js",  "html", "htm",  "pdf",  "json"};
    const std::string extension = asciiLowercase(topLevel);
    return std::find(Extensions.begin(), Extensions.end(), extension) != Extensions.end();
}

// A top-level domain is two letters or more, in any script, or an "xn--" label; "rand@0.8.5" and
// "pnpm@7.x" have none.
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

bool isPercentAt(std::string_view text, std::size_t offset)
{
    return offset + 3 <= text.size() && text[offset] == '%' && text[offset + 1] == '4' &&
           text[offset + 2] == '0';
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
// stands within reach at the start of a run, begins the address.
std::size_t quotedLocalPartStart(std::string_view text, std::size_t closingQuote)
{
    const std::size_t reach = closingQuote > LongestLocalPart ? closingQuote - LongestLocalPart : 0;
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
        std::size_t begin = sign;
        while (begin > lastRunEnd) {
            char32_t c = 0;
            const std::size_t previous = characterBefore(text, begin, c);
            if (endsRun(c, percentEncoded || reading == Reading::Url ? UrlDelimiters
                                                                     : LocalPartDelimiters)) {
                break;
            }
            begin = previous;
        }
        begin = afterLeadingQuotesAndInvisibles(text, begin, sign);
        if (begin == sign && sign > 0 && text[sign - 1] == '"') {
            begin = std::min(begin, quotedLocalPartStart(text, sign - 1));
        }

        std::size_t end = sign + signLength;
        while (end < text.size()) {
            char32_t c = 0;
            const std::size_t length = characterAt(text, end, c);
            // A domain holds no "%": in a URL, "%20" after it is the next word.
            if (endsRun(c, UrlDelimiters) || c == '%') {
                break;
            }
            end += length;
        }
        end = beforeTrailingPunctuation(text, sign + signLength, end);
        searchFrom = std::max(end, sign + signLength);
        lastRunEnd = searchFrom;

        // Another "@" in the run makes it one refused address, found once.
        const std::string_view domain = text.substr(sign + signLength, end - sign - signLength);
        const auto lastAt = domain.rfind('@');
        const std::string_view lastDomain =
            lastAt == std::string_view::npos ? domain : domain.substr(lastAt + 1);
        const auto lastDot = lastDomain.rfind('.');
        if (begin == sign || lastDot == std::string_view::npos ||
            !isTopLevelDomain(lastDomain.substr(lastDot + 1))) {
            continue;
        }
        found.push_back({begin, end - begin, percentEncoded});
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

std::string addressAt(std::string_view text, const AddressSpan& span)
{
    const std::string_view address = text.substr(span.offset, span.length);
    return span.percentEncoded ? percentDecoded(address) : std::string(address);
}

} // namespace quillmoor::pages
