// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

// A domain typed in Unicode ("bücher.example"), UTF-8, in the ASCII form that mail and the DNS
// use ("xn--bcher-kva.example"), by IDNA 2008 with the UTS #46 mapping, as libidn2 gives it. An
// ASCII domain comes back as it is. Nothing for a domain that has no such form, or whose
// "xn--" labels are not valid IDNA 2008 A-labels.
std::optional<std::string> asciiDomain(std::string_view utf8);

} // namespace quillmoor
