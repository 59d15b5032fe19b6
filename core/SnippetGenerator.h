// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SnippetComposer.h"

#include <string>

namespace quillmoor {

class WindowState;

// The "Scramble addresses" command over the window state. Lives as long as the program, so that
// each run continues the false addresses of the last.
class SnippetGenerator
{
public:
    // Adds a pending address first, then replaces the output with the text for the list.
    void GenerateClick(WindowState& state);

    // Appends the comment of 26 false addresses for harvesting programs to collect.
    void AppendFalseAddresses(std::string& text);

private:
    SnippetComposer m_composer;
};

} // namespace quillmoor
