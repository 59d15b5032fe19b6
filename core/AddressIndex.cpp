// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressIndex.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <stdexcept>

namespace quillmoor {
namespace {

// Appends views to a vector and finds duplicates by linear probing in a table whose size is a
// power of two. insert() looks up and adds at once, while insertSoon() parks one address that the
// next insertion or finishInserting() adds. A caller must therefore end with finishInserting()
// before it reads the list.
constexpr std::size_t SmallestSlotCount = 16;

std::size_t hashOf(std::string_view address)
{
    return std::hash<std::string_view>{}(address);
}

std::uint64_t tagOf(std::size_t hash)
{
    return static_cast<std::uint64_t>(hash) & 0xFFFFFFFF00000000u;
}

// At most half the slots are taken, so that a probe sequence stays short.
std::size_t slotCountFor(std::size_t count)
{
    return std::bit_ceil(std::max(SmallestSlotCount, 2 * count));
}

} // namespace

void AddressIndex::reserve(std::size_t count)
{
    // A slot stores the position plus one in 32 bits, so the count must stay below that limit.
    if (count > std::numeric_limits<std::uint32_t>::max() - 1) {
        throw std::length_error("too many addresses for one list");
    }
    m_addresses.reserve(count);
    if (slotCountFor(count) > m_slots.size()) {
        rebuildSlots(slotCountFor(count));
    }
}

bool AddressIndex::insert(std::string_view address)
{
    finishInserting();
    return insert(address, hashOf(address));
}

void AddressIndex::insertSoon(std::string_view address)
{
    finishInserting();
    // Counts the parked address and one more, so that adding it later cannot grow the table and
    // make the prefetched slot useless. With 7 held, 2 * 9 exceeds 16 slots and the table grows
    // now.
    if (2 * (m_addresses.size() + 2) > m_slots.size()) {
        reserve(2 * m_addresses.size() + 2);
    }
    m_pending = address;
    m_pendingHash = hashOf(address);
    m_hasPending = true;
    __builtin_prefetch(&m_slots[m_pendingHash & (m_slots.size() - 1)]);
}

void AddressIndex::finishInserting()
{
    if (m_hasPending) {
        m_hasPending = false;
        insert(m_pending, m_pendingHash);
    }
}

bool AddressIndex::insert(std::string_view address, std::size_t hash)
{
    // Keeps half the slots empty, which also ends the probing loop below.
    if (2 * (m_addresses.size() + 1) > m_slots.size()) {
        reserve(2 * m_addresses.size() + 1);
    }
    const std::uint64_t tag = tagOf(hash);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot held = m_slots[slot];
        if (held == 0) {
            const auto position = static_cast<std::uint32_t>(m_addresses.size());
            m_addresses.push_back(address);
            m_slots[slot] = tag | (position + 1u);
            return true;
        }
        if ((held & 0xFFFFFFFF00000000u) == tag &&
            m_addresses[(held & 0xFFFFFFFFu) - 1] == address) {
            return false;
        }
    }
}

void AddressIndex::rebuildSlots(std::size_t slotCount)
{
    m_slots.assign(slotCount, 0);
    for (std::size_t position = 0; position < m_addresses.size(); ++position) {
        // The hash is computed anew, as a slot keeps only its upper half.
        place(static_cast<std::uint32_t>(position), hashOf(m_addresses[position]));
    }
}

void AddressIndex::place(std::uint32_t position, std::size_t hash)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = hash & mask;
    while (m_slots[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    m_slots[slot] = tagOf(hash) | (position + 1u);
}

} // namespace quillmoor
