// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RunSettings.h"
#include "SitePages.h"
#include "SiteRun.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quillmoor {

// The page mode's engine off the window's thread: the walk of a folder, then a check or a
// scramble of what it found on every core, each file's outcome handed to the window in order as
// it is done. The window never waits for it; a stop ends the walk at once and the run after the
// files in hand.
//
// One plain thread at a time does the work, and hands each outcome over through the window's
// event loop. QtConcurrent with a QPromise would give a cancel flag and results for a
// QFutureWatcher, but it keeps every result until it is taken, with no way to make the worker
// wait while too many wait: the window's count would lag the work again. A QThread with a worker
// object would add the object, its moving and its signals for the same one function call.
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

    // Walks the folder, leaving out what the patterns match: walked() follows, with what it
    // found.
    void walk(const QString& folder, const std::vector<std::string>& excludes);
    // Checks or scrambles what the last walk found, as the choices ask.
    void run(const site::RunChoices& choices);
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
