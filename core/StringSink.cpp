// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "StringSink.h"

#include <algorithm>
#include <utility>

namespace quillmoor {

// The string grows to any size; a run of escapes is written a megabyte at a time all the same,
// so that an address of ten megabytes does not ask for twenty times its size at once.
std::size_t StringSink::largestReservation() const
{
    return std::size_t{1} << 20;
}

std::string StringSink::take()
{
    m_text.resize(used());
    setBuffer(nullptr, nullptr);
    return std::exchange(m_text, {});
}

// Grows by doubling, so that a long text is copied a bounded number of times.
void StringSink::makeRoom(std::size_t size)
{
    const std::size_t kept = used();
    m_text.resize(std::max(kept + size, 2 * m_text.size()));
    setBuffer(m_text.data() + kept, m_text.data() + m_text.size());
}

std::size_t StringSink::used() const
{
    return next() == nullptr ? 0 : static_cast<std::size_t>(next() - m_text.data());
}

} // namespace quillmoor
