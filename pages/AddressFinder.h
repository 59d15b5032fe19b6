// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// Where something that reads as an e-mail address stands in running text (UTF-8): a run of
// characters around an "@" up to the next space or punctuation that cannot belong to an address
// (ASCII or Unicode: a no-break space, guillemets, curly quotes, dashes, an ellipsis, full-width
// punctuation), with a top-level domain at its end: a last label of letters, or an "xn--" one.
// The run is taken whole, so that "jane+news@example.org" is found as that, and refused by the
// address rules, never as "news@example.org". Trailing dots and hyphens are the sentence's. A
// file name such as "logo@2x.png" and a package version such as "rand@0.8.5" are no address.
//
// Two forms that harvesters read are found too: the at sign percent-encoded ("pat%40example.org",
// as in a URL), and a local part in double quotes ("\"john smith\"@example.org").
struct AddressSpan
{
    std::size_t offset = 0;
    std::size_t length = 0;
    // The at sign is "%40": the address is the span percent-decoded.
    bool percentEncoded = false;
};

// Under the Internet standards' rules an apostrophe may stand in a local part ("o'brien"): it
// then belongs to the run, unless it opens or closes it as a quote.
std::vector<AddressSpan> findAddresses(std::string_view text, bool apostrophes = false);

// Whether decoded text (a browser's reading, references replaced) can hold anything that
// findAddresses() finds: an "@", as it stands or percent-encoded.
bool mayHoldAnAddressInText(std::string_view text);

// The address a span stands for, as a mail program would take it.
std::string addressAt(std::string_view text, const AddressSpan& span);

} // namespace quillmoor::pages
