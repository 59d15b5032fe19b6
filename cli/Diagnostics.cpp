// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Diagnostics.h"

#include "TerminalText.h"

#include <iostream>

namespace quillmoor::cli {

void reportLine(const std::string& message)
{
    // One write a line: standard error is unbuffered, and a list may be long.
    std::cerr << diagnosticLine(message);
}

std::string diagnosticLine(const std::string& message)
{
    std::string line{ProgramName};
    line.append(": ").append(message).append("\n");
    return line;
}

void reportRefused(std::size_t line, std::string_view typed, std::string_view reason)
{
    // The place and "refused:" are for programs, as a compiler's are: they stay as they are in
    // every language, and only the reason is the reader's.
    std::string message;
    if (line != 0) {
        message = "<stdin>:" + std::to_string(line) + ": ";
    }
    // Blanks around an address would not show: then it stands in quotes.
    const bool blankAround = !typed.empty() && (typed.front() == ' ' || typed.front() == '\t' ||
                                                typed.back() == ' ' || typed.back() == '\t');
    const std::string shown = shownBriefly(typed);
    message.append("refused: ").append(blankAround || typed.empty() ? "'" + shown + "'" : shown);
    message.append(" (").append(reason).append(")");
    reportLine(message);
}

} // namespace quillmoor::cli
