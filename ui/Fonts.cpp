// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Fonts.h"

#include <QLabel>
#include <QStringList>

namespace quillmoor {

QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    return font;
}

QFont titleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(27);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void widenLabelsToFitText(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const int missing = label->sizeHint().width() - label->width();
        if (label->wordWrap() || missing <= 0) {
            continue;
        }
        QRect box = label->geometry();
        if (label->alignment() & Qt::AlignHCenter) {
            box.translate(-missing / 2, 0);
        } else if (label->alignment() & Qt::AlignRight) {
            box.translate(-missing, 0);
        }
        box.setWidth(box.width() + missing);
        label->setGeometry(box);
    }
}

} // namespace quillmoor
