// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SiteRunner.h"
#include "ui_SiteWindow.h"

#include <QWidget>

#include <functional>
#include <memory>

class QSortFilterProxyModel;

namespace quillmoor {

class SiteFindingsModel;

// The site window: a folder of a web site checked or scrambled as quillmoor-cli --pages does
// it, with the same engine, on every core, while the window answers. It lists what a harvester
// would find, page by page, and what was done about it.
class SiteWindow final : public QWidget, private Ui::SiteWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteWindow)

public:
    explicit SiteWindow(QWidget* parent = nullptr);
    ~SiteWindow() override;

    void setFolder(const QString& folder);

    // Asks whether to scramble the pages of a folder; a dialog unless a test answers.
    using Confirmation = std::function<bool(const QString& folder, int pages)>;
    void setConfirmation(Confirmation confirmation) { m_confirm = std::move(confirmation); }
    // Asks whether to stop a run to close the window; a dialog unless a test answers.
    using CloseConfirmation = std::function<bool()>;
    void setCloseConfirmation(CloseConfirmation confirmation)
    {
        m_confirmClose = std::move(confirmation);
    }

signals:
    // A check or a scramble has ended, stopped or not.
    void runFinished();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void chooseFolder();
    void startCheck();
    void startScramble();
    void cancel();
    void copyRows();
    void exportFindings();
    void openFinding(const QModelIndex& index);
    void offerFallback();
    void writeFallback();
    void writeDecoder();
    void restoreChoices();
    void storeChoices() const;
    void startResults();
    void keepResults();

    void walked(const std::vector<site::PassedOver>& passedOver);
    void fileDone(const std::shared_ptr<const site::FileOutcome>& outcome);
    void finished(bool stopped, const QString& failure);

    site::RunChoices choices() const;
    void startWalk(bool scramble);
    void setRunning(bool running);
    void showSummary();
    void fitTable();
    void retranslate();

    SiteRunner m_runner;
    SiteFindingsModel* m_model = nullptr;
    QSortFilterProxyModel* m_filter = nullptr;
    Confirmation m_confirm;
    CloseConfirmation m_confirmClose;
    bool m_scramble = false;
    // The run keeps addresses at some domains as they are, which its summary counts.
    bool m_keepsDomains = false;
    // What the run being walked will be, once it starts.
    bool m_pendingScramble = false;
    int m_pageCount = 0;
    int m_pagesDone = 0;
    // In a check: the pages that a scramble would rewrite.
    int m_pagesToChange = 0;
    // In a check: the addresses that a scramble would leave in plain text.
    int m_wouldStay = 0;
    site::SiteTotals m_totals;
};

} // namespace quillmoor
