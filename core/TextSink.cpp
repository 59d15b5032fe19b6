// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TextSink.h"

#include <algorithm>

namespace quillmoor {

void TextSink::appendInPieces(std::string_view text)
{
    while (!text.empty()) {
        // Never asks beyond largestReservation(), so a fixed buffer suffices: with 30 bytes free
        // and 64 gained per call, 100 go as 30, 64 and 6.
        if (room() == 0) {
            makeRoom(std::min(text.size(), largestReservation()));
        }
        const std::size_t piece = std::min(text.size(), room());
        std::memcpy(m_next, text.data(), piece);
        m_next += piece;
        text.remove_prefix(piece);
    }
}

} // namespace quillmoor
