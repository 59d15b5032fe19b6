// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AccessibleLinkLabel.h"

#include "LinkLabel.h"

namespace quillmoor {

AccessibleLinkLabel::AccessibleLinkLabel(LinkLabel* label)
    : QAccessibleWidget(label, QAccessible::Link)
{
}

QString AccessibleLinkLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && label()->accessibleName().isEmpty()) {
        return label()->text();
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessibleLinkLabel::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLinkLabel::doAction(const QString& actionName)
{
    if (actionName == pressAction()) {
        label()->click();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

LinkLabel* AccessibleLinkLabel::label() const
{
    return static_cast<LinkLabel*>(widget());
}

} // namespace quillmoor
