// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageMode.h"

#include "FallbackPage.h"

#include "Diagnostics.h"
#include "TerminalText.h"

#include "Messages.h"
#include "ReportRow.h"
#include "RunSettings.h"
#include "RunWords.h"
#include "SitePages.h"
#include "SiteRun.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quillmoor::cli {
namespace {

namespace fs = std::filesystem;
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

// What a row names, as the reader is to see it: standard input by the page it stands for.
std::string nameOf(const fs::path& path)
{
    return path == StandardInput ? standardInputName() : path.string();
}

// A row as a line on standard error, and where JSON is asked for, as a line of it on standard
// output; a finding goes to one of them only, since JSON is its report there.
void addRow(const site::ReportRow& row, const PageModeOptions& options, std::string& report,
            std::string& json)
{
    const std::string name = nameOf(row.named());
    if (options.json) {
        json += row.jsonLine(name);
        if (row.isFinding()) {
            return;
        }
    }
    // The place and the address are for programs; only the words are the reader's.
    report += diagnosticLine(row.toolLine(escapeForTerminal(name), shownBriefly(row.address()),
                                          escapeForTerminal(row.words(Language::Readers, name))));
}

void reportPassedOver(const PassedOver& passed, const PageModeOptions& options)
{
    std::string report;
    std::string json;
    addRow(site::ReportRow::passedOver(passed, options.run.check), options, report, json);
    std::cerr << report;
    std::cout << json << std::flush;
}

// Each finding with its place, then what is said of the file as a whole.
void reportOutcome(FileOutcome&& outcome, const PageModeOptions& options)
{
    std::string report;
    std::string json;
    for (const site::ReportRow& row :
         site::ReportRow::rowsOf(std::make_shared<const FileOutcome>(std::move(outcome)),
                                 options.run.check, options.run.outputPath)) {
        addRow(row, options, report, json);
    }
    std::cout << json << std::flush;
    std::cerr << report;
}

// Compressed files are not read: one line for the run names the first and how many others there
// are, so that a site's many archives do not bury the findings.
void reportCompressed(const SiteTotals& totals, const PageModeOptions& options)
{
    if (const auto row = site::ReportRow::compressed(totals, options.run.check)) {
        std::string report;
        std::string json;
        addRow(*row, options, report, json);
        std::cerr << report;
        std::cout << json << std::flush;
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
        const site::RunSettings settings(options.run);
        site::SiteRun(settings.options()).run(files, [&](FileOutcome&& outcome) {
            totals += outcome.totals;
            reportOutcome(std::move(outcome), options);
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
        reportLine(site::summaryLine(totals, options.run.check, !options.run.keptDomains.empty()));
    }
    const bool failed = totals.failed || totals.unwritten > 0;
    const bool exposed = (options.run.check ? totals.exposed > 0 : totals.left > 0) ||
                         totals.inOtherFiles > 0 ||
                         (options.strict && (totals.verbatim > 0 || totals.compressed > 0));
    return failed || exposed ? ExitSomethingLeftOrFailed : ExitNothingLeft;
}

} // namespace quillmoor::cli
