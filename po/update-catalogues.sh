#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# The tool's message catalogues against its sources: xgettext collects the messages (marked with
# tr, trCount and N_), and msgmerge brings each po/LANGUAGE.po up to date, marking new and
# changed messages for its translator. With --check it changes nothing and fails where a
# catalogue is out of date, or holds an unfinished (untranslated or fuzzy) message. With
# --pot FILE it writes the template of every message to FILE, and nothing else.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
check=false
pot=
case "${1:-}" in
--check) check=true ;;
--pot) pot=$(realpath "$2") ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$top"
xgettext --language=C++ --from-code=UTF-8 --keyword=tr --keyword=trCount:2,3 --keyword=N_ \
    --package-name=quillmoor-cli --package-version=1.0.1.1 \
    --msgid-bugs-address=https://quillmoor.example.org/ --copyright-holder=Fenwright \
    --no-location --sort-output -o "$work/quillmoor-cli.pot" \
    cli/*.cpp site/*.cpp core/EmailCheck.cpp addresses/AddressCheck.cpp addresses/AddressCheck.h \
    pages/PageScan.cpp pages/PublishedFile.cpp
# The catalogues carry no time of their own making, so that they change only with the messages.
sed -i '/^"POT-Creation-Date: /d' "$work/quillmoor-cli.pot"
if [ -n "$pot" ]; then
    cp "$work/quillmoor-cli.pot" "$pot"
    exit 0
fi

status=0
for po in po/*.po; do
    merged="$work/$(basename "$po")"
    msgmerge --quiet --no-location --sort-output --no-wrap --previous "$po" \
        "$work/quillmoor-cli.pot" -o "$merged"
    if ! $check; then
        cp "$merged" "$po"
        continue
    fi
    if ! cmp -s "$po" "$merged"; then
        echo "$po: out of date with the sources; run po/update-catalogues.sh"
        diff -u "$po" "$merged" | head -n 20
        status=1
    fi
    statistics=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    if [[ "$statistics" == *fuzzy* || "$statistics" == *untranslated* ]]; then
        echo "$po: $statistics"
        status=1
    fi
done
exit "$status"
