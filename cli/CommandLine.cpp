#include "CommandLine.h"

namespace quillmoor::cli {
namespace {

CommandLine usageError(std::string message)
{
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::UsageError;
    commandLine.usageError = std::move(message);
    return commandLine;
}

bool isOption(const std::string& argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || !isOption(argument)) {
            commandLine.addresses.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--false-addresses") {
            commandLine.falseAddresses = true;
        } else if (argument == "--help" || argument == "-h") {
            commandLine.action = CommandLine::Action::ShowHelp;
            return commandLine;
        } else if (argument == "--version") {
            commandLine.action = CommandLine::Action::ShowVersion;
            return commandLine;
        } else if (argument.starts_with("--")) {
            return usageError("unrecognized option '" + argument + "'");
        } else {
            return usageError("invalid option -- '" + argument.substr(1, 1) + "'");
        }
    }
    return commandLine;
}

} // namespace quillmoor::cli
