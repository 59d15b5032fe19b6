#!/usr/bin/env bash
# Remakes docs/screenshot.png: the window under a virtual X server, with two addresses listed
# and the text generated, as a person sees it after a minute's use.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" xvfb xdotool imagemagick

cmake --preset release >/dev/null
cmake --build --preset release

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

build/release/app/quillmoor &
program=$!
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
