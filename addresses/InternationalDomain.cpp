// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "InternationalDomain.h"

#include "HtmlEscape.h"

#include <idn2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace quillmoor {

namespace {

// A label in the "xn--" form must be what IDNA 2008 gives for some Unicode label, exactly: not
// "xn--zz", which decodes to nothing, nor the form of an emoji, which IDNA 2008 forbids.
bool isValidALabel(std::string_view label)
{
    // The library reads up to a terminating null, which a view into the middle of a domain does
    // not have.
    const std::string input(label);
    char* output = nullptr;
    if (idn2_lookup_u8(reinterpret_cast<const std::uint8_t*>(input.c_str()),
                       reinterpret_cast<std::uint8_t**>(&output),
                       IDN2_NONTRANSITIONAL) != IDN2_OK) {
        return false;
    }
    const std::unique_ptr<char, void (*)(void*)> owned(output, std::free);
    // Case is ignored, so "XN--BCHER-KVA" still equals the lowercase form the library gives.
    return asciiLowercase(owned.get()) == asciiLowercase(label);
}

bool hasOnlyValidALabels(std::string_view domain)
{
    // With <= an empty last label gets its pass too. For "a.xn--zz", of size 8, start goes 0, 2, 9
    // and the loop ends.
    for (std::size_t start = 0; start <= domain.size();) {
        const std::size_t end = std::min(domain.find('.', start), domain.size());
        const std::string_view label = domain.substr(start, end - start);
        if (asciiLowercase(label.substr(0, 4)) == "xn--" && !isValidALabel(label)) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::string> convertedToAscii(std::string_view utf8)
{
    // An empty domain also passes here and comes back as an empty string, not as nothing.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(utf8);
    }
    const std::string input(utf8);
    char* output = nullptr;
    // IDN2_NFC_INPUT composes "u" and a combining diaeresis into "ü" first, so both spellings give
    // one domain. Nontransitional processing keeps "ß" as a letter of its own instead of "ss".
    if (idn2_to_ascii_8z(input.c_str(), &output, IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT) !=
        IDN2_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<char, void (*)(void*)> owned(output, std::free);
    return std::string(owned.get());
}

} // namespace

std::optional<std::string> asciiDomain(std::string_view utf8)
{
    auto ascii = convertedToAscii(utf8);
    // Checked after conversion, because ASCII input skips the library and its "xn--" labels have
    // not been looked at yet.
    if (!ascii || !hasOnlyValidALabels(*ascii)) {
        return std::nullopt;
    }
    return ascii;
}

} // namespace quillmoor
