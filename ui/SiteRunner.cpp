// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteRunner.h"

#include "LinkTexts.h"

#include "HtmlEscape.h"
#include "RfcEmailCheck.h"

#include <QMetaObject>
#include <QThread>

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

std::vector<std::string> utf8List(const QStringList& texts)
{
    std::vector<std::string> list;
    for (const QString& text : texts) {
        list.push_back(text.toStdString());
    }
    return list;
}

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

void SiteRunner::walk(const SiteChoices& choices)
{
    const std::vector<std::string> paths = {choices.folder.toStdString()};
    const std::vector<std::string> excludes = utf8List(choices.excludes);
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

void SiteRunner::run(const SiteChoices& choices, bool scramble)
{
    // The options of quillmoor-cli --pages with the same choices: the standards' rules, the link
    // text for links that showed their address and for addresses in running text alike.
    auto linkTextHtml = std::make_shared<std::string>(escapeHtml(choices.linkText.toStdString()));
    site::SiteOptions options;
    options.jobs = static_cast<std::size_t>(std::max(1, QThread::idealThreadCount()));
    m_waitingAtMost = options.jobs + OutcomesWaitingBeyondJobs;
    options.check = !scramble;
    options.inPlace = scramble;
    options.reveal = choices.reveal ? Reveal::OnClick : Reveal::No;
    options.rewrite.form.dataAttributes = choices.csp;
    if (!choices.linkText.isEmpty()) {
        options.rewrite.form.linkTextHtml = *linkTextHtml;
        options.rewrite.linkTexts.setForEveryPlace(*linkTextHtml);
    }
    for (const QString& entry : choices.languageLinkTexts) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const std::string language = entry.left(equals).trimmed().toStdString();
        const QString text = entry.mid(equals + 1).trimmed();
        if (equals > 0 && pages::isLanguageTag(language) && !text.isEmpty()) {
            options.rewrite.linkTexts.setForLanguage(language, escapeHtml(text.toStdString()));
        }
    }
    options.rewrite.rules = AddressRules::Rfc;
    options.rewrite.keptDomains = utf8List(choices.keptDomains);
    // Every address is named, the ones scrambled too: the window lists what was done as well as
    // what was left.
    options.rewrite.nameScrambled = true;
    startWork([this, options, linkTextHtml, files = m_files] {
        QString failure;
        try {
            site::SiteRun(options).run(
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
