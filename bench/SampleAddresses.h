// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillmoor::bench {

// Addresses as people type them: mostly valid, some with the usual mistakes. The same every run.
std::vector<std::string> mixedAddresses(std::size_t count);

// Distinct valid addresses.
std::vector<std::string> validAddresses(std::size_t count);

} // namespace quillmoor::bench
