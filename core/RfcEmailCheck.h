// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "EmailCheck.h"

#include <cstddef>
#include <string_view>

namespace quillmoor {

// The address rules of the Internet standards, for today's addresses, which the window's rules
// refuse: a local part that is a dot-atom of RFC 5322's characters (so "+" and "'" too) or a
// quoted string; a domain of labels of 1 to 63 letters, digits and hyphens, none starting or
// ending with a hyphen, under a top level of 2 to 63 letters or an "xn--" label; at most 64
// characters before the "@" and 254 in all. The domain must be ASCII already: an international
// one is converted to its "xn--" form first. Gives the first rule broken, or None.
EmailFault FindRfcEmailFault(std::string_view address);

// The standards' limits, in octets of the address as mail carries it.
inline constexpr std::size_t LongestRfcAddress = 254;
inline constexpr std::size_t LongestRfcLocalPart = 64;

// Which rules an address is checked by: the window's (CheckEmail), or the Internet standards'.
enum class AddressRules { Window, Rfc };

EmailFault FindEmailFault(std::string_view address, AddressRules rules);

} // namespace quillmoor
