// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SnippetGenerator.h"

#include "AddressList.h"
#include "StringSink.h"
#include "WindowState.h"

#include <deque>
#include <string_view>
#include <vector>

namespace quillmoor {

void SnippetGenerator::GenerateClick(WindowState& state)
{
    // Cleared first, so that an empty list leaves no text of an earlier run.
    state.setOutput({});
    if (state.email() != "") {
        AddClick(state);
    }
    if (state.entryCount() == 0) {
        return;
    }

    // The views may point into converted, so it must outlive writeSnippet(); a deque's strings
    // stay put as it grows at the end.
    std::deque<std::string> converted;
    const std::vector<std::string_view> addresses = state.entryTexts(converted);
    StringSink text;
    m_composer.writeSnippet(addresses, text);
    if (state.falseAddressesWanted()) {
        m_composer.writeFalseAddresses(text);
    }
    state.setOutput(text.take());
}

// Shares m_composer with GenerateClick(), so a call here also moves that sequence on, by 26 * 20 =
// 520 draws.
void SnippetGenerator::AppendFalseAddresses(std::string& text)
{
    StringSink block;
    m_composer.writeFalseAddresses(block);
    text += block.take();
}

} // namespace quillmoor
