// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Validation against any bytes, checked against the rules' patterns run by std::regex.

#include "EmailCheck.h"
#include "RegexEmailCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string_view>

namespace {

// std::regex recurses once per character, so the second opinion is asked on short inputs only.
constexpr std::size_t LongestForRegex = 400;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const bool accepted = quillmoor::CheckEmail(address);
    if (size <= LongestForRegex && accepted != quillmoor::testing::regexCheckEmail(address)) {
        std::fprintf(stderr, "CheckEmail says %s, the patterns say otherwise\n",
                     accepted ? "accepted" : "refused");
        std::abort();
    }
    return 0;
}
