// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressList.h"

#include "EmailCheck.h"
#include "WindowState.h"

#include <optional>
#include <string>

namespace quillmoor {

// Carries out the two list commands on a WindowState, which holds the field, the list and the
// selection; nothing is kept here.
void AddClick(WindowState& state)
{
    const std::optional<std::string> address = state.email();
    // The optional is tested first, because the other two conditions dereference it.
    if (!address || address->empty() || !CheckEmail(*address)) {
        return;
    }
    if (!state.containsEntry(*address)) {
        state.appendEntry(*address);
    }
    state.setEmail({});
}

void Button1Click(WindowState& state)
{
    if (state.hasSelectedEntry()) {
        state.removeSelectedEntry();
    }
}

} // namespace quillmoor
