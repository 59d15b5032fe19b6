// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ScriptBlock.h"

#include "StringSink.h"

#include <string>

namespace quillmoor::pages {
namespace {

constexpr std::string_view UsernamesStart = "var usernames = new Array(\r\n";
constexpr std::string_view DomainsStart = ");\r\nvar domains = new Array(\r\n";
constexpr std::string_view ElementStart = "\t\"";
constexpr std::string_view ElementEnd = "\",\r\n";
constexpr std::string_view LastElementEnd = "\"\r\n";

// The elements of one of the script's arrays, from at on: each a string of escapes, the last
// without a comma. Gives where the array's elements end, or nothing where they are not the
// composer's.
std::optional<std::size_t> readElements(std::string_view script, std::size_t at,
                                        std::vector<std::string>& elements)
{
    while (script.substr(at).starts_with(ElementStart)) {
        at += ElementStart.size();
        const std::size_t close = script.find('"', at);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        elements.emplace_back(script.substr(at, close - at));
        const std::string_view rest = script.substr(close);
        if (rest.starts_with(LastElementEnd)) {
            return close + LastElementEnd.size();
        }
        if (!rest.starts_with(ElementEnd)) {
            return std::nullopt;
        }
        at = close + ElementEnd.size();
    }
    return std::nullopt;
}

} // namespace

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
    const std::string_view script = page.substr(scriptStart, scriptEnd - scriptStart);
    const std::size_t usernames = script.find(UsernamesStart);
    if (usernames == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string> locals;
    std::vector<std::string> domains;
    const auto localsEnd = readElements(script, usernames + UsernamesStart.size(), locals);
    if (!localsEnd || !script.substr(*localsEnd).starts_with(DomainsStart) ||
        !readElements(script, *localsEnd + DomainsStart.size(), domains) ||
        locals.size() != domains.size()) {
        return std::nullopt;
    }

    ScriptBlock block;
    for (std::size_t k = 0; k < locals.size(); ++k) {
        block.entries.push_back({std::move(locals[k]), std::move(domains[k])});
    }
    std::vector<ScriptEntry> entries;
    for (const ScriptHalves& halves : block.entries) {
        entries.push_back({{}, {}, &halves});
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
