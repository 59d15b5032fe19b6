// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "MeasuredProcess.h"

#include <cctype>

#include <chrono>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::bench {
namespace {

// Runs a program with its streams redirected to files and reports what the run cost. costOf does
// the spawning and waiting and takes both times at once; cpuSecondsOf and wallSecondsOf each pass
// on one of them. peakBytesOf sends its command through the same costOf, but wrapped in GNU time,
// and then reads the figure from the report file. A failed run yields nothing in all three.
double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// A run's CPU time and time on the clock; nothing where it could not be started or did not exit
// with exitStatus.
struct RunCost
{
    double cpuSeconds;
    double wallSeconds;
};

std::optional<RunCost> costOf(const std::vector<std::string>& command,
                              const std::filesystem::path& input,
                              const std::filesystem::path& output, int exitStatus)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        // posix_spawn wants pointers to non-const char. They point into command's own strings,
        // which outlive the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = -1;
    rusage resources{};
    const auto start = std::chrono::steady_clock::now();
    // posix_spawn does not search PATH, hence the need for a path as first word. The clock starts
    // before this call, so wall time includes creating the process.
    const bool started =
        posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The order matters: wait4 runs only if there is a child, and status is read only once wait4
    // has filled it. A child killed by a signal fails WIFEXITED.
    if (!started || wait4(child, &status, 0, &resources) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != exitStatus) {
        return std::nullopt;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return RunCost{seconds(resources.ru_utime) + seconds(resources.ru_stime), wall.count()};
}

} // namespace

std::optional<double> cpuSecondsOf(const std::vector<std::string>& command,
                                   const std::filesystem::path& input,
                                   const std::filesystem::path& output, int exitStatus)
{
    const auto cost = costOf(command, input, output, exitStatus);
    return cost ? std::optional<double>(cost->cpuSeconds) : std::nullopt;
}

std::optional<double> wallSecondsOf(const std::vector<std::string>& command,
                                    const std::filesystem::path& input,
                                    const std::filesystem::path& output, int exitStatus)
{
    const auto cost = costOf(command, input, output, exitStatus);
    return cost ? std::optional<double>(cost->wallSeconds) : std::nullopt;
}

std::optional<double> peakBytesOf(const std::vector<std::string>& command,
                                  const std::filesystem::path& input,
                                  const std::filesystem::path& output, int exitStatus)
{
    // Runs whose outputs share a folder share this report, so they must not overlap.
    const std::filesystem::path report = output.parent_path() / "peak.txt";
    // -o is needed because costOf sends standard error, where GNU time reports by default, to
    // /dev/null.
    std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o", report.string()};
    timed.insert(timed.end(), command.begin(), command.end());
    // GNU time exits with the command's own status, so exitStatus still applies to the command.
    if (!costOf(timed, input, output, exitStatus)) {
        return std::nullopt;
    }
    // A command that exits with a status other than 0 has GNU time say so on a line before.
    std::ifstream file(report);
    double kilobytes = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line.front())) != 0) {
            kilobytes = std::stod(line);
        }
    }
    // %M is in units of 1024 bytes: 2048 becomes 2,097,152. Without a line that starts with a
    // digit the result is 0.
    return kilobytes * 1024;
}

} // namespace quillmoor::bench
