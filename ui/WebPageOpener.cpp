// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "WebPageOpener.h"

#include <QProcess>
#include <QUrl>

namespace quillmoor {
namespace {

const QString Opener = QStringLiteral("xdg-open");

// xdg-open's exit statuses, as its manual page gives them.
QString reasonForExitCode(int exitCode)
{
    switch (exitCode) {
    case 1:
        return WebPageOpener::tr("%1 did not understand its command line.").arg(Opener);
    case 2:
        return WebPageOpener::tr("%1 could not find the page.").arg(Opener);
    case 3:
        return WebPageOpener::tr("%1 found no program set up to open web pages.").arg(Opener);
    case 4:
        return WebPageOpener::tr("the program that %1 started to open it failed.").arg(Opener);
    default:
        return WebPageOpener::tr("%1 ended with status %2.").arg(Opener).arg(exitCode);
    }
}

} // namespace

WebPageOpener::WebPageOpener(QObject* parent) : QObject(parent) {}

void WebPageOpener::open(const QUrl& page)
{
    // Left without a parent on purpose: a QProcess that is destroyed kills its process and waits
    // for it, and xdg-open may be running the browser itself when the program ends. Its output
    // goes where the program's goes, so that no pipe closes under the browser.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setInputChannelMode(QProcess::ForwardedInputChannel);

    connect(opener, &QProcess::errorOccurred, this, [this, opener](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            emit failed(
                tr("%1, which opens web pages on this desktop, could not be started.").arg(Opener));
            opener->deleteLater();
        }
    });
    connect(opener, &QProcess::finished, this,
            [this, opener](int exitCode, QProcess::ExitStatus exitStatus) {
                if (exitStatus == QProcess::CrashExit) {
                    emit failed(tr("%1 stopped unexpectedly.").arg(Opener));
                } else if (exitCode != 0) {
                    emit failed(reasonForExitCode(exitCode));
                } else {
                    emit opened();
                }
                opener->deleteLater();
            });
    opener->start(Opener, {page.toString(QUrl::FullyEncoded)});
}

} // namespace quillmoor
