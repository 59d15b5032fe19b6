// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RandomSource.h"

#include <array>
#include <span>
#include <string_view>

namespace quillmoor {

class TextSink;

// The 63 characters a false address is made of; the domain half uses the first 62 only.
inline constexpr std::array<char, 63> FalseAddressChars = {
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p',
    'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5',
    '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
    'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '_'};

// Writes the text for a web page: one "Email me!" link per address and a script that puts the
// address together from its octal-escaped halves only when it is clicked, then on request a
// comment of false addresses. The one writer of that text, for the window and the command-line
// tool alike; it writes as it goes, to any sink.
class SnippetComposer
{
public:
    void writeSnippet(std::span<const std::string_view> addresses, TextSink& sink) const;

    // The comment of 26 false addresses. Each call continues the sequence of the last.
    void writeFalseAddresses(TextSink& sink);

private:
    void writeFalseAddress(TextSink& sink);

    RandomSource m_random;
};

} // namespace quillmoor
