// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "InternationalDomain.h"

#include <idn2.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quillmoor::cli {

std::optional<std::string> asciiDomain(std::string_view utf8)
{
    // ASCII text, empty included, comes back unchanged, without libidn2 checking or lowercasing
    // it.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(utf8);
    }
    const std::string input(utf8);
    char* output = nullptr;
    // Nontransitional processing keeps the sharp s: "faß.de" gives "xn--fa-hia.de", not "fass.de".
    if (idn2_to_ascii_8z(input.c_str(), &output, IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT) !=
        IDN2_OK) {
        return std::nullopt;
    }
    // The library allocated output; this frees it even if copying the string throws.
    const std::unique_ptr<char, void (*)(void*)> owned(output, std::free);
    return std::string(owned.get());
}

} // namespace quillmoor::cli
