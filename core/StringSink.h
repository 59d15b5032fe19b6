// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "TextSink.h"

#include <string>

namespace quillmoor {

// Keeps the whole text in one string, for the window's pane.
class StringSink final : public TextSink
{
public:
    StringSink() = default;

    std::size_t largestReservation() const override;

    // The text written so far; the sink is empty afterwards.
    std::string take();

protected:
    void makeRoom(std::size_t size) override;

private:
    std::size_t used() const;

    std::string m_text;
};

} // namespace quillmoor
