// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QString>

#include <optional>
#include <string>

namespace quillmoor {

// The core's text is 8-bit Latin-1 and the window's is Unicode. Conversion to the core gives
// nothing for text with a character beyond Latin-1, which no byte could stand for.
std::optional<std::string> toCoreText(const QString& text);
QString fromCoreText(const std::string& text);

} // namespace quillmoor
