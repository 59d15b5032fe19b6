// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ScriptBlock.h"

#include "StringSink.h"

#include <string>
#include <utility>

namespace quillmoor::pages {

std::optional<ScriptBlock>
ScriptBlock::readBack(std::string_view page,
                      const std::vector<std::pair<std::size_t, std::size_t>>& unScrambleScripts,
                      const SnippetComposer& composer)
{
    // The block holds two: the message for old browsers, then unScramble with its arrays.
    if (unScrambleScripts.size() != 2) {
        return std::nullopt;
    }
    const auto [scriptStart, scriptEnd] = unScrambleScripts.back();
    auto halves =
        SnippetComposer::readScriptArrays(page.substr(scriptStart, scriptEnd - scriptStart));
    if (!halves) {
        return std::nullopt;
    }
    ScriptBlock block;
    block.entries = std::move(*halves);
    std::vector<ScriptEntry> entries;
    for (const ScriptHalves& entry : block.entries) {
        entries.push_back({{}, {}, &entry});
    }
    StringSink written;
    composer.writeScripts(entries, written);
    const std::string expected = written.take();
    // Where the block starts, if the page holds it: as far before the script as the composer's
    // text puts it.
    const std::size_t scriptInBlock = expected.rfind("<script");
    if (scriptInBlock == std::string::npos || scriptInBlock > scriptStart ||
        page.substr(scriptStart - scriptInBlock, expected.size()) != expected) {
        return std::nullopt;
    }
    block.offset = scriptStart - scriptInBlock;
    block.length = expected.size();
    // The other script must be the block's own.
    if (unScrambleScripts.front().first < block.offset) {
        return std::nullopt;
    }
    return block;
}

} // namespace quillmoor::pages
