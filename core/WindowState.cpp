// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "WindowState.h"

namespace quillmoor {

// Copies each entry into storage and returns views of the copies; a deque never moves its elements
// when appending, so earlier views hold.
std::vector<std::string_view> WindowState::entryTexts(std::deque<std::string>& storage) const
{
    std::vector<std::string_view> texts;
    texts.reserve(entryCount());
    for (std::size_t k = 0; k < entryCount(); ++k) {
        texts.emplace_back(storage.emplace_back(entry(k)));
    }
    return texts;
}

} // namespace quillmoor
