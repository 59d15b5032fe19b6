// quillmoor-cli: the snippet of the desktop program for scripts and site builds.

#include "CommandLine.h"
#include "Latin1Text.h"
#include "OutputFile.h"
#include "TerminalText.h"

#include "AddressList.h"
#include "EmailCheck.h"
#include "InMemoryWindowState.h"
#include "SnippetGenerator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

using quillmoor::InMemoryWindowState;
using quillmoor::cli::CommandLine;
using quillmoor::cli::escapeForTerminal;

constexpr std::string_view ProgramName = "quillmoor-cli";
constexpr std::string_view StandardInput = "-";

constexpr int ExitAllAccepted = 0;
constexpr int ExitRefusedOrFailed = 1;
constexpr int ExitUsageError = 2;

constexpr std::string_view HelpText =
    "Usage: quillmoor-cli [--false-addresses] [-o FILE] [--] [ADDRESS...]\n"
    "Write the HTML and JavaScript for a web page in which every ADDRESS is an\n"
    "\"Email me!\" link and stands in the page only as octal escapes.\n"
    "\n"
    "With no ADDRESS, or where ADDRESS is -, read addresses from standard input,\n"
    "one a line. Duplicates are dropped; an address that is not valid is named on\n"
    "standard error with the rule it breaks, and left out. The text goes to\n"
    "standard output with CR LF line ends.\n"
    "\n"
    "      --false-addresses  add a comment of 26 false addresses for harvesters\n"
    "  -o, --output=FILE      write the text to FILE, replacing it only when every\n"
    "                         address was accepted and all of it was written;\n"
    "                         otherwise FILE is left as it was\n"
    "  -h, --help             display this help and exit\n"
    "      --version          output version information and exit\n"
    "\n"
    "Exit status: 0 if every address was accepted, 1 if any was refused, none\n"
    "was given, or reading or writing failed, 2 for a usage error.\n"
    "\n"
    "Home page: <https://quillmoor.example.org/>\n";

constexpr std::string_view VersionText = "quillmoor-cli " QUILLMOOR_VERSION "\n"
                                         "Copyright (C) 2026 Fenwright\n"
                                         "License: MIT <https://opensource.org/license/mit>\n";

constexpr std::string_view NotLatin1 =
    "only Latin-1 characters can be scrambled, and this holds another character or bytes that "
    "are not UTF-8";

// One typed address and where it came from: an argument, or a line of standard input.
struct Typed
{
    std::string_view text;
    std::size_t line = 0; // 0 for an argument
};

void reportLine(const std::string& message)
{
    // One write a line: standard error is unbuffered, and a list may be long.
    std::string line{ProgramName};
    line.append(": ").append(message).append("\n");
    std::cerr << line;
}

void reportRefused(const Typed& typed, std::string_view reason)
{
    std::string message;
    if (typed.line != 0) {
        message = "<stdin>:" + std::to_string(typed.line) + ": ";
    }
    message.append("refused: ").append(escapeForTerminal(typed.text));
    message.append(" (").append(reason).append(")");
    reportLine(message);
}

// Types one address into the field and presses Enter, as a person would in the window.
// Returns false when the address was refused.
bool addAddress(InMemoryWindowState& state, const Typed& typed)
{
    const auto text = quillmoor::cli::latin1FromUtf8(typed.text);
    if (!text) {
        reportRefused(typed, NotLatin1);
        return false;
    }
    const quillmoor::EmailFault fault = quillmoor::FindEmailFault(*text);
    if (fault != quillmoor::EmailFault::None) {
        reportRefused(typed, quillmoor::describeEmailFault(fault));
        return false;
    }
    state.setEmail(*text);
    quillmoor::AddClick(state);
    return true;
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

// The lines of the text without their line ends, numbered from 1; empty lines are left out.
void appendLines(std::string_view text, std::vector<Typed>& typed)
{
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            typed.push_back({line, number});
        }
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

bool writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int failWith(const std::string& what)
{
    // Taken before writing to standard error, which may change errno.
    const int error = errno;
    reportLine(what + ": " + std::strerror(error));
    return ExitRefusedOrFailed;
}

int writeOutputFile(const std::string& path, std::string_view text, bool allAccepted)
{
    const std::string shownPath = escapeForTerminal(path);
    if (!allAccepted) {
        reportLine(shownPath + " left as it was, since addresses were refused");
        return ExitRefusedOrFailed;
    }
    std::optional<quillmoor::cli::OutputFile> file = quillmoor::cli::OutputFile::create(path);
    if (!file) {
        return failWith("cannot write " + shownPath);
    }
    if (!writeAll(file->descriptor(), text) || !file->commit()) {
        return failWith("cannot write " + shownPath + ", left as it was");
    }
    return ExitAllAccepted;
}

int scramble(const CommandLine& commandLine)
{
    // Standard input is read once, where the first "-" stands; the addresses are views into it.
    std::string input;
    std::vector<Typed> typed;
    bool inputRead = false;
    const auto readInput = [&]() -> bool {
        if (inputRead) {
            return true;
        }
        inputRead = true;
        if (!readAll(stdin, input)) {
            return false;
        }
        appendLines(input, typed);
        return true;
    };
    if (commandLine.addresses.empty() && !readInput()) {
        return failWith("cannot read standard input");
    }
    for (const std::string& argument : commandLine.addresses) {
        if (argument == StandardInput) {
            if (!readInput()) {
                return failWith("cannot read standard input");
            }
        } else if (!argument.empty()) {
            typed.push_back({argument, 0});
        }
    }
    if (typed.empty()) {
        reportLine("no address given");
        return ExitRefusedOrFailed;
    }

    InMemoryWindowState state;
    state.setFalseAddressesWanted(commandLine.falseAddresses);
    bool allAccepted = true;
    for (const Typed& address : typed) {
        allAccepted = addAddress(state, address) && allAccepted;
    }

    quillmoor::SnippetGenerator generator;
    generator.GenerateClick(state);
    if (commandLine.outputPath) {
        return writeOutputFile(*commandLine.outputPath, state.outputText(), allAccepted);
    }
    if (!writeAll(STDOUT_FILENO, state.outputText())) {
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
        std::cout << VersionText;
        return ExitAllAccepted;
    case CommandLine::Action::UsageError:
        reportLine(escapeForTerminal(commandLine.usageError));
        std::cerr << "Try '" << ProgramName << " --help' for more information.\n";
        return ExitUsageError;
    case CommandLine::Action::Scramble:
        break;
    }
    return scramble(commandLine);
}
