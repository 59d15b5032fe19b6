// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TextConversion.h"

#include <algorithm>

namespace quillmoor {

std::optional<std::string> toCoreText(const QString& text)
{
    const bool fitsLatin1 =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!fitsLatin1) {
        return std::nullopt;
    }
    // An é (U+00E9) becomes the one byte 0xE9; a € (U+20AC) must be turned away before this, as
    // toLatin1 would replace it without a word.
    return text.toLatin1().toStdString();
}

QString fromCoreText(const std::string& text)
{
    // Passing the length keeps any zero byte inside the text from ending it.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quillmoor
