// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageMode.h"

#include "FallbackPage.h"

#include "Diagnostics.h"
#include "TerminalText.h"

#include "FindingWords.h"
#include "JsonText.h"
#include "Messages.h"
#include "SitePages.h"
#include "SiteRun.h"
#include "RunWords.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace quillmoor::cli {
namespace {

namespace fs = std::filesystem;
using pages::PageFinding;
using site::FileNote;
using site::FileOutcome;
using site::fill;
using site::Language;
using site::PassedOver;
using site::SiteFile;
using site::SiteTotals;
using site::tr;
using site::trCount;

constexpr int ExitNothingLeft = 0;
constexpr int ExitSomethingLeftOrFailed = 1;
constexpr int ExitUsageError = 2;

const fs::path StandardInput("-");

// What standard input is called: the page that Apache's mod_ext_filter pipes through the tool
// is named by the request's path, which it gives the filter as DOCUMENT_URI, so that a line of
// the server's log says which page it is about.
std::string standardInputName()
{
    const char* requested = std::getenv("DOCUMENT_URI");
    return requested != nullptr && *requested != '\0' ? std::string(requested)
                                                      : std::string("<stdin>");
}

std::string shownName(const fs::path& path)
{
    return escapeForTerminal(path == StandardInput ? standardInputName() : path.string());
}

// A folder or a file that could not be read, named with the system's reason: in an audit's JSON
// as a finding about it as a whole.
void reportUnreadable(const fs::path& path, const std::string& why, const std::string& englishWhy,
                      std::string_view reason, const PageModeOptions& options, std::string& report,
                      std::string& json)
{
    report += diagnosticLine(site::cannotReadWords(shownName(path), why, Language::Readers));
    if (options.json) {
        json += site::fileJsonLine(
            path, reason,
            site::cannotReadWords(path == StandardInput ? standardInputName() : path.string(),
                                  englishWhy, Language::English));
    }
}

// A path that names nothing, a folder that could not be read, or a file named that is no page:
// in the text, and but for a path that names nothing in an audit's JSON as a finding about it as
// a whole.
void reportPassedOver(const PassedOver& passed, const PageModeOptions& options)
{
    std::string report;
    std::string json;
    const std::string shownPath = escapeForTerminal(passed.path.string());
    if (passed.reason == pages::reason::Missing) {
        report = diagnosticLine(shownPath + ": " + tr("no such file or folder"));
    } else if (passed.reason == pages::reason::NotHtml) {
        report = diagnosticLine(shownPath + ": " +
                                site::notAPageWords(options.run.check, Language::Readers));
        if (options.json) {
            json = site::fileJsonLine(passed.path, passed.reason,
                                      site::notAPageWords(options.run.check, Language::English));
        }
    } else {
        reportUnreadable(passed.path, passed.why, passed.englishWhy, passed.reason, options, report,
                         json);
    }
    std::cerr << report;
    std::cout << json << std::flush;
}

// Each finding with its place: a line on standard error, or in an audit as JSON where asked;
// then what is said of the file as a whole.
void reportOutcome(const FileOutcome& outcome, const PageModeOptions& options)
{
    const std::string shownPath = shownName(outcome.path);
    const site::FindingWords words(options.run.check,
                                   options.json ? Language::English : Language::Readers);
    std::string report;
    std::string json;
    for (const site::LocatedFinding& place : outcome.findings) {
        const std::string why = words.why(place.finding);
        if (options.json) {
            json +=
                site::findingJsonLine(outcome.path, place.line, place.column, place.finding, why);
            continue;
        }
        // The place and the address are for programs; only the why is the reader's.
        std::string message = shownPath + ":" + std::to_string(place.line) + ":" +
                              std::to_string(place.column) + ": ";
        if (!place.finding.address.empty()) {
            message.append(shownBriefly(place.finding.address)).append(": ");
        }
        report += diagnosticLine(message.append(escapeForTerminal(why)));
    }
    // A page written elsewhere is named where it was written.
    const std::string written =
        escapeForTerminal(options.run.outputPath.value_or(outcome.path.string()));
    for (const FileNote& note : outcome.notes) {
        switch (note.kind) {
        case FileNote::Kind::Unreadable:
            reportUnreadable(outcome.path, note.why, note.englishWhy, note.reason, options, report,
                             json);
            break;
        case FileNote::Kind::CannotRewrite:
            report += diagnosticLine(site::noteWords(note, shownPath, escapeForTerminal(note.why)));
            break;
        case FileNote::Kind::CannotWrite:
        case FileNote::Kind::CannotWriteOutput:
            report += diagnosticLine(site::noteWords(note, written, note.why));
            break;
        case FileNote::Kind::WrittenApart:
        case FileNote::Kind::OutsideTheFolder:
            report += diagnosticLine(written + ": " + site::noteWords(note, written, {}));
            break;
        }
    }
    std::cout << json << std::flush;
    std::cerr << report;
}

// Compressed files are not read: one line for the run names the first and how many others there
// are, so that a site's many archives do not bury the findings.
void reportCompressed(const SiteTotals& totals, const PageModeOptions& options)
{
    if (totals.compressed == 0) {
        return;
    }
    const std::size_t others = totals.compressed - 1;
    reportLine(escapeForTerminal(totals.firstCompressed.string()) + ": " +
               site::compressedWords(others, Language::Readers));
    if (options.json) {
        std::cout << site::fileJsonLine(totals.firstCompressed, pages::reason::Compressed,
                                        site::compressedWords(others, Language::English))
                  << std::flush;
    }
}

// After links were made in the pages of a folder whose top holds no page for visitors without
// scripts, where the links lead, the publisher is told once how to write it.
void reportMissingFallback(const SiteTotals& totals, const PageModeOptions& options)
{
    if (!options.run.inPlace || options.fallbackGiven || totals.scrambled == 0) {
        return;
    }
    for (const std::string& path : options.paths) {
        if (quillmoor::site::FallbackPage::isMissingFrom(path)) {
            reportLine(fill(tr("{1} holds no quillmoor.html, where the links lead when scripts are "
                               "off: such visitors will get \"not found\"; write the page with: "
                               "quillmoor-cli --write-fallback {1}"),
                            {escapeForTerminal(path)}));
            return;
        }
    }
}

} // namespace

int runPageMode(const PageModeOptions& options)
{
    SiteTotals totals;
    std::vector<PassedOver> passedOver;
    const std::vector<SiteFile> files = site::findSiteFiles(
        options.paths, options.excludes, options.followLinks, totals.failed, passedOver);
    for (const PassedOver& passed : passedOver) {
        reportPassedOver(passed, options);
    }
    const auto pages =
        std::count_if(files.begin(), files.end(), [](const SiteFile& file) { return file.page; });
    // A check pointed at the wrong folder must not pass for ever.
    if (pages == 0) {
        if (!totals.failed) {
            reportLine(tr("no HTML page (*.html, *.htm) found under the paths given"));
        }
        return ExitSomethingLeftOrFailed;
    }
    const bool onePage = options.paths.size() == 1 && files.size() == 1 &&
                         files.front().path == options.paths.front();
    if (!options.run.inPlace && !options.run.check && !onePage) {
        reportLine(tr("without --in-place, --pages takes one file; give --in-place to rewrite a "
                      "folder or several files"));
        return ExitUsageError;
    }
    try {
        site::SiteRun(options.run).run(files, [&](FileOutcome&& outcome) {
            reportOutcome(outcome, options);
            totals += outcome.totals;
        });
    } catch (const std::exception& failure) {
        // What ends the run unasked (threads refused, memory refused where a report is made) ends
        // it with a message and the summary of what was done.
        reportLine(fill(tr("the run stopped: {1}"), {escapeForTerminal(failure.what())}));
        totals.failed = true;
    }
    reportCompressed(totals, options);
    // A filter (behind a web server, say) runs once for each page served: it says nothing where
    // there is nothing to say, so that a log holds only what needs a reader.
    const bool filter = options.paths == std::vector<std::string>{"-"} && !options.run.check;
    const bool nothingToSay =
        totals.left == 0 && totals.verbatim == 0 && !totals.failed && totals.unwritten == 0;
    reportMissingFallback(totals, options);
    if (!(filter && nothingToSay)) {
        reportLine(
            site::summaryLine(totals, options.run.check, !options.run.rewrite.keptDomains.empty()));
    }
    const bool failed = totals.failed || totals.unwritten > 0;
    const bool exposed = (options.run.check ? totals.exposed > 0 : totals.left > 0) ||
                         totals.inOtherFiles > 0 ||
                         (options.strict && (totals.verbatim > 0 || totals.compressed > 0));
    return failed || exposed ? ExitSomethingLeftOrFailed : ExitNothingLeft;
}

} // namespace quillmoor::cli
