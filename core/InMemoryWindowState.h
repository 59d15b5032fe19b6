// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "WindowState.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quillmoor {

// The window state without a window. The entries are also kept in a hash set, so that the
// duplicate check of each Add stays constant-time however long the list grows.
class InMemoryWindowState final : public WindowState
{
public:
    std::optional<std::string> email() const override { return m_email; }
    void setEmail(std::string text) override { m_email = std::move(text); }

    std::size_t entryCount() const override { return m_entries.size(); }
    std::string entry(std::size_t index) const override { return m_entries.at(index); }
    std::vector<std::string_view> entryTexts(std::deque<std::string>& storage) const override;
    bool containsEntry(const std::string& address) const override;
    void appendEntry(const std::string& address) override;
    bool hasSelectedEntry() const override { return m_selected.has_value(); }
    void removeSelectedEntry() override;

    std::string output() const override { return m_output; }
    void setOutput(std::string text) override { m_output = std::move(text); }

    bool falseAddressesWanted() const override { return m_falseAddressesWanted; }

    // What the user does with the mouse in the window.
    void selectEntry(std::size_t index);
    void setFalseAddressesWanted(bool wanted) { m_falseAddressesWanted = wanted; }

    const std::vector<std::string>& entries() const { return m_entries; }
    // The output without a copy, for a caller that only writes it out.
    const std::string& outputText() const { return m_output; }

private:
    std::string m_email;
    std::vector<std::string> m_entries;
    std::unordered_set<std::string> m_entryIndex;
    std::optional<std::size_t> m_selected;
    std::string m_output;
    bool m_falseAddressesWanted = false;
};

} // namespace quillmoor
