// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RfcEmailCheck.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::cli {

// The addresses that a browser reads in one node of the page (a text, an attribute's value, a
// comment) as the parser decoded it, and what becomes of each: scrambled, or left with a
// reason. Whatever is still there when the node is closed stands in the written page in plain
// text; one left without a reason is reported all the same, so that nothing is skipped in
// silence, even where the walk's own reading of the bytes missed it.
class AddressLedger
{
public:
    AddressLedger(std::string_view browserText, AddressRules rules);

    bool empty() const { return m_remaining.empty(); }
    std::size_t found() const { return m_found; }
    std::size_t size() const { return m_remaining.size(); }
    void scrambled(std::string_view address)
    {
        takeOne(m_remaining, address);
        takeOne(m_unexplained, address);
    }
    void explained(std::string_view address) { takeOne(m_unexplained, address); }
    void scrambledAll()
    {
        m_remaining.clear();
        m_unexplained.clear();
    }
    const std::vector<std::string>& unexplained() const { return m_unexplained; }

private:
    static void takeOne(std::vector<std::string>& addresses, std::string_view address);

    std::vector<std::string> m_remaining;
    std::vector<std::string> m_unexplained;
    std::size_t m_found = 0;
};

} // namespace quillmoor::cli
