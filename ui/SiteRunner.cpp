// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteRunner.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace quillmoor {
namespace {

// How many files' outcomes may wait for the window to take them beyond the files in hand: so
// few that what the window counts is the work done, never behind it by more than the pages in
// hand, while the workers need not wait for each one to be shown.
constexpr std::size_t OutcomesWaitingBeyondJobs = 2;

} // namespace

SiteRunner::SiteRunner(QObject* parent) : QObject(parent) {}

SiteRunner::~SiteRunner()
{
    stop();
    join();
}

int SiteRunner::pageCount() const
{
    return static_cast<int>(std::count_if(m_files.begin(), m_files.end(),
                                          [](const site::SiteFile& file) { return file.page; }));
}

void SiteRunner::join()
{
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

// One worker at a time: what it reports reaches the window through its event loop, so that the
// window is never touched from another thread.
void SiteRunner::startWork(std::function<void()> work)
{
    join();
    m_stop = false;
    m_waiting = 0;
    m_busy = true;
    m_worker = std::thread(std::move(work));
}

void SiteRunner::walk(const QString& folder, const std::vector<std::string>& excludes)
{
    const std::vector<std::string> paths = {folder.toStdString()};
    startWork([this, paths, excludes] {
        bool failed = false;
        auto passedOver = std::make_shared<std::vector<site::PassedOver>>();
        auto files = std::make_shared<std::vector<site::SiteFile>>(
            site::findSiteFiles(paths, excludes, false, failed, *passedOver, &m_stop));
        QMetaObject::invokeMethod(
            this,
            [this, files, passedOver] {
                m_busy = false;
                m_files = std::move(*files);
                emit walked(*passedOver);
            },
            Qt::QueuedConnection);
    });
}

void SiteRunner::run(const site::RunChoices& choices)
{
    auto settings = std::make_shared<const site::RunSettings>(choices);
    m_waitingAtMost = choices.jobs + OutcomesWaitingBeyondJobs;
    startWork([this, settings, files = m_files] {
        QString failure;
        try {
            site::SiteRun(settings->options())
                .run(
                    files, [this](site::FileOutcome&& outcome) { handOver(std::move(outcome)); },
                    &m_stop);
        } catch (const std::exception& error) {
            failure = QString::fromStdString(error.what());
        }
        const bool stopped = m_stop;
        QMetaObject::invokeMethod(
            this,
            [this, stopped, failure] {
                m_busy = false;
                emit finished(stopped, failure);
            },
            Qt::QueuedConnection);
    });
}

void SiteRunner::handOver(site::FileOutcome&& outcome)
{
    {
        std::unique_lock lock(m_handOver);
        m_taken.wait(lock, [this] { return m_waiting < m_waitingAtMost || m_stop; });
        ++m_waiting;
    }
    auto done = std::make_shared<const site::FileOutcome>(std::move(outcome));
    QMetaObject::invokeMethod(
        this,
        [this, done] {
            {
                const std::lock_guard lock(m_handOver);
                --m_waiting;
            }
            m_taken.notify_one();
            emit fileDone(done);
        },
        Qt::QueuedConnection);
}

void SiteRunner::stop()
{
    {
        const std::lock_guard lock(m_handOver);
        m_stop = true;
    }
    m_taken.notify_one();
}

} // namespace quillmoor
