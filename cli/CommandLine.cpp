// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "CommandLine.h"

namespace quillmoor::cli {
namespace {

constexpr std::string_view OutputOption = "--output";

CommandLine usageError(std::string message)
{
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::UsageError;
    commandLine.usageError = std::move(message);
    return commandLine;
}

// "-" alone is an address: standard input.
bool isOption(const std::string& argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    bool optionsEnded = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (optionsEnded || !isOption(*argument)) {
            commandLine.addresses.push_back(*argument);
        } else if (*argument == "--") {
            optionsEnded = true;
        } else if (*argument == "--false-addresses") {
            commandLine.falseAddresses = true;
        } else if (*argument == "-o" || *argument == OutputOption) {
            if (std::next(argument) == arguments.end()) {
                return usageError(*argument == "-o" ? "option requires an argument -- 'o'"
                                                    : "option '--output' requires an argument");
            }
            commandLine.outputPath = *++argument;
        } else if (argument->starts_with("--output=")) {
            commandLine.outputPath = argument->substr(OutputOption.size() + 1);
        } else if (argument->starts_with("-o")) {
            commandLine.outputPath = argument->substr(2);
        } else if (*argument == "--help" || *argument == "-h") {
            commandLine.action = CommandLine::Action::ShowHelp;
            return commandLine;
        } else if (*argument == "--version") {
            commandLine.action = CommandLine::Action::ShowVersion;
            return commandLine;
        } else if (argument->starts_with("--")) {
            return usageError("unrecognized option '" + *argument + "'");
        } else {
            return usageError("invalid option -- '" + argument->substr(1, 1) + "'");
        }
    }
    if (commandLine.outputPath && commandLine.outputPath->empty()) {
        return usageError("the output file name is empty");
    }
    return commandLine;
}

} // namespace quillmoor::cli
