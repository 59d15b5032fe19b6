// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string_view>

namespace quillmoor::testing {

// The address rules written the way a first attempt would write them: each rule's pattern handed
// to std::regex as it stands. It gives the same verdicts as CheckEmail, but std::regex backtracks
// and recurses once per character, so it is slow and its stack runs out on long input. It serves
// the benchmarks as the measure to beat and the fuzzer as a second opinion on short input.
bool regexCheckEmail(std::string_view address);

} // namespace quillmoor::testing
