// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <filesystem>

namespace quillmoor::bench {

// A folder of this run's own for the benchmarks' files, which are large: it is removed, with all
// in it, when the run ends.
const std::filesystem::path& workDirectory();

} // namespace quillmoor::bench
