// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Colours.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {
namespace {

constexpr double LegibleContrast = 4.5;

double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// The colour as a screen shows it, 8 bits a channel: the contrast must hold for that one.
QColor eightBit(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return QColor(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double lighter = std::max(relativeLuminance(first), relativeLuminance(second));
    const double darker = std::min(relativeLuminance(first), relativeLuminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor legibleTextColour(const QColor& wanted, const QColor& fallback, const QColor& background)
{
    if (contrastRatio(wanted, background) >= LegibleContrast) {
        return wanted;
    }
    const QColor away =
        relativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    constexpr int Steps = 20;
    for (int step = 0; step < Steps; ++step) {
        const QColor candidate = eightBit(mixed(fallback, away, static_cast<double>(step) / Steps));
        if (contrastRatio(candidate, background) >= LegibleContrast) {
            return candidate;
        }
    }
    return away;
}

} // namespace quillmoor
