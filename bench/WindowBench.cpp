// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The site window over a site of 10,000 pages, as a person waits on it: how long its event loop
// goes without turning while a check or a scramble runs, read as the longest gap between the
// ticks of a 10 ms timer on the window's thread. Beside it, in the same run, the same timer's
// longest gap with the window idle for as long: what the machine gives at all. The goal: under
// 100 ms, so that a click (Cancel, say) is answered at once.

#include "SiteWindow.h"
#include "WorkDirectory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int Pages = 10'000;
constexpr int TickMilliseconds = 10;

// Pages as the window's cancel test writes them: two addresses each, one in a mailto: link.
const fs::path& site()
{
    static const fs::path folder = [] {
        const fs::path made = quillmoor::bench::workDirectory() / "window-site";
        fs::create_directories(made);
        const std::string padding(1000, ' ');
        for (int page = 0; page < Pages; ++page) {
            std::ofstream(made / ("page" + std::to_string(page) + ".html"))
                << "<!DOCTYPE html><p>Write to person" << page
                << "@example.org or to <a href=\"mailto:desk" << page
                << "@example.org\">the desk</a>.</p>" << padding << '\n';
        }
        return made;
    }();
    return folder;
}

// The longest gap between the ticks of a timer on this thread while work goes on, in
// milliseconds.
class TickGaps
{
public:
    TickGaps()
    {
        m_timer.setInterval(TickMilliseconds);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_sinceLast.restart()); });
    }

    template <typename Work> qint64 during(Work work)
    {
        m_longest = 0;
        m_sinceLast.start();
        m_timer.start();
        work();
        m_timer.stop();
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_longest = 0;
};

// Clicks the button and turns the event loop until the run it starts has ended.
void runAndWait(quillmoor::SiteWindow& window, const char* button)
{
    QEventLoop done;
    QObject::connect(&window, &quillmoor::SiteWindow::runFinished, &done, &QEventLoop::quit);
    window.findChild<QPushButton*>(QLatin1String(button))->click();
    done.exec();
}

void idleFor(qint64 milliseconds)
{
    QEventLoop idle;
    QTimer::singleShot(static_cast<int>(milliseconds), &idle, &QEventLoop::quit);
    idle.exec();
}

// Arg 0 checks the site, 1 scrambles a fresh copy of it.
void BM_SiteWindowTickGaps(benchmark::State& state)
{
    const bool scramble = state.range(0) == 1;
    const fs::path copy = quillmoor::bench::workDirectory() / "window-site-copy";
    TickGaps ticks;
    qint64 longestGap = 0;
    qint64 longestIdleGap = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(copy);
        fs::copy(site(), copy);
        quillmoor::SiteWindow window;
        window.setConfirmation([](const QString&, int) { return true; });
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("folderEdit"))
            ->setText(QString::fromStdString((scramble ? copy : site()).string()));
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        longestGap = std::max(longestGap, ticks.during([&] {
            runAndWait(window, scramble ? "scrambleButton" : "checkButton");
        }));
        const qint64 runTime = clock.elapsed();
        seconds += static_cast<double>(runTime) / 1000;
        state.PauseTiming();
        longestIdleGap = std::max(longestIdleGap, ticks.during([runTime] { idleFor(runTime); }));
        state.ResumeTiming();
    }
    state.counters["pages"] = Pages;
    state.counters["pages_per_s"] = Pages * static_cast<double>(state.iterations()) / seconds;
    state.counters["longest_gap_ms"] = static_cast<double>(longestGap);
    state.counters["idle_longest_gap_ms"] = static_cast<double>(longestIdleGap);
}
BENCHMARK(BM_SiteWindowTickGaps)
    ->Name("site-window-tick-gaps")
    ->ArgName("scramble")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

QtMessageHandler qtsOwnHandler = nullptr;

// The offscreen platform says, for every window shown, that it passes no size hints on; that
// line, repeated for every iteration, is all it says that no one needs.
void quietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        qtsOwnHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // A window on no screen unless one is asked for: a benchmark runs where no desktop is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtsOwnHandler = qInstallMessageHandler(quietAboutSizeHints);
    QApplication application(argc, argv);
    // The window remembers its options where Qt's test mode puts them, not in the user's.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
