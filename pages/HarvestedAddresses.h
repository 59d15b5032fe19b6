// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// A run that an address-harvesting program takes for an address, read from a page's bytes as
// such a program reads them: no parser, no character references, a pattern of ASCII letters,
// digits and ".", "_", "%", "+", "-" around an "@" (or "%40"), and a domain with a dot and a
// top-level domain of letters. What the page's reader and a parser see does not matter to it:
// a repeated attribute, an end tag's attributes and a doctype are read like text.
struct HarvestedAddress
{
    std::size_t offset = 0;
    std::size_t length = 0;
    // Where its "@" (or the "%" of "%40") stands.
    std::size_t sign = 0;
};

std::vector<HarvestedAddress> harvestedAddresses(std::string_view bytes);

} // namespace quillmoor::pages
