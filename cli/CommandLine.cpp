// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "CommandLine.h"

#include "AddressCollector.h"
#include "Messages.h"
#include "RunSettings.h"

#include "HtmlEscape.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace quillmoor::cli {

using site::fill;
using site::Language;
using site::tr;
using site::trCount;
namespace {

// Turns the program's arguments into a CommandLine, or into one that carries a usage error in
// place of the settings. parseCommandLine walks the arguments once: options with a value go
// through the ValuedOptions table, flags set their field directly, and what is no option is kept
// in order among the addresses. Only after the walk do mismatchedOption and then unworkableValue
// judge the whole, so it does not matter in which order options that depend on each other were
// typed. Both return the message of the first mistake they meet, or nothing.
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
    // An empty argument is no option either, and is kept among the addresses.
    return argument.size() > 1 && argument.front() == '-';
}

// An option that takes a value, given as "--name VALUE", "--name=VALUE" or, with a short
// name, "-n VALUE" and "-nVALUE".
struct ValuedOption
{
    std::string_view longName;
    // 0 where the option has a long name only; names() then skips the short form.
    char shortName = 0;
    // Where its value goes: in place of an earlier one, or beside the others.
    void (*store)(CommandLine&, std::string value);
};

// The field is a template argument, so each instance is a plain function that fits the table's
// store pointer. An option given twice keeps its last value.
template <std::optional<std::string> CommandLine::*Field>
void setValue(CommandLine& commandLine, std::string value)
{
    commandLine.*Field = std::move(value);
}

// Adds to the list, so the option may be given several times.
void addKeptDomain(CommandLine& commandLine, std::string value)
{
    commandLine.keptDomains.push_back(std::move(value));
}

// "de=an mich" is German's own text, where what stands before the "=" is a language tag; any
// other value is the text of every link.
void setLinkText(CommandLine& commandLine, std::string value)
{
    if (auto languageOwn = site::languageLinkText(value)) {
        commandLine.languageLinkTexts.push_back(std::move(*languageOwn));
        return;
    }
    commandLine.linkText = std::move(value);
}

void addExclude(CommandLine& commandLine, std::string value)
{
    commandLine.excludes.push_back(std::move(value));
}

// A row here is all the parser needs to recognise an option and store its value. The array's size
// is written out and has to grow with the rows, or the table does not compile.
constexpr std::array<ValuedOption, 11> ValuedOptions = {{
    {"--output", 'o', &setValue<&CommandLine::outputPath>},
    {"--jobs", 'j', &setValue<&CommandLine::jobs>},
    {"--fallback", 0, &setValue<&CommandLine::fallback>},
    {"--link-text", 0, &setLinkText},
    {"--nonce", 0, &setValue<&CommandLine::nonce>},
    {"--decoder-url", 0, &setValue<&CommandLine::decoderUrl>},
    {"--write-decoder", 0, &setValue<&CommandLine::writeDecoderPath>},
    {"--write-fallback", 0, &setValue<&CommandLine::writeFallbackFolder>},
    {"--rules", 0, &setValue<&CommandLine::rules>},
    {"--keep-domain", 0, &addKeptDomain},
    {"--exclude", 0, &addExclude},
}};

bool names(const ValuedOption& option, const std::string& argument)
{
    // Whatever follows the short name is its value, so "-output" is read as "-o" with the value
    // "utput".
    if (option.shortName != 0 && argument.size() >= 2 && argument[0] == '-' &&
        argument[1] == option.shortName) {
        return true;
    }
    // The character after the long name must be "=": "--jobs=4" matches "--jobs", while
    // "--jobsize" does not and ends as an unrecognized option.
    return argument == option.longName ||
           (argument.starts_with(option.longName) && argument.size() > option.longName.size() &&
            argument[option.longName.size()] == '=');
}

std::string missingValue(const ValuedOption& option, const std::string& argument)
{
    // Two characters can only be the short form, as every long name in the table is longer. The
    // message then names the letter alone.
    if (argument.size() == 2) {
        return fill(tr("option requires an argument -- '{1}'"),
                    {std::string_view(&option.shortName, 1)});
    }
    return fill(tr("option '{1}' requires an argument"), {option.longName});
}

// Options that only page mode or only address mode knows.
std::optional<std::string> mismatchedOption(const CommandLine& commandLine)
{
    if (!commandLine.pages && commandLine.inPlace) {
        return tr("--in-place needs --pages");
    }
    if (!commandLine.pages && !commandLine.keptDomains.empty()) {
        return tr("--keep-domain needs --pages");
    }
    if (!commandLine.pages && !commandLine.excludes.empty()) {
        return tr("--exclude needs --pages");
    }
    // Patterns get this far only together with --pages. "--exclude=" stores an empty one, which is
    // refused here.
    for (const std::string& pattern : commandLine.excludes) {
        if (pattern.empty()) {
            return tr("--exclude takes a pattern such as vendor/ or '*.min.html'");
        }
    }
    if (!commandLine.pages && commandLine.followLinks) {
        return tr("--follow-links needs --pages");
    }
    if (!commandLine.pages && !commandLine.languageLinkTexts.empty()) {
        return fill(tr("--link-text {1}=TEXT needs --pages: only pages say their language"),
                    {commandLine.languageLinkTexts.front().first});
    }
    if (!commandLine.pages && commandLine.jobs) {
        return tr("--jobs needs --pages");
    }
    if (!commandLine.pages && commandLine.check) {
        return tr("--check needs --pages");
    }
    // --json and --strict need only name --check: a --check without --pages has been refused just
    // above.
    if (commandLine.json && !commandLine.check) {
        return tr("--json needs --check");
    }
    if (commandLine.strict && !commandLine.check) {
        return tr("--strict needs --check");
    }
    if (commandLine.check && (commandLine.inPlace || commandLine.outputPath)) {
        return tr("--check changes nothing and writes no file; leave out --in-place and --output");
    }
    // Among the addresses, "-" stands for standard input in both modes; only page mode limits what
    // may stand beside it.
    const bool readsStandardInput =
        std::find(commandLine.addresses.begin(), commandLine.addresses.end(), "-") !=
        commandLine.addresses.end();
    if (commandLine.pages && readsStandardInput && commandLine.addresses.size() > 1) {
        return tr("--pages - reads one page from standard input, and takes no other path");
    }
    if (commandLine.pages && readsStandardInput && commandLine.inPlace) {
        return tr("--in-place cannot replace standard input; the page goes to standard output or "
                  "to -o FILE");
    }
    // Later code relies on this check: addressRules takes any value other than "rfc" for the
    // window's rules.
    if (commandLine.rules && *commandLine.rules != "window" && *commandLine.rules != "rfc") {
        return fill(tr("--rules takes window or rfc, not '{1}'"), {*commandLine.rules});
    }
    // --nonce has already switched csp on by now, so --nonce with --decoder-url passes this check
    // and gets the more fitting message of the next one.
    if (commandLine.decoderUrl && !commandLine.csp) {
        return tr("--decoder-url needs --csp");
    }
    if (commandLine.nonce && commandLine.decoderUrl) {
        return tr("--nonce and --decoder-url cannot be given together");
    }
    if (commandLine.inPlace && commandLine.outputPath) {
        return tr("--in-place and --output cannot be given together");
    }
    // --write-decoder gives the run something to do without any page, so no path is needed then.
    if (commandLine.pages && commandLine.addresses.empty() && !commandLine.writeDecoderPath) {
        return tr("--pages needs a file or a folder");
    }
    // "--output=" sets the option to an empty string, which is not the same as leaving it out.
    if (commandLine.outputPath && commandLine.outputPath->empty()) {
        return tr("the output file name is empty");
    }
    return std::nullopt;
}

// A URL as a browser's parser reads it: without the spaces and control characters around it, and
// without the tabs and line breaks within it, which it drops.
std::string asUrlParserReadsIt(std::string_view url)
{
    // Compared as an unsigned byte: where char is signed, the bytes of UTF-8 letters are negative
    // and would count as control characters.
    const auto isDropped = [](char c) {
        return static_cast<unsigned char>(c) <= 0x20;
    };
    while (!url.empty() && isDropped(url.front())) {
        url.remove_prefix(1);
    }
    while (!url.empty() && isDropped(url.back())) {
        url.remove_suffix(1);
    }
    std::string read;
    for (const char c : url) {
        if (c != '\t' && c != '\n' && c != '\r') {
            read.push_back(c);
        }
    }
    // Schemes are the same in either case, and scriptingScheme compares with lowercase ones. With
    // the tab dropped as well, " Java\tScript:x" comes out as "javascript:x".
    return asciiLowercase(read);
}

// A scheme that runs code or carries a document of its own: a link that leads there is no
// fallback, and a page's Content Security Policy would block it or worse.
std::optional<std::string_view> scriptingScheme(std::string_view url)
{
    const std::string read = asUrlParserReadsIt(url);
    for (const std::string_view scheme : {"javascript:", "data:", "vbscript:"}) {
        if (read.starts_with(scheme)) {
            return scheme;
        }
    }
    return std::nullopt;
}

// Content Security Policy's base64-value: letters, digits, "+", "/", "-", "_", then at most two
// "=". A browser ignores a nonce of any other shape, and every script under it.
bool isNonceValue(std::string_view nonce)
{
    // For "abc==" the last character that is no "=" is at 2, so 5 - 3 gives a padding of 2. For an
    // empty value or one of "=" alone the search returns npos, which plus 1 wraps to 0: the
    // padding is then the whole length, the value is empty and the nonce is refused.
    const std::size_t padding =
        nonce.size() - std::min(nonce.size(), nonce.find_last_not_of('=') + 1);
    const std::string_view value = nonce.substr(0, nonce.size() - padding);
    return !value.empty() && padding <= 2 && std::all_of(value.begin(), value.end(), [](char c) {
        // isalnum is defined only for values of unsigned char and EOF, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/' ||
               c == '-' || c == '_';
    });
}

bool isBlank(std::string_view text)
{
    return trimmedHtmlSpace(text).empty();
}

// A value that no address's domain can equal or end in: a wildcard ("*.example.org"), a URL
// ("https://example.org/"), an address, white space, or a dot at either end.
bool canBeKeptDomain(std::string_view domain)
{
    // Tested for blankness first, so that an empty value is refused as well: it holds none of the
    // listed characters and has no dot at either end.
    return !isBlank(domain) && domain.find_first_of("@*:/?# \t\n") == std::string_view::npos &&
           !domain.starts_with('.') && !domain.ends_with('.');
}

// Values that cannot give a working page.
std::optional<std::string> unworkableValue(const CommandLine& commandLine)
{
    // Each option is judged only if it was given: an absent one has its own meaning, while one
    // given empty is a mistake.
    if (commandLine.fallback) {
        if (isBlank(*commandLine.fallback)) {
            return tr("--fallback is empty: the links need a page to lead to without scripts");
        }
        if (const auto scheme = scriptingScheme(*commandLine.fallback)) {
            return fill(tr("--fallback cannot be a {1} URL: the links need a page to lead to "
                           "without scripts"),
                        {*scheme});
        }
    }
    if (commandLine.decoderUrl && isBlank(*commandLine.decoderUrl)) {
        return tr("--decoder-url is empty: the page needs an address to load quillmoor.js from");
    }
    if (commandLine.linkText && isBlank(*commandLine.linkText)) {
        return tr("--link-text is empty: a link needs a text that people can see and click");
    }
    for (const auto& [language, text] : commandLine.languageLinkTexts) {
        if (isBlank(text)) {
            return fill(tr("--link-text {1}= is empty: a link needs a text that people can see "
                           "and click"),
                        {language});
        }
    }
    // Only whether the number can be used is asked here; the option stays stored as text.
    if (commandLine.jobs && !jobCount(*commandLine.jobs)) {
        return fill(tr("--jobs takes a number of pages to rewrite at once, from 1 to {1}, not "
                       "'{2}'"),
                    {std::to_string(MostJobs), *commandLine.jobs});
    }
    for (const std::string& domain : commandLine.keptDomains) {
        if (!canBeKeptDomain(domain)) {
            return fill(tr("--keep-domain takes a domain such as example.org, and keeps its "
                           "subdomains too; '{1}' matches no address"),
                        {domain});
        }
    }
    if (commandLine.nonce && !isNonceValue(*commandLine.nonce)) {
        return fill(tr("--nonce takes a base64 value (letters, digits, \"+\", \"/\", \"-\", "
                       "\"_\", then at most two \"=\"), which '{1}' is not"),
                    {*commandLine.nonce});
    }
    if (!commandLine.pages) {
        for (const std::string& address : commandLine.addresses) {
            // The separator is searched for under the same rules that were asked for, since they
            // decide whether an "=" belongs to a quoted local part or starts a link text.
            const std::size_t separator =
                linkTextSeparator(address, addressRules(commandLine, AddressRules::Window));
            if (separator != std::string::npos && isBlank(address.substr(separator + 1))) {
                return fill(tr("the link text after \"=\" is empty in '{1}': a link needs a "
                               "text that people can see and click"),
                            {address});
            }
        }
    }
    return std::nullopt;
}

} // namespace

// The caller says which rules hold when --rules was not given, so different callers can have
// different defaults.
AddressRules addressRules(const CommandLine& commandLine, AddressRules unnamed)
{
    if (!commandLine.rules) {
        return unnamed;
    }
    return *commandLine.rules == "rfc" ? AddressRules::Rfc : AddressRules::Window;
}

std::optional<std::size_t> jobCount(std::string_view text)
{
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text has to be the number: for "4x" the parsing stops at "x", short of the end.
    // Empty text, a sign and a number too large for size_t come back as an error, and 0 is refused
    // because no page would ever be rewritten.
    if (error != std::errc{} || end != text.data() + text.size() || count == 0 ||
        count > MostJobs) {
        return std::nullopt;
    }
    return count;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    // Set by "--": everything after it is an address, even when it starts with "-".
    bool optionsEnded = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (optionsEnded || !isOption(*argument)) {
            commandLine.addresses.push_back(*argument);
            continue;
        }
        // The table is asked before the flags, and its names match exactly or up to an "=", so a
        // flag is never taken for an option with a value.
        const auto valued =
            std::find_if(ValuedOptions.begin(), ValuedOptions.end(),
                         [&](const ValuedOption& option) { return names(option, *argument); });
        if (valued != ValuedOptions.end()) {
            std::string value;
            // The bare name, long or short, has its value in the next argument; in the other two
            // forms the value is part of this one.
            if (*argument == valued->longName || argument->size() == 2) {
                if (std::next(argument) == arguments.end()) {
                    return usageError(missingValue(*valued, *argument));
                }
                // Moves the loop on as well, so the value is not read again as an argument of its
                // own. It is taken as it stands, even if it looks like an option: "-o --pages"
                // names a file "--pages".
                value = *++argument;
            } else if (argument->starts_with("--")) {
                // Skips the name and its "=": in "--jobs=4" the name has 6 characters and the
                // value starts at 7.
                value = argument->substr(valued->longName.size() + 1);
            } else {
                // The value starts right behind the letter, so "-j4" gives "4".
                value = argument->substr(2);
            }
            valued->store(commandLine, std::move(value));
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
        } else if (*argument == "--check") {
            commandLine.check = true;
        } else if (*argument == "--json") {
            commandLine.json = true;
        } else if (*argument == "--strict") {
            commandLine.strict = true;
        } else if (*argument == "--follow-links") {
            commandLine.followLinks = true;
        } else if (*argument == "--reveal") {
            commandLine.reveal = true;
        } else if (*argument == "--help" || *argument == "-h") {
            // Returns at once: later arguments are not read and combinations are not checked,
            // though a mistake that stands before --help is still reported.
            commandLine.action = CommandLine::Action::ShowHelp;
            return commandLine;
        } else if (*argument == "--version") {
            commandLine.action = CommandLine::Action::ShowVersion;
            return commandLine;
        } else if (argument->starts_with("--")) {
            return usageError(fill(tr("unrecognized option '{1}'"), {*argument}));
        } else {
            // Names only the first letter, since flags have no short forms that could be joined;
            // "-xy" is reported as "x".
            return usageError(fill(tr("invalid option -- '{1}'"), {argument->substr(1, 1)}));
        }
    }
    // --nonce asks for the policy form by itself.
    commandLine.csp = commandLine.csp || commandLine.nonce.has_value();
    if (const auto mismatch = mismatchedOption(commandLine)) {
        return usageError(*mismatch);
    }
    // Must come second: it reads the addresses under the chosen rules, whose name mismatchedOption
    // has checked by then.
    if (const auto unworkable = unworkableValue(commandLine)) {
        return usageError(*unworkable);
    }
    return commandLine;
}

} // namespace quillmoor::cli
