// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::bench {

// Runs a program to its end with standard input from one file, standard output to another and
// standard error to /dev/null,
// and gives its CPU time (user and system) in seconds, as wait4() reports it; nothing when it
// could not be started or did not exit with exitStatus. The command's first word is a path.
std::optional<double> cpuSecondsOf(const std::vector<std::string>& command,
                                   const std::filesystem::path& input,
                                   const std::filesystem::path& output, int exitStatus = 0);

// The same run's time on the clock, for work spread over several threads.
std::optional<double> wallSecondsOf(const std::vector<std::string>& command,
                                    const std::filesystem::path& input,
                                    const std::filesystem::path& output, int exitStatus = 0);

// The peak memory in bytes of a run, as GNU time reads it for a process of its own: a child
// spawned from a large benchmark process would report that process's memory as its own peak,
// since Linux carries the peak over through exec(). The report goes to a file beside output.
std::optional<double> peakBytesOf(const std::vector<std::string>& command,
                                  const std::filesystem::path& input,
                                  const std::filesystem::path& output, int exitStatus = 0);

} // namespace quillmoor::bench
