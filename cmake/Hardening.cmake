# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# The flags that harden a program against the exploits of a bug, as Debian builds its packages:
# for optimised builds with GCC or Clang, wherever it is built (the README's release build and a
# packager's). A flag of the same kind that a packager passes in CXXFLAGS or LDFLAGS is kept as
# given, so that dpkg-buildflags' choice stands and no macro is defined twice.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(REGEX REPLACE "=.*$|-strong$" "" kind "${flag}")
    string(MAKE_C_IDENTIFIER "QUILLMOOR_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported} AND NOT CMAKE_CXX_FLAGS MATCHES "(^| )${kind}")
        add_compile_options("$<${optimised}:${flag}>")
    endif()
endforeach()

# Level 3 checks more calls where the compiler can tell an object's size; GCC 12 and Clang 14
# know it.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options("$<${optimised}:-D_FORTIFY_SOURCE=3>")
endif()
if(NOT CMAKE_CXX_FLAGS MATCHES "_GLIBCXX_ASSERTIONS")
    add_compile_options("$<${optimised}:-D_GLIBCXX_ASSERTIONS>")
endif()
if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-z,?now|now")
    add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
endif()
