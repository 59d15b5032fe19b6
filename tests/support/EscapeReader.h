// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor::testing {

// What a browser makes of the escapes written for one half of an address: the string literal's
// octal escapes, then the script's unescape(), then the percent-decoding of the mailto: address.
// Nothing when the text is not a run of octal escapes alone.
std::optional<std::string> readBackEscapes(std::string_view escapes);

} // namespace quillmoor::testing
