// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageScan.h"

#include <cstdint>
#include <cstring>

namespace quillmoor::pages {
namespace {

// The characters that an address, or the percent-encoding of its "@", needs and that a
// reference may stand for.
bool standsForAnAddressCharacter(std::uint32_t number)
{
    return number == '@' || number == '%';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// A numeric reference at the start of text (after its "&#"), read as the rewriter reads one.
bool numericReferenceMatters(std::string_view text)
{
    const bool hex = !text.empty() && (text[0] == 'x' || text[0] == 'X');
    std::size_t i = hex ? 1 : 0;
    std::uint32_t number = 0;
    const std::size_t first = i;
    for (; i < text.size() && (hex ? isHexDigit(text[i]) : isDigit(text[i])); ++i) {
        const std::uint32_t digit = isDigit(text[i])
                                        ? static_cast<std::uint32_t>(text[i] - '0')
                                        : static_cast<std::uint32_t>((text[i] | 0x20) - 'a' + 10);
        number = number * (hex ? 16 : 10) + digit;
        if (number > 0x110000) {
            return false;
        }
    }
    return i > first && standsForAnAddressCharacter(number);
}

bool referenceMatters(std::string_view text)
{
    if (text.starts_with("#")) {
        return numericReferenceMatters(text.substr(1));
    }
    return text.starts_with("commat;") || text.starts_with("percnt;");
}

// A "%" before "40", or before a reference that may spell it.
bool percentMatters(std::string_view text)
{
    return text.starts_with("40") || text.starts_with("4&") || text.starts_with("&");
}

bool startsAsNoPage(std::string_view page)
{
    constexpr std::string_view Signatures[] = {"\x89PNG",
                                               "GIF8",
                                               "\xFF\xD8\xFF",
                                               "%PDF-",
                                               "PK\x03\x04",
                                               "\x1F\x8B",
                                               "BZh",
                                               "\xFD"
                                               "7zXZ",
                                               "\x7F"
                                               "ELF",
                                               "RIFF",
                                               "\xFF\xFE",
                                               "\xFE\xFF"};
    for (const std::string_view signature : Signatures) {
        if (page.starts_with(signature)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool mayHoldAnAddress(std::string_view page)
{
    if (startsAsNoPage(page) || std::memchr(page.data(), '@', page.size()) != nullptr ||
        std::memchr(page.data(), '\0', page.size()) != nullptr) {
        return true;
    }
    for (std::size_t at = page.find_first_of("&%"); at != std::string_view::npos;
         at = page.find_first_of("&%", at + 1)) {
        const std::string_view rest = page.substr(at + 1);
        if (page[at] == '&' ? referenceMatters(rest) : percentMatters(rest)) {
            return true;
        }
    }
    return false;
}

} // namespace quillmoor::pages
