#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# The window's translations are complete and current: lupdate run on the sources changes no
# .ts file (no new, changed or vanished text), and no message is unfinished.
# Usage: check-window-translations.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
top=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # English holds the plural forms of the texts' own language only.
    plurals=()
    case "$ts" in *_en.ts) plurals=(-pluralonly) ;; esac
    "$lupdate" -silent "${plurals[@]}" -no-obsolete -locations none "$top"/ui/*.cpp \
        "$top"/ui/*.ui "$top"/app/*.cpp -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts"): out of date with the sources; run cmake --build BUILD --target update_translations"
        diff -u "$ts" "$copy" | head -n 20
        status=1
    fi
    if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
        echo "$(basename "$ts"): $(grep -c 'type="unfinished"' "$copy") unfinished messages"
        status=1
    fi
done
exit "$status"
