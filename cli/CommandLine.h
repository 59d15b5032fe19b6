#pragma once

#include <string>
#include <vector>

namespace quillmoor::cli {

// What the arguments ask for. An empty address list means: read the addresses from standard
// input.
struct CommandLine
{
    enum class Action { Scramble, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Scramble;
    bool falseAddresses = false;
    std::vector<std::string> addresses;
    std::string usageError;
};

// Options may stand anywhere before "--"; everything after it is an address.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

} // namespace quillmoor::cli
