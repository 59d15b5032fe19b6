// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageMode.h"

#include "Diagnostics.h"
#include "FileIo.h"
#include "OutputFile.h"
#include "TerminalText.h"

#include "SnippetComposer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace quillmoor::cli {
namespace {

namespace fs = std::filesystem;

constexpr int ExitNothingLeft = 0;
constexpr int ExitSomethingLeftOrFailed = 1;
constexpr int ExitUsageError = 2;

bool isPageFile(const fs::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".html" || extension == ".htm";
}

// The pages that the paths name, a folder's in the order of their names. Nothing, with a
// report, for a path that is neither.
std::optional<std::vector<fs::path>> pagesOf(const std::string& path)
{
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        return std::vector<fs::path>{path};
    }
    if (!fs::is_directory(path, error)) {
        reportLine(escapeForTerminal(path) + ": no such file or folder");
        return std::nullopt;
    }
    std::vector<fs::path> pages;
    for (auto entry = fs::recursive_directory_iterator(path, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error) && isPageFile(entry->path())) {
            pages.push_back(entry->path());
        }
    }
    if (error) {
        reportLine(escapeForTerminal(path) + ": " + error.message());
        return std::nullopt;
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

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

// A position as editors count it: lines from 1, and characters (not bytes) from 1.
std::string positionOf(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line =
        static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const auto lineStart = before.rfind('\n');
    const std::string_view onLine =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    const std::size_t column =
        static_cast<std::size_t>(
            std::count_if(onLine.begin(), onLine.end(),
                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; })) +
        1;
    return std::to_string(line) + ":" + std::to_string(column);
}

struct Totals
{
    std::size_t read = 0;
    std::size_t changed = 0;
    std::size_t scrambled = 0;
    std::size_t left = 0;
    std::size_t unwritten = 0;
    bool failed = false;
};

void reportFindings(const fs::path& path, std::string_view page, const PageRewrite& rewrite)
{
    const std::string shownPath = escapeForTerminal(path.string());
    for (const PageFinding& finding : rewrite.findings) {
        reportLine(shownPath + ":" + positionOf(page, finding.offset) + ": " +
                   escapeForTerminal(finding.message));
    }
}

// A page is replaced whole or not at all, keeping its mode, owner and group. A page with other
// hard links gets a file of its own: writing into the shared file would change the other names
// too (a snapshot made with cp -al or rsync --link-dest, say), which the site owner never asked
// for.
bool writePage(const fs::path& path, const std::string& text)
{
    const std::string shownPath = escapeForTerminal(path.string());
    std::string failure;
    std::optional<OutputFile> file = OutputFile::create(path.string(), failure);
    if (!file) {
        reportLine("cannot write " + shownPath + ", left as it was: " + failure);
        return false;
    }
    if (!writeAll(file->descriptor(), text) || !file->commit()) {
        const int error = errno;
        reportLine("cannot write " + shownPath + ", left as it was: " + std::strerror(error));
        return false;
    }
    if (file->otherLinks() > 0) {
        reportLine(shownPath + ": written as a file of its own; its " +
                   std::to_string(file->otherLinks()) +
                   " other hard links keep the page as it was");
    }
    return true;
}

void rewritePage(const fs::path& path, const PageModeOptions& options, const PageRewriter& rewriter,
                 Totals& totals)
{
    std::string page;
    if (!readFile(path, page)) {
        reportLine("cannot read " + escapeForTerminal(path.string()));
        totals.failed = true;
        return;
    }
    ++totals.read;
    const PageRewrite rewrite = rewriter.rewrite(page);
    reportFindings(path, page, rewrite);

    bool written = true;
    if (options.inPlace) {
        // An unchanged page is not touched, so that its time stamp stays.
        written = !rewrite.changed || writePage(path, rewrite.text);
    } else if (options.outputPath) {
        written = writePage(*options.outputPath, rewrite.text);
    } else if (!writeAll(STDOUT_FILENO, rewrite.text)) {
        const int error = errno;
        reportLine(std::string("cannot write standard output: ") + std::strerror(error));
        written = false;
    }
    if (!written) {
        // What would have been scrambled stands in the page as it was.
        ++totals.unwritten;
        totals.left += rewrite.left + rewrite.scrambled;
        return;
    }
    totals.scrambled += rewrite.scrambled;
    totals.left += rewrite.left;
    totals.changed += rewrite.changed ? 1 : 0;
}

} // namespace

int runPageMode(const PageModeOptions& options)
{
    Totals totals;
    std::vector<fs::path> pages;
    for (const std::string& path : options.paths) {
        if (auto found = pagesOf(path)) {
            pages.insert(pages.end(), found->begin(), found->end());
        } else {
            totals.failed = true;
        }
    }
    if (!options.inPlace && (options.paths.size() != 1 || pages.size() > 1 ||
                             (pages.size() == 1 && pages.front() != options.paths.front()))) {
        reportLine("without --in-place, --pages takes one file; give --in-place to rewrite a "
                   "folder or several files");
        return ExitUsageError;
    }

    SnippetComposer composer(Markup::Html5);
    const PageRewriter rewriter(options.rewrite, composer);
    for (const fs::path& path : pages) {
        rewritePage(path, options, rewriter, totals);
    }
    std::string summary =
        std::to_string(totals.read) + " pages read, " + std::to_string(totals.changed) + " changed";
    if (totals.unwritten > 0) {
        summary += ", " + std::to_string(totals.unwritten) + " could not be written";
    }
    reportLine(summary + "; " + std::to_string(totals.scrambled) + " addresses scrambled, " +
               std::to_string(totals.left) + " left in plain text");
    const bool failed = totals.failed || totals.unwritten > 0;
    return failed || totals.left > 0 ? ExitSomethingLeftOrFailed : ExitNothingLeft;
}

} // namespace quillmoor::cli
