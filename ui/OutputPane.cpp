// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OutputPane.h"

#include <QEvent>
#include <QMimeData>
#include <QTextCursor>

namespace quillmoor {
namespace {

const QString LineEnd = QStringLiteral("\r\n");

} // namespace

OutputPane::OutputPane(QWidget* parent) : QPlainTextEdit(parent) {}

void OutputPane::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    // The generated script indents with TABs; four spaces keep it readable in a narrow pane.
    if (event->type() == QEvent::FontChange) {
        setTabStopDistance(4 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    }
}

QString OutputPane::generatedText() const
{
    return toPlainText().replace(QLatin1Char('\n'), LineEnd);
}

QMimeData* OutputPane::createMimeDataFromSelection() const
{
    // A selection separates its blocks with U+2029.
    QString selection = textCursor().selectedText();
    selection.replace(QChar::ParagraphSeparator, LineEnd);
    auto* data = new QMimeData;
    data->setText(selection);
    return data;
}

} // namespace quillmoor
