#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Installs what is missing, builds the benchmarks optimised and runs them: the engines', then the
# site window's. Extra arguments go to Google Benchmark, e.g. --benchmark_filter=CheckEmail.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

cmake --preset bench
cmake --build --preset bench
build/bench/bench/quillmoor_bench "$@"
# The site window's own, offscreen: its event loop while a run goes on.
exec build/bench/bench/quillmoor_window_bench "$@"
