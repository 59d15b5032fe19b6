#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Installs what is missing, builds the fuzz targets and runs each for a long while (default 15
# minutes each, all at once), adding what they find to the corpus in build/fuzz. Give the
# seconds as the first argument. A finding is left in build/fuzz/fuzz/found/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

seconds="${1:-900}"
cmake --preset fuzz
cmake --build --preset fuzz

pids=()
for target in fuzz_check_email fuzz_commands fuzz_pages; do
    found="build/fuzz/fuzz/found/$target"
    mkdir -p "$found"
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$found/" \
        "$found" "fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1 &
    pids+=("$!")
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
tail -n 3 build/fuzz/fuzz_*.log
exit "$status"
