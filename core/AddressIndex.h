// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillmoor {

// A list of addresses in the order they were added, each held once, as views into text that the
// caller keeps. The duplicate check is an open-addressing hash table of positions in the list,
// sized up front by reserve(): adding an address allocates nothing, whatever the list's length.
class AddressIndex
{
public:
    AddressIndex() = default;

    // Room for count addresses in all, without growing.
    void reserve(std::size_t count);

    // Adds the address unless a byte-equal one is held already; says whether it was added.
    bool insert(std::string_view address);

    // insert(), for a long list whose table does not fit the processor's caches: the address is
    // added on the next call or on finishInserting(), and its slot is fetched from memory in the
    // meantime, while the caller reads and checks the next address.
    void insertSoon(std::string_view address);
    void finishInserting();

    std::span<const std::string_view> addresses() const { return m_addresses; }
    std::size_t size() const { return m_addresses.size(); }

private:
    // A slot holds a position in the list plus one (0 is empty) in its low half and the upper
    // half of the address's hash in its high half, so that most probes compare no text.
    using Slot = std::uint64_t;

    bool insert(std::string_view address, std::size_t hash);
    void rebuildSlots(std::size_t slotCount);
    void place(std::uint32_t position, std::size_t hash);

    std::vector<std::string_view> m_addresses;
    std::vector<Slot> m_slots;
    std::string_view m_pending;
    std::size_t m_pendingHash = 0;
    bool m_hasPending = false;
};

} // namespace quillmoor
