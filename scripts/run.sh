#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Installs what is missing, builds the programs and starts the window; the arguments go to it
# (--sites [FOLDER] for the site window).
# Without a display the window cannot open: the program then says so on one line and exits
# with status 1, and build/release/cli/quillmoor-cli does the same work from a terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}"

cmake --preset release
cmake --build --preset release
exec build/release/app/quillmoor "$@"
