// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillmoor::cli {

// Where something that reads as an e-mail address stands in running text: a run of characters
// around an "@" up to the next space or punctuation that cannot belong to an address, with a dot
// in its domain. The run is taken whole, so that "jane+news@example.org" is found as that,
// and refused by the address rules, never as "news@example.org". Trailing dots and hyphens are
// the sentence's. A file name such as "logo@2x.png" is no address.
struct AddressSpan
{
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Under the Internet standards' rules an apostrophe may stand in a local part ("o'brien"): it
// then belongs to the run, unless it opens or closes it as a quote.
std::vector<AddressSpan> findAddresses(std::string_view text, bool apostrophes = false);

} // namespace quillmoor::cli
