#pragma once

#include "RandomSource.h"

#include <array>
#include <string>

namespace quillmoor {

class WindowState;

// The 63 characters a false address is made of; the domain half uses the first 62 only.
inline constexpr std::array<char, 63> FalseAddressChars = {
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p',
    'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5',
    '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
    'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '_'};

// Turns the address list into the text for a web page: one "Email me!" link per address and a
// script that puts the address together from its octal-escaped halves only when it is clicked.
// Lives as long as the program, so that each run continues the false addresses of the last.
class SnippetGenerator
{
public:
    // The "Scramble addresses" command: adds a pending address first, then replaces the output.
    void GenerateClick(WindowState& state);

    // Appends the comment of 26 false addresses for harvesting programs to collect.
    void AppendFalseAddresses(std::string& text);

private:
    void appendFalseAddress(std::string& text);

    RandomSource m_random;
};

} // namespace quillmoor
