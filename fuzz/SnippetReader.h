// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::fuzz {

// A generated text taken apart by its format, written separately from the generator: the
// script's halves decoded as a browser reads them, and the false addresses.
struct ReadSnippet
{
    std::vector<std::string> localParts;
    std::vector<std::string> domains;
    std::vector<std::string> falseAddresses;
    bool hasFalseAddressBlock = false;
};

// Reads a text made for entryCount addresses. Any byte outside the fixed text of the format,
// the escapes of the two arrays and the false addresses is a failure, with the reason in error.
bool readSnippet(std::string_view text, std::size_t entryCount, ReadSnippet& snippet,
                 std::string& error);

} // namespace quillmoor::fuzz
