// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressLedger.h"

namespace quillmoor::pages {

// Keeps two tallies for each address, both filled from the found list by count(): how many of its
// occurrences still stand in the page, and how many have no reason yet. Later calls draw these
// down one occurrence at a time, and unexplained() replays the found list against what is left of
// the second.
AddressLedger::AddressLedger(std::string_view browserText, Reading reading)
{
    for (const AddressSpan& span : findAddresses(browserText, reading)) {
        m_found.push_back(addressAt(browserText, span));
    }
    count();
}

AddressLedger::AddressLedger(std::vector<std::string> found) : m_found(std::move(found))
{
    count();
}

void AddressLedger::count()
{
    for (const std::string& address : m_found) {
        ++m_remainingCounts[address];
        ++m_unexplained[address];
    }
    m_remaining = m_found.size();
}

bool AddressLedger::takeOne(std::unordered_map<std::string, std::size_t>& counts,
                            const std::string& address)
{
    // An address that was never read, or is already at zero, is refused: the count is unsigned and
    // would wrap.
    const auto found = counts.find(address);
    if (found == counts.end() || found->second == 0) {
        return false;
    }
    --found->second;
    return true;
}

void AddressLedger::scrambled(const std::string& address)
{
    if (takeOne(m_remainingCounts, address)) {
        --m_remaining;
    }
    takeOne(m_unexplained, address);
}

void AddressLedger::scrambledAll()
{
    m_remainingCounts.clear();
    m_unexplained.clear();
    m_remaining = 0;
}

std::vector<std::string> AddressLedger::unexplained() const
{
    // A copy is spent, so asking twice gives the same answer.
    std::unordered_map<std::string, std::size_t> toReport = m_unexplained;
    std::vector<std::string> addresses;
    for (const std::string& address : m_found) {
        if (takeOne(toReport, address)) {
            addresses.push_back(address);
        }
    }
    return addresses;
}

} // namespace quillmoor::pages
