// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstdint>

namespace quillmoor {

// The pseudo-random source of the false addresses: a linear congruential generator that starts
// at 0 and is never reseeded, so that every run of the program yields the same sequence.
class RandomSource
{
public:
    // One draw, a number from 0 to n - 1.
    std::uint32_t NextRandom(std::uint32_t n);

private:
    std::uint32_t RandomState = 0;
};

} // namespace quillmoor
