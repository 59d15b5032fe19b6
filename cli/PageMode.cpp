// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageMode.h"

#include "Diagnostics.h"
#include "FileIo.h"
#include "FindingWords.h"
#include "JsonText.h"
#include "OrderedJobs.h"
#include "Messages.h"
#include "OutputFile.h"
#include "SitePages.h"
#include "TerminalText.h"

#include "PageScan.h"
#include "PublishedFile.h"

#include "SnippetComposer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor::cli {
namespace {

namespace fs = std::filesystem;
using pages::PageEncoding;
using pages::PageFinding;
using pages::PageRewrite;
using pages::PageRewriter;

constexpr int ExitNothingLeft = 0;
constexpr int ExitSomethingLeftOrFailed = 1;
constexpr int ExitUsageError = 2;

const fs::path StandardInput("-");

// What the reports of finished pages may hold while they wait for the pages before them.
constexpr std::size_t ReportsWaitingAtMost = 64 * 1024 * 1024;

bool readFile(const fs::path& path, std::string& text)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool read = readAll(descriptor, text);
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return read;
}

struct Position
{
    std::size_t line;
    std::size_t column;
};

// A position as editors count it: lines from 1, and characters (not bytes) from 1, in the page's
// own encoding.
class PositionCounter
{
public:
    PositionCounter(std::string_view page, PageEncoding encoding)
        : m_page(page), m_byteIsCharacter(encoding != PageEncoding::Utf8)
    {
    }

    // Offsets must come in order: the count goes on from the last one, so that a page is read
    // once however many places in it are asked for.
    Position at(std::size_t offset)
    {
        offset = std::min(offset, m_page.size());
        for (; m_offset < offset; ++m_offset) {
            const auto byte = static_cast<unsigned char>(m_page[m_offset]);
            if (byte == '\n') {
                ++m_line;
                m_column = 1;
            } else if (m_byteIsCharacter || (byte & 0xC0) != 0x80) {
                ++m_column;
            }
        }
        return {m_line, m_column};
    }

private:
    std::string_view m_page;
    bool m_byteIsCharacter;
    std::size_t m_offset = 0;
    std::size_t m_line = 1;
    std::size_t m_column = 1;
};

struct Totals
{
    std::size_t read = 0;
    std::size_t changed = 0;
    std::size_t scrambled = 0;
    std::size_t kept = 0;
    std::size_t left = 0;
    // Runs in URLs, commands and patterns, which stay as they are.
    std::size_t verbatim = 0;
    std::size_t unwritten = 0;
    // In an audit: addresses that stand in plain text.
    std::size_t exposed = 0;
    // Addresses in the other files a site publishes, which are never changed.
    std::size_t inOtherFiles = 0;
    // Compressed files, which are not read, and the first of them.
    std::size_t compressed = 0;
    fs::path firstCompressed;
    bool failed = false;

    Totals& operator+=(const Totals& page)
    {
        exposed += page.exposed;
        read += page.read;
        changed += page.changed;
        scrambled += page.scrambled;
        kept += page.kept;
        left += page.left;
        verbatim += page.verbatim;
        unwritten += page.unwritten;
        inOtherFiles += page.inOtherFiles;
        if (compressed == 0) {
            firstCompressed = page.firstCompressed;
        }
        compressed += page.compressed;
        failed = failed || page.failed;
        return *this;
    }
};

// What the rewrite of one page has to say, kept until the pages before it have said theirs.
struct PageOutcome
{
    std::string report;
    // An audit's findings as JSON Lines, for standard output.
    std::string json;
    Totals totals;
};

std::string shownName(const fs::path& path)
{
    return path == StandardInput ? std::string("<stdin>") : escapeForTerminal(path.string());
}

// One JSON object for a finding, on one line, for CI annotations: the reason's stable name beside
// its English words. A finding about the page as a whole has no address.
std::string jsonLine(const fs::path& path, std::size_t line, std::size_t column,
                     const PageFinding& finding, const std::string& why)
{
    const std::string file = path == StandardInput ? std::string("<stdin>") : path.string();
    return "{\"file\":" + jsonString(file) + ",\"line\":" + std::to_string(line) +
           ",\"column\":" + std::to_string(column) + ",\"address\":" +
           (finding.address.empty() ? std::string("null") : jsonString(finding.address)) +
           ",\"action\":" + (finding.scrambled ? "\"scramble\"" : "\"leave\"") +
           ",\"reason\":" + jsonString(finding.reason) + ",\"why\":" + jsonString(why) + "}\n";
}

// A folder or a page that could not be read, named with the system's reason: in an audit's JSON
// as a finding about it as a whole.
std::string unreadableReport(const fs::path& path, const std::string& why, std::string_view reason,
                             const PageModeOptions& options, std::string& json)
{
    const std::string words = fill(tr("cannot read {1}: {2}"), {shownName(path), why});
    if (options.json) {
        PageFinding finding;
        finding.reason = reason;
        json += jsonLine(
            path, 1, 1, finding,
            fill("cannot read {1}: {2}", {path == StandardInput ? "<stdin>" : path.string(), why}));
    }
    return diagnosticLine(words);
}

// A folder that could not be read, or a file named that is no page: in the text, and in an
// audit's JSON as a finding about it as a whole.
void reportPassedOver(const PassedOver& passed, const PageModeOptions& options)
{
    std::string json;
    if (passed.reason == pages::reason::NotHtml) {
        const char* rewrite = N_("not an HTML page; left as it was");
        const char* audit = N_("not an HTML page; would be left as it is");
        std::cerr << diagnosticLine(escapeForTerminal(passed.path.string()) + ": " +
                                    tr(options.check ? audit : rewrite));
        if (options.json) {
            PageFinding finding;
            finding.reason = passed.reason;
            json = jsonLine(passed.path, 1, 1, finding, options.check ? audit : rewrite);
        }
    } else {
        std::cerr << unreadableReport(passed.path, passed.why, passed.reason, options, json);
    }
    std::cout << json << std::flush;
}

// Each finding with its place, in the order of their places in the page: a line on standard
// error, or in an audit as JSON where asked. Gives how many addresses it named that stand in
// plain text, those in URLs, commands and patterns left out.
std::size_t describeFindings(const fs::path& path, std::string_view page,
                             const std::vector<PageFinding>& found, PageEncoding encoding,
                             const PageModeOptions& options, PageOutcome& outcome)
{
    const std::string shownPath = shownName(path);
    std::vector<const PageFinding*> findings;
    for (const PageFinding& finding : found) {
        findings.push_back(&finding);
    }
    std::stable_sort(
        findings.begin(), findings.end(),
        [](const PageFinding* a, const PageFinding* b) { return a->offset < b->offset; });
    PositionCounter positions(page, encoding);
    const FindingWords words(options.check, options.json ? Language::English : Language::Readers);
    std::size_t addresses = 0;
    for (const PageFinding* finding : findings) {
        const Position place = positions.at(finding->offset);
        addresses += finding->address.empty() || finding->verbatim ? 0 : 1;
        const std::string why = words.why(*finding);
        if (options.json) {
            outcome.json += jsonLine(path, place.line, place.column, *finding, why);
        } else {
            // The place and the address are for programs; only the why is the reader's.
            std::string message = shownPath + ":" + std::to_string(place.line) + ":" +
                                  std::to_string(place.column) + ": ";
            if (!finding->address.empty()) {
                message.append(shownBriefly(finding->address)).append(": ");
            }
            outcome.report += diagnosticLine(message.append(escapeForTerminal(why)));
        }
    }
    return addresses;
}

// A page is replaced whole or not at all, keeping its mode, owner and group. A page with other
// hard links gets a file of its own: writing into the shared file would change the other names
// too (a snapshot made with cp -al or rsync --link-dest, say), which the site owner never asked
// for. How many other names the page has outside the pages of the run is known before the work
// starts, where it is a page of a folder: the other names in the run are rewritten too, in
// whichever order the jobs reach them, and the report must not depend on that order.
bool writePage(const fs::path& path, std::string_view text, std::string& report,
               std::optional<nlink_t> linksOutside)
{
    const std::string shownPath = escapeForTerminal(path.string());
    std::string failure;
    const std::optional<nlink_t> otherLinks = replaceFile(path.string(), text, failure);
    if (!otherLinks) {
        report +=
            diagnosticLine(fill(tr("cannot write {1}, left as it was: {2}"), {shownPath, failure}));
        return false;
    }
    const nlink_t others = linksOutside.value_or(*otherLinks);
    if (others > 0) {
        report +=
            diagnosticLine(shownPath + ": " +
                           trCount(others,
                                   "written as a file of its own; its {1} other hard link keeps "
                                   "the page as it was",
                                   "written as a file of its own; its {1} other hard links keep "
                                   "the page as it was"));
    }
    return true;
}

bool writeOut(std::string_view text, const PageModeOptions& options, const fs::path& path,
              bool changed, nlink_t linksOutside, std::string& report)
{
    if (options.inPlace) {
        // An unchanged page is not touched, so that its time stamp stays.
        return !changed || writePage(path, text, report, linksOutside);
    }
    if (options.outputPath) {
        return writePage(*options.outputPath, text, report, std::nullopt);
    }
    if (!writeAll(STDOUT_FILENO, text)) {
        const int error = errno;
        report +=
            diagnosticLine(fill(tr("cannot write standard output: {1}"), {std::strerror(error)}));
        return false;
    }
    return true;
}

// Each page has a composer of its own, so that its false addresses are the same whichever pages
// come before it and however many are rewritten at once.
PageOutcome rewritePage(const fs::path& path, const PageModeOptions& options, nlink_t linksOutside)
{
    PageOutcome outcome;
    Totals& totals = outcome.totals;
    std::string page;
    if (!(path == StandardInput ? readAll(STDIN_FILENO, page) : readFile(path, page))) {
        const int error = errno;
        outcome.report += unreadableReport(path, std::strerror(error),
                                           pages::reason::UnreadablePage, options, outcome.json);
        totals.failed = true;
        return outcome;
    }
    totals.read = 1;
    // Most pages of a site hold no "@" in any form: they need no parse, and their rewrite would
    // be the page as it was.
    PageRewrite rewrite;
    if (pages::mayHoldAnAddress(page)) {
        try {
            SnippetComposer composer(Markup::Html5, options.reveal);
            rewrite = PageRewriter(options.rewrite, composer).rewrite(page);
            totals.exposed =
                describeFindings(path, page, rewrite.findings, rewrite.encoding, options, outcome);
        } catch (const std::exception& failure) {
            // The page goes on as it came, so that a filter never answers with nothing or with
            // half a page.
            rewrite = PageRewrite{};
            outcome.report +=
                diagnosticLine(fill(tr("cannot rewrite {1}: {2}"),
                                    {shownName(path), escapeForTerminal(failure.what())}));
            totals.failed = true;
        }
    }
    totals.verbatim = rewrite.verbatim;
    if (options.check) {
        totals.kept = rewrite.kept;
        return outcome;
    }
    const std::string_view text = rewrite.changed ? std::string_view(rewrite.text) : page;
    if (!writeOut(text, options, path, rewrite.changed, linksOutside, outcome.report)) {
        // What would have been scrambled stands in the page as it was.
        totals.unwritten = 1;
        totals.left = rewrite.left + rewrite.scrambled;
        totals.kept = rewrite.kept;
        return outcome;
    }
    totals.scrambled = rewrite.scrambled;
    totals.kept = rewrite.kept;
    totals.left = rewrite.left;
    totals.changed = rewrite.changed ? 1 : 0;
    return outcome;
}

// A file a folder publishes beside its pages is read, never written: its addresses are named, a
// compressed one is counted for one line at the end of the run, and one that holds no text
// (an image, a font) is passed over without a word.
PageOutcome readOtherFile(const fs::path& path, const PageModeOptions& options)
{
    PageOutcome outcome;
    std::string bytes;
    if (!readFile(path, bytes)) {
        const int error = errno;
        outcome.report += unreadableReport(path, std::strerror(error),
                                           pages::reason::UnreadableFile, options, outcome.json);
        outcome.totals.failed = true;
        return outcome;
    }
    const pages::PublishedFileReading reading =
        pages::readPublishedFile(bytes, options.rewrite.keptDomains);
    if (reading.kind == pages::PublishedKind::Compressed) {
        outcome.totals.compressed = 1;
        outcome.totals.firstCompressed = path;
    }
    describeFindings(path, bytes, reading.findings, reading.encoding, options, outcome);
    outcome.totals.inOtherFiles = reading.exposed;
    outcome.totals.verbatim = reading.verbatim;
    outcome.totals.kept = reading.kept;
    return outcome;
}

// A failure inside one page's work (memory, say) is that page's, never the end of the run: a page
// is replaced whole or not at all, and the others are rewritten.
PageOutcome rewritePageSafely(const SiteFile& file, const PageModeOptions& options,
                              nlink_t linksOutside)
{
    const fs::path& path = file.path;
    try {
        return file.page ? rewritePage(path, options, linksOutside) : readOtherFile(path, options);
    } catch (const std::exception& failure) {
        PageOutcome outcome;
        outcome.report = diagnosticLine(fill(tr("cannot rewrite {1}: {2}"),
                                             {shownName(path), escapeForTerminal(failure.what())}));
        outcome.totals.failed = true;
        return outcome;
    }
}

// Addresses in the other files a site publishes, and runs in URLs, commands and patterns, which
// are no addresses left: a clause each, where there are any.
std::string withOtherClauses(std::string summary, const Totals& totals,
                             const PageModeOptions& options)
{
    if (totals.inOtherFiles > 0) {
        summary =
            fill(tr("{1}; {2}"),
                 {summary,
                  options.check
                      ? trCount(totals.inOtherFiles, "{1} in another file", "{1} in other files")
                      : trCount(totals.inOtherFiles, "{1} in another file, left as it is",
                                "{1} in other files, left as they are")});
    }
    if (totals.verbatim > 0) {
        summary =
            fill(tr("{1}; {2}"),
                 {summary, trCount(totals.verbatim, "{1} inside a URL or a command, left as it is",
                                   "{1} inside URLs or commands, left as they are")});
    }
    return summary;
}

// Compressed files are not read: one line for the run names the first and how many others there
// are, so that a site's many archives do not bury the findings.
std::string compressedWords(std::size_t others, Language language)
{
    return others == 0
               ? tr("compressed, not read; a harvester that unpacks it may find addresses in it",
                    language)
               : trCount(others,
                         "compressed, not read, and neither is {1} other compressed file; "
                         "harvesters that unpack them may find addresses in them",
                         "compressed, not read, and neither are {1} other compressed files; "
                         "harvesters that unpack them may find addresses in them",
                         language);
}

void reportCompressed(const Totals& totals, const PageModeOptions& options)
{
    if (totals.compressed == 0) {
        return;
    }
    const std::size_t others = totals.compressed - 1;
    reportLine(escapeForTerminal(totals.firstCompressed.string()) + ": " +
               compressedWords(others, Language::Readers));
    if (options.json) {
        PageFinding finding;
        finding.reason = pages::reason::Compressed;
        std::cout << jsonLine(totals.firstCompressed, 1, 1, finding,
                              compressedWords(others, Language::English))
                  << std::flush;
    }
}

// For each page, how many hard links its file has beyond the names of it among the pages; none
// for the other files, which are never written.
std::vector<nlink_t> linksOutside(const std::vector<SiteFile>& files)
{
    std::vector<std::optional<std::pair<dev_t, ino_t>>> identity(files.size());
    std::vector<nlink_t> links(files.size(), 0);
    std::map<std::pair<dev_t, ino_t>, nlink_t> namesInRun;
    for (std::size_t k = 0; k < files.size(); ++k) {
        struct stat status = {};
        if (files[k].page && files[k].path != StandardInput &&
            ::stat(files[k].path.c_str(), &status) == 0) {
            identity[k] = std::make_pair(status.st_dev, status.st_ino);
            links[k] = status.st_nlink;
            ++namesInRun[*identity[k]];
        }
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (identity[k]) {
            const nlink_t inRun = namesInRun[*identity[k]];
            links[k] = links[k] > inRun ? links[k] - inRun : 0;
        }
    }
    return links;
}

// The summary as clauses, each a whole phrase in the plural form its count takes, joined by
// patterns that a language may word and order as it needs.
void reportSummary(const Totals& totals, const PageModeOptions& options)
{
    const bool keeps = !options.rewrite.keptDomains.empty();
    const std::string pagesRead = trCount(totals.read, "{1} page read", "{1} pages read");
    const std::string kept =
        trCount(totals.kept, "{1} kept at its domain", "{1} kept at their domains");
    if (options.check) {
        const std::string exposed = trCount(totals.exposed, "{1} address stands in plain text",
                                            "{1} addresses stand in plain text");
        reportLine(withOtherClauses(keeps
                                        ? fill(tr("{1}; {2}, and {3}"), {pagesRead, exposed, kept})
                                        : fill(tr("{1}; {2}"), {pagesRead, exposed}),
                                    totals, options));
        return;
    }
    std::string pages =
        fill(tr("{1}, {2}"), {pagesRead, trCount(totals.changed, "{1} changed", "{1} changed")});
    if (totals.unwritten > 0) {
        pages = fill(tr("{1}, {2}"), {pages, trCount(totals.unwritten, "{1} could not be written",
                                                     "{1} could not be written")});
    }
    std::string addresses =
        trCount(totals.scrambled, "{1} address scrambled", "{1} addresses scrambled");
    if (keeps) {
        addresses = fill(tr("{1}, {2}"), {addresses, kept});
    }
    addresses =
        fill(tr("{1}, {2}"),
             {addresses, trCount(totals.left, "{1} left in plain text", "{1} left in plain text")});
    reportLine(withOtherClauses(fill(tr("{1}; {2}"), {pages, addresses}), totals, options));
}

} // namespace

int runPageMode(const PageModeOptions& options)
{
    Totals totals;
    std::vector<PassedOver> passedOver;
    const std::vector<SiteFile> files =
        findSiteFiles(options.paths, options.excludes, totals.failed, passedOver);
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
    if (!options.inPlace && !options.check && !onePage) {
        reportLine(tr("without --in-place, --pages takes one file; give --in-place to rewrite a "
                      "folder or several files"));
        return ExitUsageError;
    }
    // Decided before the work starts, so that no job's report depends on another's progress;
    // only a page replaced in place can leave other names behind.
    const std::vector<nlink_t> outside =
        options.inPlace ? linksOutside(files) : std::vector<nlink_t>(files.size(), 0);
    try {
        runInOrder(
            files.size(), options.jobs, ReportsWaitingAtMost,
            [&](std::size_t k) { return rewritePageSafely(files[k], options, outside[k]); },
            [](const PageOutcome& outcome) { return outcome.report.size() + outcome.json.size(); },
            [&](PageOutcome&& outcome) {
                std::cout << outcome.json << std::flush;
                std::cerr << outcome.report;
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
    const bool filter = options.paths == std::vector<std::string>{"-"} && !options.check;
    const bool nothingToSay =
        totals.left == 0 && totals.verbatim == 0 && !totals.failed && totals.unwritten == 0;
    if (!(filter && nothingToSay)) {
        reportSummary(totals, options);
    }
    const bool failed = totals.failed || totals.unwritten > 0;
    const bool exposed = (options.check ? totals.exposed > 0 : totals.left > 0) ||
                         totals.inOtherFiles > 0 ||
                         (options.strict && (totals.verbatim > 0 || totals.compressed > 0));
    return failed || exposed ? ExitSomethingLeftOrFailed : ExitNothingLeft;
}

} // namespace quillmoor::cli
