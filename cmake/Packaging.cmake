# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# A Debian package of what `cmake --install` puts in place: `cpack -G DEB` in a build made with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both, with Debian's hardening flags).
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME quillmoor)
set(CPACK_PACKAGE_VENDOR Fenwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Fenwright <quillmoor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "e-mail links for web pages that address harvesters cannot read")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillmoor.example.org/")
# CPack puts the summary on the Description line and indents the paragraphs under it.
set(CPACK_PACKAGE_DESCRIPTION "Quillmoor turns the e-mail addresses that you want on a web page into
a block of HTML and JavaScript in which every address is an \"Email me!\"
link and no address stands in plain text. Each address is written as
JavaScript escapes and put back together only when a visitor clicks its
link, so that programs that collect addresses from page text find none.
On request a comment of made-up addresses follows, for such programs to
collect instead.

This package holds the desktop program and quillmoor-cli, which writes the
same text from scripts and site builds.")
# Debian's tools find the libraries the programs link; what they load at run time is named here:
# the SVG icon engine, the fonts the windows fall back to, and the opener of the About box's link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation2, fonts-dejavu-core")
# Qt's own texts (its dialogs' buttons, the line edit's menu) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# A stripped install (the package's, or `cmake --install --strip`) also drops the .comment section,
# in which the compiler and the C library's start-up files note their versions: nothing runs it,
# and Debian's own packages go without it (lintian's binary-has-unneeded-section).
install(CODE "set(objcopy \"${CMAKE_OBJCOPY}\")\nset(bindir \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program IN ITEMS quillmoor quillmoor-cli)
            set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${bindir}/${program}")
            if(EXISTS "${installed}")
                execute_process(COMMAND "${objcopy}" --remove-section=.comment "${installed}"
                                COMMAND_ERROR_IS_FATAL ANY)
            endif()
        endforeach()
    endif()
]])

include(CPack)
