// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

namespace quillmoor {

class WindowState;

// The Add command: moves the address field into the list when CheckEmail accepts it. A refused
// address stays in the field; a duplicate empties the field and leaves the list as it is.
void AddClick(WindowState& state);

// The Remove command: deletes the selected entry, if any.
void Button1Click(WindowState& state);

} // namespace quillmoor
