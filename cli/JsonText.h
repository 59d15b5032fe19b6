// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string>
#include <string_view>

namespace quillmoor::cli {

// Text from outside as a JSON string, quotes included, valid whatever the bytes: the quote, the
// backslash and every control character (C0, DEL, C1) are escaped, and so are U+2028 and U+2029,
// which JavaScript once read as line ends; a byte that is not part of valid UTF-8 becomes
// U+FFFD, since JSON text is Unicode.
std::string jsonString(std::string_view text);

} // namespace quillmoor::cli
