// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string>
#include <string_view>

namespace quillmoor::cli {

// Text from outside, made safe to show on one line of a terminal: a backslash, TAB, LF and CR
// become "\\", "\t", "\n" and "\r", every other control character (C0, DEL and C1) and every
// byte that is not part of valid UTF-8 becomes "\xNN" for each of its bytes. Printable UTF-8
// stays as it is.
std::string escapeForTerminal(std::string_view text);

} // namespace quillmoor::cli
