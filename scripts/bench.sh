#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Installs what is missing, builds the benchmarks optimised and runs them. Extra arguments go to
# Google Benchmark, e.g. --benchmark_filter=CheckEmail.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

cmake --preset bench
cmake --build --preset bench
exec build/bench/bench/quillmoor_bench "$@"
