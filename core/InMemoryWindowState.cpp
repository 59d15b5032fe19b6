// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "InMemoryWindowState.h"

#include <stdexcept>

namespace quillmoor {

// Keeps the window's entries in a vector for order and in a hash set for lookup, so appending and
// removing must change both together. The selection is an index into the vector.
bool InMemoryWindowState::containsEntry(const std::string& address) const
{
    return m_entryIndex.contains(address);
}

std::vector<std::string_view>
InMemoryWindowState::entryTexts(std::deque<std::string>& /*storage*/) const
{
    // The views point into m_entries and hold only until the list changes; storage is not needed.
    return {m_entries.begin(), m_entries.end()};
}

void InMemoryWindowState::appendEntry(const std::string& address)
{
    m_entries.push_back(address);
    m_entryIndex.insert(address);
}

void InMemoryWindowState::removeSelectedEntry()
{
    if (!m_selected) {
        return;
    }
    const auto position = m_entries.begin() + static_cast<std::ptrdiff_t>(*m_selected);
    // Erased from the set first, while position still refers to the string.
    m_entryIndex.erase(*position);
    m_entries.erase(position);
    m_selected.reset();
}

void InMemoryWindowState::selectEntry(std::size_t index)
{
    if (index >= m_entries.size()) {
        throw std::out_of_range("no entry to select at this position");
    }
    m_selected = index;
}

} // namespace quillmoor
