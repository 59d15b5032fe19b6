// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QObject>

class QUrl;

namespace quillmoor {

// Opens a web page in the desktop's browser through the desktop's opener, xdg-open, without
// waiting for it. Says whether that worked once the opener has ended: xdg-open starts, and ends
// with a non-zero status where no program is set up for web addresses.
class WebPageOpener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPageOpener)

public:
    explicit WebPageOpener(QObject* parent = nullptr);

    void open(const QUrl& page);

signals:
    void opened();
    // Why the page could not be opened, in words for the user.
    void failed(const QString& reason);
};

} // namespace quillmoor
