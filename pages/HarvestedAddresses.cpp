// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HarvestedAddresses.h"

#include "AddressFinder.h"

namespace quillmoor::pages {
namespace {

// Finds addresses by walking outwards from each "@" or "%40": back over the local part, forward
// over the domain, then trimming both and testing the last label. A floor that moves forward with
// each find or failure keeps the runs from overlapping.
bool isAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Before a "%40" a "%" ends the local part, as it may belong to another escape.
bool inLocalPart(char c, bool percentSign)
{
    return isAlphanumeric(c) || c == '.' || c == '_' || c == '+' || c == '-' ||
           (c == '%' && !percentSign);
}

// Some harvesters read "_" as a word's character, in a domain too.
bool inDomain(char c)
{
    return isAlphanumeric(c) || c == '.' || c == '-' || c == '_';
}

} // namespace

std::vector<HarvestedAddress> harvestedAddresses(std::string_view bytes)
{
    std::vector<HarvestedAddress> found;
    // A local part never reaches back into the last address found, nor past an "@".
    std::size_t floor = 0;
    for (std::size_t sign = bytes.find_first_of("@%"); sign != std::string_view::npos;
         sign = bytes.find_first_of("@%", sign + 1)) {
        const bool percentSign = bytes[sign] == '%';
        if ((percentSign && bytes.substr(sign, 3) != "%40") || sign < floor) {
            continue;
        }
        std::size_t begin = sign;
        while (begin > floor && inLocalPart(bytes[begin - 1], percentSign)) {
            --begin;
        }
        while (begin < sign && bytes[begin] == '.') {
            ++begin;
        }
        const std::size_t domainStart = sign + (percentSign ? 3 : 1);
        std::size_t end = domainStart;
        while (end < bytes.size() && inDomain(bytes[end])) {
            ++end;
        }
        while (end > domainStart && (bytes[end - 1] == '.' || bytes[end - 1] == '-')) {
            --end;
        }
        std::string_view domain = bytes.substr(domainStart, end - domainStart);
        // A last label that is no top-level domain gets a second try through endOfLongestDomain.
        if (const auto dot = domain.rfind('.');
            dot == std::string_view::npos || !isTopLevelDomain(domain.substr(dot + 1))) {
            end = endOfLongestDomain(bytes, domainStart, end);
            domain = bytes.substr(domainStart, end - domainStart);
        }
        const auto lastDot = domain.rfind('.');
        // Refuses an empty local part and a domain whose only dot leads it, as in "a@.com".
        if (begin == sign || lastDot == std::string_view::npos || lastDot == 0 ||
            !isTopLevelDomain(domain.substr(lastDot + 1))) {
            // The next local part may not start before this failed sign.
            floor = sign + 1;
            continue;
        }
        found.push_back({begin, end - begin, sign});
        floor = end;
    }
    return found;
}

} // namespace quillmoor::pages
