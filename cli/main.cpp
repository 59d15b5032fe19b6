// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// quillmoor-cli: the snippet of the desktop program for scripts and site builds.

#include "AddressCollector.h"
#include "CommandLine.h"
#include "Diagnostics.h"
#include "FallbackPage.h"
#include "FileDescriptorSink.h"
#include "FileIo.h"
#include "Messages.h"
#include "OutputFile.h"
#include "OutputTarget.h"
#include "PageMode.h"
#include "TerminalText.h"
#include "TextForm.h"

#include "SnippetComposer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using quillmoor::N_;
using quillmoor::cli::AddressCollector;
using quillmoor::cli::CommandLine;
using quillmoor::cli::escapeForTerminal;
using quillmoor::cli::reportLine;
using quillmoor::cli::TextForm;
using quillmoor::site::fill;
using quillmoor::site::tr;

// Runs one command from start to exit status. main() starts the messages, parses the arguments,
// answers help, version and usage errors, writes the decoder or fallback page if asked, and then
// enters one of two modes. scramble() collects typed and piped addresses and passes them with a
// TextForm to writeText(), directly for standard output or through writeOutputFile().
// scramblePages() copies the options and leaves the work to runPageMode(). The helpers print their
// own errors and return a bool or a status, from which main() makes the exit status.
constexpr std::string_view ProgramName = quillmoor::cli::ProgramName;
constexpr std::string_view StandardInput = "-";

constexpr int ExitAllAccepted = 0;
constexpr int ExitRefusedOrFailed = 1;
constexpr int ExitUsageError = 2;

// The help, a translatable paragraph a block, so that a translator can reorder its sentences;
// the blocks are printed with an empty line between them.
constexpr const char* HelpParagraphs[] = {
    N_("Usage: quillmoor-cli [FORM...] [-o FILE] [--] [ADDRESS[=TEXT]...]\n"
       "  or:  quillmoor-cli --pages [FORM...] [--keep-domain DOMAIN]... [-j N]\n"
       "                     [--exclude PATTERN]... [--follow-links]\n"
       "                     [--in-place | -o FILE] PATH...\n"
       "  or:  quillmoor-cli --pages [FORM...] [-o FILE] -\n"
       "  or:  quillmoor-cli --pages --check [--strict] [--json] [--rules=RULES]\n"
       "                     [--keep-domain DOMAIN]... [--exclude PATTERN]... [-j N]\n"
       "                     PATH...\n"
       "  or:  quillmoor-cli --write-decoder FILE\n"
       "  or:  quillmoor-cli --write-fallback FOLDER\n"
       "  or:  quillmoor-cli --help | --version\n"
       "FORM: --false-addresses, --link-text TEXT, --fallback URL, --rules=RULES,\n"
       "      --csp [--decoder-url URL], --nonce VALUE, --reveal\n"),
    N_("Write the HTML and JavaScript for a web page in which every ADDRESS is an\n"
       "\"Email me!\" link and stands in the page only as octal escapes.\n"),
    N_("With no ADDRESS, or where ADDRESS is -, read addresses from standard input,\n"
       "one a line. Duplicates are dropped; an address that is not valid is named on\n"
       "standard error with the rule it breaks, and left out. The text goes to\n"
       "standard output with CR LF line ends. ADDRESS=TEXT gives an address's link\n"
       "its own text: the first \"=\" after the domain starts it.\n"),
    N_("With --pages, rewrite existing HTML pages instead: every mailto: link and\n"
       "every address in their text becomes such a link, and one script goes before\n"
       "</body>. A PATH is a page or a folder searched for *.html and *.htm, through\n"
       "links to folders too; a file of another name must start as a page does (a\n"
       "doctype or <html>), and is named and left as it was otherwise. Addresses are\n"
       "checked by the standards' rules. What cannot be scrambled is named as\n"
       "FILE:LINE:COLUMN with why (refused, in a comment or an attribute, in code,\n"
       "inside another link, split by markup), and the rest of each page is kept\n"
       "byte for byte. What reads as an address inside a URL, a command\n"
       "(user@host:path) or a pattern ({a,b}@example.org) is no address to write to:\n"
       "it keeps every byte, is named, and fails only --check --strict.\n"
       "A PATH of - reads one page from standard input, for pipelines.\n"),
    N_("      --false-addresses  add a comment of 26 false addresses for harvesters\n"
       "  -o, --output=FILE      write the text to FILE, replacing it only when every\n"
       "                         address was accepted and all of it was written;\n"
       "                         otherwise FILE is left as it was. With --pages, the\n"
       "                         page replaces FILE once all of it is written, even\n"
       "                         where an address is left in it (exit status 1). A\n"
       "                         FIFO, a device or /dev/stdout is written into, never\n"
       "                         replaced; a read-only file is left as it was\n"
       "      --link-text=TEXT   what every link reads (default \"Email me!\"; with\n"
       "                         --pages, a phrase in the language of the link's\n"
       "                         place, \"this email address\" in English); with\n"
       "                         --pages, LANG=TEXT gives places of language LANG\n"
       "                         (de, pt-BR) their own text (repeatable)\n"
       "      --fallback=URL     where the links lead when scripts are off\n"
       "                         (default /quillmoor.html; not javascript:, data:\n"
       "                         or vbscript:)\n"
       "      --rules=RULES      window: the window's address rules, the default for\n"
       "                         typed addresses; rfc: the Internet standards'\n"
       "                         (jane+news@example.org, o'brien@example.ie, any\n"
       "                         top-level domain, and international domains in their\n"
       "                         xn-- form), the default with --pages\n"
       "      --csp              for pages with a strict Content Security Policy: links\n"
       "                         without inline handlers, opened by quillmoor.js\n"
       "      --decoder-url=URL  with --csp: where the page loads quillmoor.js from\n"
       "                         (default /quillmoor.js)\n"
       "      --nonce=VALUE      the --csp form with the decoder inline, under a nonce\n"
       "                         (a base64 value: letters, digits, +/-_, then =)\n"
       "      --reveal           after a click, the link reads its address, so that\n"
       "                         visitors without a mail program can copy it\n"
       "      --write-decoder=FILE  write quillmoor.js, the same for every page, to FILE\n"
       "      --write-fallback=FOLDER  write FOLDER/quillmoor.html, where the links lead\n"
       "                         when scripts are off, in the languages of its pages\n"
       "      --pages            rewrite the pages that PATH names; with --in-place, a\n"
       "                         folder's feeds and JSON data lose their addresses\n"
       "                         too; its other files are read and their addresses\n"
       "                         named\n"
       "      --keep-domain=DOMAIN  with --pages: leave addresses at DOMAIN and its\n"
       "                         subdomains as they are, unreported (repeatable)\n"
       "      --exclude=PATTERN  with --pages: leave files and folders below a folder\n"
       "                         that the shell pattern matches out of the walk: its\n"
       "                         name at any depth, or with a \"/\" its path below the\n"
       "                         folder; a folder only where it ends in \"/\" (repeatable)\n"
       "      --check            with --pages: change nothing, name every address in\n"
       "                         plain text with why; exit 1 if there is any\n"
       "      --strict           with --check: fail on addresses inside URLs, commands\n"
       "                         and patterns too, which are named but left as they\n"
       "                         are, and on compressed files, which are not read\n"
       "      --json             with --check: the findings as JSON Lines on standard\n"
       "                         output (file, line, column, address, action, reason,\n"
       "                         why; address null for a page as a whole)\n"
       "  -j, --jobs=N           with --pages: rewrite N pages at once (default: one\n"
       "                         for each processor); the output is the same\n"
       "      --in-place         with --pages: replace each changed page where it is,\n"
       "                         keeping its mode, owner and group; a page with\n"
       "                         nothing to change is not touched, a read-only page\n"
       "                         is named and left as it was\n"
       "      --follow-links     with --pages: write the pages that links lead to\n"
       "                         outside a folder given too (they are read and named,\n"
       "                         never written, without it)\n"
       "  -h, --help             display this help and exit\n"
       "      --version          output version information and exit\n"),
    N_("Examples:\n"
       "  quillmoor-cli -o contact.html 'jane@example.org=Write to Jane' < more.txt -\n"
       "  quillmoor-cli --rules=rfc --link-text 'Write to us' jane+news@example.org\n"
       "  quillmoor-cli --csp --decoder-url /q.js --fallback /contact/ jane@example.org\n"
       "  quillmoor-cli --nonce \"$NONCE\" jane@example.org\n"
       "  quillmoor-cli --write-decoder public/quillmoor.js\n"
       "  quillmoor-cli --write-fallback public/\n"
       "  quillmoor-cli --pages --in-place --false-addresses public/\n"
       "  quillmoor-cli --pages --in-place --keep-domain lists.example.org public/\n"
       "  quillmoor-cli --pages --in-place --rules=window public/\n"
       "  quillmoor-cli --pages --in-place -j 4 public/\n"
       "  quillmoor-cli --pages --in-place --exclude vendor/ --exclude 'old*' public/\n"
       "  generate-page | quillmoor-cli --pages - > page.html\n"
       "  quillmoor-cli --pages --check --json public/ > findings.jsonl\n"
       "  quillmoor-cli --pages --check --strict public/\n"
       "  quillmoor-cli --reveal jane@example.org\n"),
    N_("Exit status: 0 if every address was accepted (with --pages: if no address is\n"
       "left in plain text in any page; with --check: if none stands in plain text),\n"
       "1 if any was refused or left, none was given, reading or writing failed, or\n"
       "with --pages a file named is no page or no page was found, 2 for a usage\n"
       "error (an option's value that cannot work, or an output that names a folder).\n"),
    N_("Home page: <https://quillmoor.example.org/>\n"),
};

// As GNU programs say it: the version and the copyright as they are, then in the reader's
// language the licence, what it lets users do, and who wrote the program.
void printVersion()
{
    // QUILLMOOR_VERSION is joined to its neighbours as adjacent string literals, so it must be
    // defined as a quoted string; a bare number would not compile.
    std::string version = "quillmoor-cli (Quillmoor) " QUILLMOOR_VERSION "\n"
                          "Copyright (C) 2026 Fenwright\n";
    version += tr("License MIT: <https://opensource.org/license/mit>.\n"
                  "This is free software: you are free to change and redistribute it.\n"
                  "There is NO WARRANTY, to the extent permitted by law.\n");
    version += '\n';
    version += fill(tr("Written by {1}.\n"), {"Fenwright"});
    std::cout << version;
}

void printHelp()
{
    std::string help;
    for (const char* paragraph : HelpParagraphs) {
        // Appended piece by piece: GCC 12 warns, wrongly, about "" + a string at -O3.
        if (!help.empty()) {
            // Each paragraph ends in its own line end, so one more makes the empty line; the test
            // keeps it from standing before the first.
            help += '\n';
        }
        help += tr(paragraph);
    }
    std::cout << help;
}

// Counts line ends plus one, so that a last line without one is included: "a\nb" gives 2, "a\nb\n"
// gives 3 and empty text 1. The result is an upper bound for the lines that hold an address, not
// an exact count.
std::size_t lineCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Reports the failure that errno describes on entry. The text in what is printed unescaped, so a
// caller that names a path escapes it first, as writeOutputFile() does.
int failWith(const std::string& what)
{
    // Taken before writing to standard error, which may change errno.
    const int error = errno;
    reportLine(fill(tr("{1}: {2}"), {what, std::strerror(error)}));
    return ExitRefusedOrFailed;
}

// Escapes the message itself, since it can quote what the user typed; callers hand it over raw.
// Escaping it beforehand as well would double the backslashes twice: a\b would show as a\\\\b
// instead of a\\b.
int reportUsageError(const std::string& message)
{
    reportLine(escapeForTerminal(message));
    std::cerr << fill(tr("Try '{1} --help' for more information."), {ProgramName}) << '\n';
    return ExitUsageError;
}

// The text goes out as it is made. Nothing is written when no address was accepted.
bool writeText(int descriptor, AddressCollector& collector, TextForm& form)
{
    // True because nothing failed: the exit status comes from the refused addresses, which the
    // caller tracks in allAccepted.
    if (collector.addresses().empty()) {
        return true;
    }
    quillmoor::cli::FileDescriptorSink sink(descriptor);
    quillmoor::SnippetComposer composer(quillmoor::Markup::Snippet, form.reveal);
    if (form.isDefault(collector)) {
        // This overload takes no options, so it may be used only when isDefault() has found that
        // they match the default; otherwise the user's link text or fallback would be silently
        // dropped.
        composer.writeSnippet(collector.addresses(), sink);
    } else {
        // Set at the last moment, since the texts of single links are complete only once the
        // collector has taken every address.
        form.options.linkTextsHtml = collector.linkTextsHtml();
        composer.writeSnippet(collector.addresses(), form.options, sink);
    }
    if (form.falseAddresses) {
        composer.writeFalseAddresses(sink);
    }
    // Writing counts as done only after this flush. The sink keeps its own error number; copying
    // it into errno lets both callers report the cause through failWith().
    if (!sink.flush()) {
        errno = sink.error();
        return false;
    }
    return true;
}

// Replaces the file only after two conditions hold: every address was accepted, tested before the
// output is even opened, and all of the text was written. Each failure prints its own message and
// gives exit status 1.
int writeOutputFile(const std::string& path, AddressCollector& collector, TextForm& form,
                    bool allAccepted)
{
    const std::string shownPath = escapeForTerminal(path);
    if (!allAccepted) {
        reportLine(fill(tr("{1} left as it was, since addresses were refused"), {shownPath}));
        return ExitRefusedOrFailed;
    }
    std::string failure;
    std::optional<quillmoor::site::OutputFile> file =
        quillmoor::site::OutputFile::create(path, failure);
    if (!file) {
        reportLine(fill(tr("cannot write {1}: {2}"), {shownPath, failure}));
        return ExitRefusedOrFailed;
    }
    // The order of the two operands matters: commit() runs only after writeText() has succeeded,
    // so a half-written text is not committed.
    if (!writeText(file->descriptor(), collector, form) || !file->commit()) {
        return failWith(fill(tr("cannot write {1}, left as it was"), {shownPath}));
    }
    return ExitAllAccepted;
}

// The decoder of the --csp form, for the site to host; written whole or not at all.
bool writeDecoder(const std::string& path)
{
    std::string failure;
    if (!quillmoor::site::replaceFile(path, quillmoor::DecoderScript, failure)) {
        reportLine(fill(tr("cannot write {1}: {2}"), {escapeForTerminal(path), failure}));
        return false;
    }
    return true;
}

// The page for visitors without scripts at the top of a site's folder, in the languages its
// pages are written in. A file there already is the site's own: it is left as it is.
bool writeFallback(const std::string& folder)
{
    using quillmoor::site::FallbackPage;
    std::string failure;
    // For messages only: writeInto() gets the folder alone. Both "public" and "public/" give the
    // same path here, since the / operator of a path adds a separator only where one is lacking.
    const std::string shown =
        escapeForTerminal((std::filesystem::path(folder) / FallbackPage::FileName).string());
    // Each outcome but Written prints its own message and ends in the false below, so main() stops
    // with exit status 1 even where a file was there already. With no default label, a compiler
    // can warn about an outcome that has no case.
    switch (FallbackPage::writeInto(folder, failure)) {
    case FallbackPage::Outcome::Written:
        return true;
    case FallbackPage::Outcome::NotAFolder:
        reportLine(fill(tr("--write-fallback takes the folder of a site, which {1} is not"),
                        {escapeForTerminal(folder)}));
        break;
    case FallbackPage::Outcome::ThereAlready:
        reportLine(fill(tr("{1} is there already; left as it is"), {shown}));
        break;
    case FallbackPage::Outcome::CannotWrite:
        reportLine(fill(tr("cannot write {1}: {2}"), {shown, failure}));
        break;
    }
    return false;
}

// An output that names a folder is a mistake in the command, found before any work is done.
std::optional<std::string> folderGivenAsOutput(const CommandLine& commandLine)
{
    // Pointers to the options' values, so that no path is copied; hence the two stars in **path,
    // one for the pointer and one for the optional, tested just before.
    const std::pair<const std::optional<std::string>*, std::string_view> outputs[] = {
        {&commandLine.outputPath, "--output"}, {&commandLine.writeDecoderPath, "--write-decoder"}};
    for (const auto& [path, option] : outputs) {
        if (*path) {
            // Only a target that resolves to a folder is refused here. A path that cannot be
            // resolved passes, and any error in it is left to the actual writing.
            const auto target = quillmoor::site::resolveOutput(**path);
            if (target && target->kind == quillmoor::site::OutputTarget::Kind::Folder) {
                return fill(tr("{1} names a folder, not a file: {2}"), {option, **path});
            }
        }
    }
    return std::nullopt;
}

// Collects every address before writing any, so the number accepted and whether one was refused
// are known before the first byte goes out. The input is declared ahead of the collector and so
// outlives it, which the collector's views into that text depend on.
int scramble(CommandLine& commandLine)
{
    TextForm form(commandLine);
    // Standard input is read once, where the first "-" stands; the addresses are views into it.
    std::string input;
    // Given addresses but no "-", the program leaves standard input alone; otherwise it would sit
    // waiting for a terminal or swallow the input of a surrounding script.
    const bool readsInput = commandLine.addresses.empty() ||
                            std::find(commandLine.addresses.begin(), commandLine.addresses.end(),
                                      StandardInput) != commandLine.addresses.end();
    if (readsInput && !quillmoor::site::readAll(STDIN_FILENO, input)) {
        return failWith(tr("cannot read standard input"));
    }

    AddressCollector collector(commandLine.addresses.size() + (readsInput ? lineCount(input) : 0),
                               form.rules);
    bool allAccepted = true;
    bool inputTaken = false;
    if (commandLine.addresses.empty()) {
        allAccepted = collector.addLines(input);
    }
    for (std::string& argument : commandLine.addresses) {
        if (argument != StandardInput) {
            // The call stands left of &&, so it runs even after an earlier refusal; the other way
            // round, the first bad address would keep all later ones from being checked and added.
            allAccepted = collector.add(argument, 0) && allAccepted;
        } else if (!std::exchange(inputTaken, true)) {
            // Reached for the first "-" only, since exchange() returns the old value while setting
            // the flag. With the arguments A - B - the input's lines come between A and B, and the
            // last "-" adds nothing.
            allAccepted = collector.addLines(input) && allAccepted;
        }
    }
    // Tells a list in which nothing was typed from one whose addresses were all refused; the
    // latter goes on and gets its status from allAccepted.
    if (collector.typedCount() == 0) {
        reportLine(tr("no address given"));
        return ExitRefusedOrFailed;
    }

    // The two outputs treat a refusal differently. Of three different addresses with one refused,
    // standard output gets the other two and the status is 1; a file is left as it was.
    if (commandLine.outputPath) {
        return writeOutputFile(*commandLine.outputPath, collector, form, allAccepted);
    }
    if (!writeText(STDOUT_FILENO, collector, form)) {
        return failWith(tr("cannot write standard output"));
    }
    return allAccepted ? ExitAllAccepted : ExitRefusedOrFailed;
}

// Hands the command line to the page mode field by field, so a new option for pages needs a line
// here to have any effect. The -j value is dereferenced untested, so parsing must have refused a
// bad one already. Where sysconf() cannot tell the number of processors it returns -1, which max()
// turns into one job.
int scramblePages(const CommandLine& commandLine)
{
    quillmoor::cli::PageModeOptions options;
    // In this mode the positional arguments are pages and folders, or "-", although the field is
    // called addresses.
    options.paths = commandLine.addresses;
    options.excludes = commandLine.excludes;
    options.followLinks = commandLine.followLinks;
    options.fallbackGiven = commandLine.fallback.has_value();
    options.json = commandLine.json;
    options.strict = commandLine.strict;
    // A reference, not a copy: the lines below fill options.run, which runPageMode() gets as part
    // of options.
    quillmoor::site::RunChoices& run = options.run;
    run.check = commandLine.check;
    run.inPlace = commandLine.inPlace;
    run.outputPath = commandLine.outputPath;
    run.linkText = commandLine.linkText;
    run.languageLinkTexts = commandLine.languageLinkTexts;
    run.fallback = commandLine.fallback;
    run.csp = commandLine.csp;
    run.decoderUrl = commandLine.decoderUrl;
    run.nonce = commandLine.nonce;
    run.reveal = commandLine.reveal;
    run.falseAddresses = commandLine.falseAddresses;
    // An address on a page is published already: refusing it as a typo would protect nobody
    // and leave it readable. The standards' rules are the page mode's own, unless asked.
    run.rules = quillmoor::cli::addressRules(commandLine, quillmoor::AddressRules::Rfc);
    run.keptDomains = commandLine.keptDomains;
    run.nameScrambled = commandLine.check;
    // As many pages at once as there are processors to rewrite them.
    run.jobs = commandLine.jobs
                   ? *quillmoor::cli::jobCount(*commandLine.jobs)
                   : static_cast<std::size_t>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    return quillmoor::cli::runPageMode(options);
}

} // namespace

// The order of the steps matters: replies that touch no files come first, then the test for a
// folder given as output, then the decoder and the fallback page, and only then the addresses or
// pages.
int main(int argc, char* argv[])
{
    // Must come before the first tr(), or the help and the errors would not be in the reader's
    // language.
    quillmoor::site::startMessages();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLine commandLine = quillmoor::cli::parseCommandLine(arguments);
    // Scramble stands for everything that is not help, version or a usage error: the page mode and
    // the two --write options pass through it as well.
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        printHelp();
        return ExitAllAccepted;
    case CommandLine::Action::ShowVersion:
        printVersion();
        return ExitAllAccepted;
    case CommandLine::Action::UsageError:
        return reportUsageError(commandLine.usageError);
    case CommandLine::Action::Scramble:
        break;
    }
    // Comes before the first write: in --write-decoder q.js -o public, with public a folder, the
    // mistake stops the command while q.js is still unwritten.
    if (const auto folder = folderGivenAsOutput(commandLine)) {
        return reportUsageError(*folder);
    }
    if (commandLine.writeDecoderPath) {
        if (!writeDecoder(*commandLine.writeDecoderPath)) {
            return ExitRefusedOrFailed;
        }
        // Asked for alone, the decoder is all there is to do: no input is read.
        if (commandLine.addresses.empty()) {
            return ExitAllAccepted;
        }
    }
    if (commandLine.writeFallbackFolder) {
        if (!writeFallback(*commandLine.writeFallbackFolder)) {
            return ExitRefusedOrFailed;
        }
        // Without --pages, going on with an empty list would reach scramble(), which takes it as a
        // request to read addresses and would wait for standard input.
        if (commandLine.addresses.empty()) {
            return ExitAllAccepted;
        }
    }
    if (commandLine.pages) {
        return scramblePages(commandLine);
    }
    return scramble(commandLine);
}
