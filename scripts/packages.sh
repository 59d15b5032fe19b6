# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Sourced by the project's scripts: installs the Debian packages that are missing.
# As root it runs apt-get itself; otherwise it goes through sudo, or names what to install.

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Run this script as root, or install them first: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Node.js may come from Debian or from another package of the same name that brings its own npm,
# so it is asked for by its commands.
ensure_node() {
    if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
        ensure_packages nodejs npm
    fi
}

BUILD_PACKAGES=(cmake ninja-build g++ pkgconf libgumbo-dev libidn2-dev gettext)
# qt6-tools-dev brings Qt Linguist's CMake support, qt6-l10n-tools its lupdate and lrelease.
GUI_PACKAGES=(qt6-base-dev libqt6svg6 fonts-liberation2 fonts-dejavu-core librsvg2-bin qt6-tools-dev
    qt6-l10n-tools qt6-translations-l10n)
# apache2-bin is Apache without its service, which the tests start on a loopback port themselves.
TEST_PACKAGES=(libgtest-dev chromium desktop-file-utils appstream man-db xdg-utils hugo jekyll
    ruby-jekyll-feed mkdocs python3-sphinx apache2-bin pre-commit mhonarc docbook-xsl xsltproc
    python3-feedparser)
# Real generated pages for the page mode's tests (tests/browser/support/docPages.mjs): DocBook in
# English, Japanese and Chinese, SQLite's pages, Asciidoctor, kramdown, libxslt's and Texinfo.
REAL_PAGES_PACKAGES=(sqlite3-doc maint-guide maint-guide-ja maint-guide-zh-cn debian-reference-ja
    lintian ruby-kramdown libxslt1-dev libtasn1-doc)
# devscripts brings hardening-check.
PACKAGE_PACKAGES=(dpkg-dev file lintian devscripts)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev time apache2-bin apache2-utils)
