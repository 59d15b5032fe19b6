// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor::cli {

// A phrase with a count in it, in the form the count takes: one for 1, many for any other, as
// ngettext() chooses between them. "{}" in the phrase stands for the number.
std::string counted(std::size_t count, std::string_view one, std::string_view many);

} // namespace quillmoor::cli
