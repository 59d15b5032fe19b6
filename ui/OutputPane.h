// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QPlainTextEdit>

namespace quillmoor {

// The read-only pane that shows the generated text. A text document keeps lines as blocks and
// forgets their line ends; the generated text ends every line with CR LF, so the pane gives its
// text and every copy of a selection back with CR LF, byte for byte as it was written.
class OutputPane final : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OutputPane)

public:
    explicit OutputPane(QWidget* parent = nullptr);

    QString generatedText() const;

protected:
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace quillmoor
