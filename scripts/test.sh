#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_node
npm ci --prefix tests/browser --no-audit --no-fund

cmake --preset ci
cmake --build --preset ci
ctest --preset ci
