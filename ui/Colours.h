// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QColor>

namespace quillmoor {

// The contrast of two colours as WCAG 2 defines it, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// The colour to draw text in on background: wanted where it has the contrast that WCAG asks
// of ordinary text (4.5:1), and otherwise fallback, taken as far towards white or black (away
// from the background) as it must go to reach that contrast.
QColor legibleTextColour(const QColor& wanted, const QColor& fallback, const QColor& background);

} // namespace quillmoor
