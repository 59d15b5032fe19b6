#!/usr/bin/env bash
# Installs what is missing, builds the programs and runs the command-line tool on an example.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release
cmake --build --preset release
exec build/release/cli/quillmoor-cli "${@:-jane.doe@example.org}"
