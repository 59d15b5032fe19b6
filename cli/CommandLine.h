// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RfcEmailCheck.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor::cli {

// What the arguments ask for. An address "-" stands for the lines of standard input; an empty
// address list means the same. In page mode the arguments are paths instead.
struct CommandLine
{
    enum class Action { Scramble, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Scramble;
    bool falseAddresses = false;
    std::optional<std::string> outputPath;
    // Page mode: the arguments are pages and folders of pages, not addresses.
    bool pages = false;
    bool inPlace = false;
    // Page mode as an audit: name every address in plain text, change nothing; as JSON Lines.
    bool check = false;
    bool json = false;
    // An audit that fails on runs in URLs, commands and patterns too.
    bool strict = false;
    // With --pages: pages that links lead to outside the folder given are written too.
    bool followLinks = false;
    // Every form: a click also shows the address as the link's text.
    bool reveal = false;
    std::optional<std::string> fallback;
    std::optional<std::string> linkText;
    // Page mode: a language's own link text, from --link-text LANG=TEXT, as a tag and the text.
    std::vector<std::pair<std::string, std::string>> languageLinkTexts;
    // The form for pages with a strict Content Security Policy, and its decoder.
    bool csp = false;
    std::optional<std::string> nonce;
    std::optional<std::string> decoderUrl;
    std::optional<std::string> writeDecoderPath;
    // The folder whose top gets the page for visitors without scripts.
    std::optional<std::string> writeFallbackFolder;
    // Page mode: how many pages to rewrite at once; as many as there are processors if not given.
    std::optional<std::string> jobs;
    // Page mode: addresses at these domains, or below them, stay as they are.
    std::vector<std::string> keptDomains;
    // Page mode: files and folders left out of the walk, by shell patterns.
    std::vector<std::string> excludes;
    // "window" (the default) or "rfc".
    std::optional<std::string> rules;
    std::vector<std::string> addresses;
    std::string usageError;
};

// More threads than this would only wait on one another.
inline constexpr std::size_t MostJobs = 1024;

// The rules that --rules names ("window" or "rfc"), or unnamed where it names none.
AddressRules addressRules(const CommandLine& commandLine, AddressRules unnamed);

// The value of --jobs: nothing unless it is a whole number from 1 to MostJobs.
std::optional<std::size_t> jobCount(std::string_view text);

// Options may stand anywhere before "--"; everything after it is an address.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

} // namespace quillmoor::cli
