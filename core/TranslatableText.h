// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

namespace quillmoor {

// Marks text that a program shows to people, for the translation tools to collect. The core
// knows no language: the text is translated where it is shown.
constexpr const char* N_(const char* text)
{
    return text;
}

} // namespace quillmoor
