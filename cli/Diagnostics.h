// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor::cli {

inline constexpr std::string_view ProgramName = "quillmoor-cli";

// One line on standard error, after the program's name.
void reportLine(const std::string& message);

// The same line as text, for a report that is written later, in its turn.
std::string diagnosticLine(const std::string& message);

// An address that was refused, shown safely for a terminal, with the rule it broke; line is its
// line on standard input, or 0 for an argument.
void reportRefused(std::size_t line, std::string_view typed, std::string_view reason);

} // namespace quillmoor::cli
