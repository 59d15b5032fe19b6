// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "PageRewriter.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillmoor::site {

// Text from outside as a JSON string, quotes included, valid whatever the bytes: the quote, the
// backslash and every control character (C0, DEL, C1) are escaped, and so are U+2028 and U+2029,
// which JavaScript once read as line ends; a byte that is not part of valid UTF-8 becomes
// U+FFFD, since JSON text is Unicode.
std::string jsonString(std::string_view text);

// One JSON object for a finding of the page mode, on one line, for CI annotations and the site
// window's export alike: the reason's stable name beside its English words. A finding about a
// file as a whole has no address. Standard input ("-") is "<stdin>".
std::string findingJsonLine(const std::filesystem::path& path, std::size_t line, std::size_t column,
                            const pages::PageFinding& finding, const std::string& why);

// The same for a finding about a file as a whole: no place in it and no address.
std::string fileJsonLine(const std::filesystem::path& path, std::string_view reason,
                         const std::string& why);

} // namespace quillmoor::site
