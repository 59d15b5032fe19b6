#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright

# Checks that each program given was built hardened: hardening-check (devscripts) finds it
# position-independent, stack-protected, fortified, with read-only relocations and immediate
# binding. Its control-flow check reads the ELF property note, which the linker drops on Debian
# 12 because the C library's start files carry none; that the code was built with
# -fcf-protection is checked instead by its ENDBR64 instructions.
set -uo pipefail
status=0
for program in "$@"; do
    if ! hardening-check --nocfprotection "$program"; then
        status=1
    fi
    if [ "$(uname -m)" = x86_64 ] &&
        [ "$(objdump -d --no-show-raw-insn "$program" | grep -c endbr64)" -eq 0 ]; then
        echo "$program: no ENDBR64 instruction: not built with -fcf-protection"
        status=1
    fi
done
exit $status
