// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "ui_Unit2.h"

#include <QDialog>
#include <QUrl>

namespace quillmoor {

class WebPageOpener;

// The About box: product name, version, publisher and a link to the product's web page.
class TAboutBox final : public QDialog, private Ui::TAboutBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutBox)

public:
    // Shown by the link label and opened by FileRun1. No real page exists yet.
    static const QUrl ProductPage;

    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Label1Click();
    void runFileRun1();
    void showOpenFailure(const QString& reason);

    void applyLinkColour();
    void centreOnScreen();

    WebPageOpener* m_opener = nullptr;
};

} // namespace quillmoor
