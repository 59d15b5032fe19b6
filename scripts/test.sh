#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Installs what is missing, builds everything with warnings as errors and runs every test: the
# unit, window, command-line and browser tests, the core's tests once more under AddressSanitizer
# and UBSan, and each fuzz target on its corpus and for a short while. The benchmarks are built,
# not run (scripts/bench.sh runs them).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${FUZZ_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
ensure_node
npm ci --prefix tests/browser --no-audit --no-fund

for preset in ci sanitize fuzz; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

cmake --preset bench
cmake --build --preset bench
