// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "CommandLine.h"

#include <algorithm>
#include <array>

namespace quillmoor::cli {
namespace {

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

// An option that takes a value, given as "--name VALUE", "--name=VALUE" or, with a short
// name, "-n VALUE" and "-nVALUE".
struct ValuedOption
{
    std::string_view longName;
    char shortName = 0;
    std::optional<std::string> CommandLine::*field;
};

constexpr std::array<ValuedOption, 7> ValuedOptions = {{
    {"--output", 'o', &CommandLine::outputPath},
    {"--fallback", 0, &CommandLine::fallback},
    {"--link-text", 0, &CommandLine::linkText},
    {"--nonce", 0, &CommandLine::nonce},
    {"--decoder-url", 0, &CommandLine::decoderUrl},
    {"--write-decoder", 0, &CommandLine::writeDecoderPath},
    {"--rules", 0, &CommandLine::rules},
}};

bool names(const ValuedOption& option, const std::string& argument)
{
    if (option.shortName != 0 && argument.size() >= 2 && argument[0] == '-' &&
        argument[1] == option.shortName) {
        return true;
    }
    return argument == option.longName ||
           (argument.starts_with(option.longName) && argument.size() > option.longName.size() &&
            argument[option.longName.size()] == '=');
}

std::string missingValue(const ValuedOption& option, const std::string& argument)
{
    if (argument.size() == 2) {
        return std::string("option requires an argument -- '") + option.shortName + "'";
    }
    return "option '" + std::string(option.longName) + "' requires an argument";
}

// Options that only page mode or only address mode knows.
std::optional<std::string> mismatchedOption(const CommandLine& commandLine)
{
    if (!commandLine.pages && commandLine.inPlace) {
        return "--in-place needs --pages";
    }
    if (commandLine.rules && *commandLine.rules != "window" && *commandLine.rules != "rfc") {
        return "--rules takes window or rfc, not '" + *commandLine.rules + "'";
    }
    if (commandLine.decoderUrl && !commandLine.csp) {
        return "--decoder-url needs --csp";
    }
    if (commandLine.nonce && commandLine.decoderUrl) {
        return "--nonce and --decoder-url cannot be given together";
    }
    if (commandLine.nonce && commandLine.nonce->empty()) {
        return "the nonce is empty";
    }
    if (commandLine.inPlace && commandLine.outputPath) {
        return "--in-place and --output cannot be given together";
    }
    if (commandLine.pages && commandLine.addresses.empty() && !commandLine.writeDecoderPath) {
        return "--pages needs a file or a folder";
    }
    if (commandLine.outputPath && commandLine.outputPath->empty()) {
        return "the output file name is empty";
    }
    return std::nullopt;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    bool optionsEnded = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (optionsEnded || !isOption(*argument)) {
            commandLine.addresses.push_back(*argument);
            continue;
        }
        const auto valued =
            std::find_if(ValuedOptions.begin(), ValuedOptions.end(),
                         [&](const ValuedOption& option) { return names(option, *argument); });
        if (valued != ValuedOptions.end()) {
            std::string value;
            if (*argument == valued->longName || argument->size() == 2) {
                if (std::next(argument) == arguments.end()) {
                    return usageError(missingValue(*valued, *argument));
                }
                value = *++argument;
            } else if (argument->starts_with("--")) {
                value = argument->substr(valued->longName.size() + 1);
            } else {
                value = argument->substr(2);
            }
            commandLine.*(valued->field) = value;
        } else if (*argument == "--") {
            optionsEnded = true;
        } else if (*argument == "--false-addresses") {
            commandLine.falseAddresses = true;
        } else if (*argument == "--pages") {
            commandLine.pages = true;
        } else if (*argument == "--in-place") {
            commandLine.inPlace = true;
        } else if (*argument == "--csp") {
            commandLine.csp = true;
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
    // --nonce asks for the policy form by itself.
    commandLine.csp = commandLine.csp || commandLine.nonce.has_value();
    if (const auto mismatch = mismatchedOption(commandLine)) {
        return usageError(*mismatch);
    }
    return commandLine;
}

} // namespace quillmoor::cli
