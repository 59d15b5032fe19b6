// quillmoor-cli: the snippet of the desktop program for scripts and site builds.

#include "CommandLine.h"
#include "Latin1Text.h"

#include "AddressList.h"
#include "InMemoryWindowState.h"
#include "SnippetGenerator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quillmoor::InMemoryWindowState;
using quillmoor::cli::CommandLine;

constexpr std::string_view ProgramName = "quillmoor-cli";

constexpr int ExitAllAccepted = 0;
constexpr int ExitRefusedOrFailed = 1;
constexpr int ExitUsageError = 2;

constexpr std::string_view HelpText =
    "Usage: quillmoor-cli [--false-addresses] [--] [ADDRESS...]\n"
    "Write the HTML and JavaScript for a web page in which every ADDRESS is an\n"
    "\"Email me!\" link and stands in the page only as octal escapes.\n"
    "\n"
    "With no ADDRESS, read the addresses from standard input, one a line.\n"
    "Duplicates are dropped; an address that is not valid is named on standard\n"
    "error and left out. The text goes to standard output with CR LF line ends.\n"
    "\n"
    "      --false-addresses  add a comment of 26 false addresses for harvesters\n"
    "  -h, --help             display this help and exit\n"
    "      --version          output version information and exit\n"
    "\n"
    "Exit status: 0 if every address was accepted, 1 if any was refused or\n"
    "reading or writing failed, 2 for a usage error.\n";

void reportRefused(std::string_view typed)
{
    // One write a line: standard error is unbuffered, and a list may be long.
    std::string line{ProgramName};
    line.append(": refused: ").append(typed).append("\n");
    std::cerr << line;
}

// Types one address into the field and presses Enter, as a person would in the window.
// Returns false when the address was refused.
bool addAddress(InMemoryWindowState& state, std::string_view typed)
{
    if (typed.empty()) {
        return true;
    }
    if (const auto text = quillmoor::cli::latin1FromUtf8(typed)) {
        state.setEmail(*text);
        quillmoor::AddClick(state);
        if (state.email() == "") {
            return true;
        }
        state.setEmail({});
    }
    reportRefused(typed);
    return false;
}

bool readAll(std::FILE* stream, std::string& text)
{
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        text.append(buffer, count);
    }
    return std::ferror(stream) == 0;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

bool writeAll(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

int failWith(std::string_view what)
{
    // Taken before writing to standard error, which may change errno.
    const int error = errno;
    std::cerr << ProgramName << ": " << what << ": " << std::strerror(error) << '\n';
    return ExitRefusedOrFailed;
}

int scramble(const CommandLine& commandLine)
{
    std::string input;
    std::vector<std::string_view> typed(commandLine.addresses.begin(), commandLine.addresses.end());
    if (typed.empty()) {
        if (!readAll(stdin, input)) {
            return failWith("cannot read standard input");
        }
        typed = splitLines(input);
    }

    InMemoryWindowState state;
    state.setFalseAddressesWanted(commandLine.falseAddresses);
    bool allAccepted = true;
    for (const std::string_view address : typed) {
        allAccepted = addAddress(state, address) && allAccepted;
    }

    quillmoor::SnippetGenerator generator;
    generator.GenerateClick(state);
    if (!writeAll(stdout, state.outputText())) {
        return failWith("cannot write standard output");
    }
    return allAccepted ? ExitAllAccepted : ExitRefusedOrFailed;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine commandLine = quillmoor::cli::parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::cout << HelpText;
        return ExitAllAccepted;
    case CommandLine::Action::ShowVersion:
        std::cout << ProgramName << ' ' << QUILLMOOR_VERSION << '\n';
        return ExitAllAccepted;
    case CommandLine::Action::UsageError:
        std::cerr << ProgramName << ": " << commandLine.usageError << '\n'
                  << "Try '" << ProgramName << " --help' for more information.\n";
        return ExitUsageError;
    case CommandLine::Action::Scramble:
        break;
    }
    return scramble(commandLine);
}
