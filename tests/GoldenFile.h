// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace quillmoor::testing {

// The bytes of a file in tests/golden, written from the format's description by hand.
inline std::string readGolden(const std::string& name)
{
    std::ifstream file(std::string(QUILLMOOR_GOLDEN_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << "missing golden file " << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace quillmoor::testing
