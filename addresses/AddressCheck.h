// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RfcEmailCheck.h"
#include "TranslatableText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

// Why an address with a character beyond Latin-1 is refused: the script holds 8-bit text.
inline constexpr std::string_view NotLatin1Refusal =
    N_("only Latin-1 characters can be scrambled, and this holds another character or bytes that "
       "are not UTF-8");

// A typed address, UTF-8, as the script will hold it: 8-bit text, its domain in ASCII form under
// the Internet standards' rules. Nothing where it is refused, with the reason in words.
std::optional<std::string> scriptAddress(std::string_view utf8, AddressRules rules,
                                         std::string& refusal);

// The "@" that starts an address's domain: the first one after a quoted local part's closing
// quote, or the first one.
std::size_t domainAtSign(std::string_view address);

// Whether an address's domain is one of domains, or below one ("lists.example.org" is below
// "example.org"), in any case.
bool isAtDomain(std::string_view address, const std::vector<std::string>& domains);

} // namespace quillmoor
