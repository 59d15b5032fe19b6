// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

namespace {

// The space a field keeps from a caption beside it, and a button's text from its frame.
constexpr int Gap = 4;
constexpr int ButtonTextMargin = 4;

void giveWayTo(QWidget& window, const QWidget& caption)
{
    const QRect taken = caption.geometry();
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        QRect box = field->geometry();
        if (field->parentWidget() != caption.parentWidget() || !box.intersects(taken)) {
            continue;
        }
        if (taken.center().x() < box.center().x()) {
            box.setLeft(taken.right() + 1 + Gap);
        } else {
            box.setRight(taken.left() - 1 - Gap);
        }
        field->setGeometry(box);
    }
}

} // namespace

void makeRoomForCaptions(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const int missing = button->fontMetrics().horizontalAdvance(button->text()) +
                            2 * ButtonTextMargin - button->width();
        if (missing > 0) {
            button->setGeometry(button->geometry().adjusted(-missing, 0, 0, 0));
            giveWayTo(window, *button);
        }
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            giveWayTo(window, *label);
        }
    }
}

} // namespace quillmoor
