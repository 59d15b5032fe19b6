// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SitePages.h"
#include "SiteRun.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quillmoor {

// What the site window asks of a run, in the words of the tool's options: --link-text (for every
// place, and LANG=TEXT), --csp,
// --reveal, --keep-domain and --exclude.
struct SiteChoices
{
    QString folder;
    QString linkText;
    // A language's own link text, as LANG=TEXT.
    QStringList languageLinkTexts;
    bool csp = false;
    bool reveal = false;
    QStringList keptDomains;
    QStringList excludes;
};

// The page mode's engine off the window's thread: the walk of a folder, then a check or a
// scramble of what it found on every core, each file's outcome handed to the window in order as
// it is done. The window never waits for it; a stop ends the run between files.
class SiteRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteRunner)

public:
    explicit SiteRunner(QObject* parent = nullptr);
    // Stops a run and waits for the file in hand.
    ~SiteRunner() override;

    bool isBusy() const { return m_busy; }
    // Whether the last walk or run was asked to stop.
    bool stopped() const { return m_stop; }

    // Walks the folder: walked() follows, with what it found.
    void walk(const SiteChoices& choices);
    // Checks or scrambles what the last walk found.
    void run(const SiteChoices& choices, bool scramble);
    // Ends the run after the files in hand: no page is left half-written.
    void stop();

    const std::vector<site::SiteFile>& files() const { return m_files; }
    int pageCount() const;

signals:
    void walked(const std::vector<site::PassedOver>& passedOver);
    void fileDone(const std::shared_ptr<const site::FileOutcome>& outcome);
    void finished(bool stopped, const QString& failure);

private:
    void startWork(std::function<void()> work);
    // Hands a file's outcome to the window's thread, waiting while too many wait there.
    void handOver(site::FileOutcome&& outcome);
    void join();

    std::vector<site::SiteFile> m_files;
    std::thread m_worker;
    std::atomic<bool> m_stop = false;
    bool m_busy = false;
    // Outcomes handed to the window that it has not taken yet: the worker waits while there are
    // too many, so that a large site's findings cannot pile up faster than the window shows them.
    std::mutex m_handOver;
    std::condition_variable m_taken;
    std::size_t m_waiting = 0;
    std::size_t m_waitingAtMost = 1;
};

} // namespace quillmoor
