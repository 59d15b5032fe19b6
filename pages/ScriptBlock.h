// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SnippetComposer.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor::pages {

// The script block that an earlier rewrite put into a page, read back: where it stands and the
// halves of its entries as its arrays hold them. A page edited since (a new address typed in)
// keeps the block's entries with their numbers, and the new addresses join them.
struct ScriptBlock
{
    std::size_t offset = 0;
    std::size_t length = 0;
    std::vector<ScriptHalves> entries;

    // The block, where the scripts that define unScramble in the page (each from its start tag
    // to the end of its end tag, in the order of the page) are those of one block that stands
    // in the page byte for byte as the composer writes it with the halves it holds. Anything
    // else, a block of one's own or one edited by hand, is not recognised.
    static std::optional<ScriptBlock>
    readBack(std::string_view page,
             const std::vector<std::pair<std::size_t, std::size_t>>& unScrambleScripts,
             const SnippetComposer& composer);
};

} // namespace quillmoor::pages
