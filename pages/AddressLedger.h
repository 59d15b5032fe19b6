// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "AddressFinder.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmoor::pages {

// The addresses that a browser reads in one piece of the page (a run of text, an attribute's
// value, a comment) as the parser decoded it, and what becomes of each: scrambled, kept as the
// site asked, or left with a reason. Whatever is still there when the piece is closed stands in
// the written page in plain text; one left without a reason is reported all the same, so that
// nothing is skipped in silence, even where the walk's own reading of the bytes missed it. Each
// step costs the same however many addresses the piece holds.
class AddressLedger
{
public:
    AddressLedger(std::string_view browserText, Reading reading);
    // The addresses as they were read elsewhere: a mailto: link's recipients, percent-decoded.
    explicit AddressLedger(std::vector<std::string> found);

    bool empty() const { return m_remaining == 0; }
    // Addresses that stand in the written page as they were read.
    std::size_t size() const { return m_remaining; }

    void scrambled(const std::string& address);
    // Stays in the page, as the site asked: neither left nor unexplained.
    void kept(const std::string& address) { scrambled(address); }
    // Stays as the page wrote it, being no mailbox (in a URL, say): named, but not left.
    void keptAsWritten(const std::string& address) { scrambled(address); }
    void explained(const std::string& address) { takeOne(m_unexplained, address); }
    void scrambledAll();
    // In the order they were read.
    std::vector<std::string> unexplained() const;

private:
    void count();
    static bool takeOne(std::unordered_map<std::string, std::size_t>& counts,
                        const std::string& address);

    std::vector<std::string> m_found;
    std::unordered_map<std::string, std::size_t> m_remainingCounts;
    std::unordered_map<std::string, std::size_t> m_unexplained;
    std::size_t m_remaining = 0;
};

} // namespace quillmoor::pages
