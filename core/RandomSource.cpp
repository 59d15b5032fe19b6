// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "RandomSource.h"

namespace quillmoor {

std::uint32_t RandomSource::NextRandom(std::uint32_t n)
{
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
    RandomState = RandomState * 134775813U + 1U;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandomState) * n) >> 32);
}

} // namespace quillmoor
