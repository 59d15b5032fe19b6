// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "AddressContext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// Where something that reads as an e-mail address stands in running text (UTF-8): a run of
// characters around an "@" with a top-level domain at its end (a last label of letters, or an
// "xn--" one). The local part is read as widely as the standards allow but for a URL's "/": every
// other character RFC 5322 lets stand in one ("x!y", "jane+news", "{$value}"), or a quoted string
// ("\"john smith\""). The domain holds letters, digits, hyphens and dots, and its trailing dots
// and hyphens are the sentence's. Either ends where the script changes within a word: in
// "メールjane@example.orgまで" the address is "jane@example.org". The run is taken whole, so that
// "jane+news@example.org" is found as that and judged by the rules in force, never as
// "news@example.org". Invisible characters within it (a zero-width space, a word joiner, a soft
// hyphen) stay in the run, as a browser shows it. A file name such as "logo@2x.png" and a package
// version such as "rand@0.8.5" are no address.
//
// Each run is told by what stands around it (AddressContext): a mailbox, or part of a URL, a
// remote, a pattern, which keep every byte. The at sign may also be percent-encoded
// ("pat%40example.org"), which only a URL does: the local part then ends at the URL's punctuation.
struct AddressSpan
{
    std::size_t offset = 0;
    std::size_t length = 0;
    // Where its "@" stands (or the "%" of "%40").
    std::size_t sign = 0;
    // The at sign is "%40": the address is the span percent-decoded.
    bool percentEncoded = false;
    AddressPlace place = AddressPlace::Mailbox;
};

// An apostrophe belongs to a local part ("o'brien"), unless it opens or closes the run as a
// quote.
std::vector<AddressSpan> findAddresses(std::string_view text, Reading reading = Reading::Text);

// Whether an address holds a character that shows nothing, and which: the first one.
std::optional<char32_t> invisibleCharacterIn(std::string_view address);

// Whether decoded text (a browser's reading, references replaced) can hold anything that
// findAddresses() finds: an "@", as it stands or percent-encoded.
bool mayHoldAnAddressInText(std::string_view text);

// The address a span stands for, as a mail program would take it.
std::string addressAt(std::string_view text, const AddressSpan& span);

// Where the run of a domain between domainStart and end ends, if it ends in no top-level domain:
// at the end of the longest part of it that does, as harvesters read it ("example.org" of
// "example.org-listen", of "example.org_x", of "example.org2"); end where no part does.
std::size_t endOfLongestDomain(std::string_view text, std::size_t domainStart, std::size_t end);

// Whether a domain's last label can end an address: two letters or more, in any script, or an
// "xn--" label, and no file name's extension ("png", "js").
bool isTopLevelDomain(std::string_view label);

} // namespace quillmoor::pages
