#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Installs what is missing, builds everything with warnings as errors and runs every test: the
# unit, window, command-line and browser tests with the checks of the desktop entry, the
# metainfo and the manual pages; the core's tests once more under AddressSanitizer and UBSan;
# each fuzz target on its corpus and for a short while; lintian on the Debian package. The
# benchmarks are built, not run (scripts/bench.sh runs them). Ends with one line of totals.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

set -e
ensure_packages "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${REAL_PAGES_PACKAGES[@]}" \
    "${FUZZ_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
ensure_node
npm ci --prefix tests/browser --no-audit --no-fund
set +e

passed=0
failed=0

# Adds up what ctest reports for a preset; a build that fails counts as one failure.
run_preset() {
    local preset=$1 log
    log=$(mktemp)
    if cmake --preset "$preset" && cmake --build --preset "$preset"; then
        ctest --preset "$preset" 2>&1 | tee "$log"
        local summary
        summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
        if [ -n "$summary" ]; then
            local failures total
            failures=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
            total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$summary")
            passed=$((passed + total - failures))
            failed=$((failed + failures))
        else
            echo "ctest --preset $preset reported no results"
            failed=$((failed + 1))
        fi
    else
        echo "the $preset build failed"
        failed=$((failed + 1))
    fi
    rm -f "$log"
}

# One check outside ctest: a name and a command that must succeed.
check() {
    local name=$1
    shift
    if "$@"; then
        echo "passed: $name"
        passed=$((passed + 1))
    else
        echo "FAILED: $name"
        failed=$((failed + 1))
    fi
}

for preset in ci sanitize fuzz; do
    run_preset "$preset"
done

check "the benchmarks build" sh -c 'cmake --preset bench && cmake --build --preset bench'

if cmake --preset release && cmake --build --preset release; then
    check "the README's release build is hardened" \
        bash scripts/check-hardening.sh build/release/cli/quillmoor-cli build/release/app/quillmoor
else
    echo "FAILED: the release build"
    failed=$((failed + 1))
fi

if bash scripts/package.sh; then
    package=$(ls build/package/quillmoor_*.deb)
    # Errors and warnings fail; lintian's informational notes do not.
    check "lintian finds no error or warning in $package" \
        lintian --fail-on error,warning "$package"
    # An informational tag, so named here: the programs carry no .comment section.
    check "the programs in $package carry no section they do not need" \
        sh -c '! lintian --tags binary-has-unneeded-section -L ">=info" "$1" 2>/dev/null | grep -q .' \
        _ "$package"
    check "apt can install $package with what its Depends name" \
        apt-get install --simulate -q "./$package"
    unpacked=$(mktemp -d)
    dpkg-deb -x "$package" "$unpacked"
    check "the programs in $package are hardened" \
        bash scripts/check-hardening.sh "$unpacked/usr/bin/quillmoor-cli" "$unpacked/usr/bin/quillmoor"
    rm -rf "$unpacked"
else
    echo "FAILED: the package could not be built"
    failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
