// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillmoor::cli {

// What the arguments ask for. An address "-" stands for the lines of standard input; an empty
// address list means the same.
struct CommandLine
{
    enum class Action { Scramble, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Scramble;
    bool falseAddresses = false;
    std::optional<std::string> outputPath;
    std::vector<std::string> addresses;
    std::string usageError;
};

// Options may stand anywhere before "--"; everything after it is an address.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

} // namespace quillmoor::cli
