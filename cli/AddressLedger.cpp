// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressLedger.h"

#include "AddressFinder.h"

#include <algorithm>

namespace quillmoor::cli {

// Lists each address found in the text twice over, as remaining and as unexplained, and strikes
// entries off as they are dealt with. The number found is kept apart, since it must not shrink
// with the lists. One call strikes off one occurrence, so an address that stands twice needs two,
// and an address not listed changes nothing.
AddressLedger::AddressLedger(std::string_view browserText, AddressRules rules)
{
    for (const AddressSpan& span : findAddresses(browserText, rules == AddressRules::Rfc)) {
        m_remaining.emplace_back(browserText.substr(span.offset, span.length));
    }
    m_unexplained = m_remaining;
    m_found = m_remaining.size();
}

void AddressLedger::takeOne(std::vector<std::string>& addresses, std::string_view address)
{
    const auto found = std::find(addresses.begin(), addresses.end(), address);
    if (found != addresses.end()) {
        addresses.erase(found);
    }
}

} // namespace quillmoor::cli
