#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Remakes docs/screenshot.png: the window under a virtual X server, with two addresses listed
# and the text generated, as a person sees it after a minute's use. xvfb-run picks a display
# that no other program holds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" xvfb xauth xdotool x11-utils imagemagick

cmake --preset release >/dev/null
cmake --build --preset release

if [ -z "${QUILLMOOR_IN_XVFB:-}" ]; then
    exec env QUILLMOOR_IN_XVFB=1 xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" "$0" "$@"
fi

build/release/app/quillmoor &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name '^Quillmoor$' | head -n 1)
sleep 0.5

xdotool type --delay 20 "jane.doe@example.org"
xdotool key Return
xdotool type --delay 20 "sales@example.com"
xdotool key KP_Enter
# Controls by their place in the client area, which starts below the menu bar.
menu_height=$(( $(xwininfo -id "$window" | awk '/Height:/ {print $2}') - 376 ))
xdotool mousemove --window "$window" 12 $((menu_height + 310)) click 1
xdotool mousemove --window "$window" 220 $((menu_height + 152)) click 1
sleep 0.5

import -window "$window" docs/screenshot.png
echo "Wrote docs/screenshot.png"
