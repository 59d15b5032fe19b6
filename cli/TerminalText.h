// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string>
#include <string_view>

namespace quillmoor::cli {

// Text from outside, made safe to show on one line of a terminal: a backslash, TAB, LF and CR
// become "\\", "\t", "\n" and "\r", every other control character (C0, DEL and C1) and every
// byte that is not part of valid UTF-8 becomes "\xNN" for each of its bytes, and a character
// that shows nothing or reorders the text after it (a zero-width space, the bidirectional
// controls) becomes "<U+200B>". Printable UTF-8 stays as it is.
std::string escapeForTerminal(std::string_view text);

// What a message names (an address, a refused line), safe as above and cut after about
// LongestShown bytes with "…" and its full length, so that a megabyte-long line floods no log.
inline constexpr std::size_t LongestShown = 200;
std::string shownBriefly(std::string_view text);

} // namespace quillmoor::cli
