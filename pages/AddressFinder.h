// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// Where something that reads as an e-mail address stands in running text (UTF-8): a run of
// characters around an "@" with a top-level domain at its end (a last label of letters, or an
// "xn--" one). The local part is read as widely as the standards allow: every character RFC 5322
// lets stand in one ("a/b", "x!y", "*", "{$value}"), or a quoted string ("\"john smith\""); the
// domain ends at spaces and punctuation, ASCII or Unicode (a no-break space, guillemets, curly
// quotes, dashes, an ellipsis, full-width punctuation), and its trailing dots and hyphens are the
// sentence's. The run is taken whole, so that "jane+news@example.org" or "a/b@example.net" is
// found as that and judged by the rules in force, never as "news@example.org" or
// "b@example.net". Invisible characters within it (a zero-width space, a word joiner, a soft
// hyphen) stay in the run, as a browser shows it. A file name such as "logo@2x.png" and a package
// version such as "rand@0.8.5" are no address.
//
// The at sign may also be percent-encoded ("pat%40example.org", as in a URL): the local part then
// ends at the URL's punctuation ("?to=pat%40example.org" holds "pat%40example.org"), as it does
// in a text read as a URL.
struct AddressSpan
{
    std::size_t offset = 0;
    std::size_t length = 0;
    // The at sign is "%40": the address is the span percent-decoded.
    bool percentEncoded = false;
};

// How a text is read: as running text, or as a URL (an attribute's value), whose "/", "?", "=",
// "&" and ":" are its own punctuation, so that "//lists.example.org/bug-make@gnu.org" holds
// "bug-make@gnu.org".
enum class Reading { Text, Url };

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

} // namespace quillmoor::pages
