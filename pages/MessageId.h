// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string_view>

namespace quillmoor::pages {

// Whether the run that starts at begin in text (UTF-8, references decoded) is a message ID: it
// stands in a header field that names messages, on the same line as the field's name, alone or
// after other IDs in angle brackets: "Message-ID: <2001.AB12@mail.example.org>", "References:
// <a@example.org> <b@example.org>", a list archive's "X-Message-Id: 2001.AB12@mail.example.org".
// An ID looks like an address, but nobody reads mail there.
bool isLabelledMessageId(std::string_view text, std::size_t begin);

} // namespace quillmoor::pages
