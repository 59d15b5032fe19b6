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
#include <set>

#include <fcntl.h>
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

bool isPageFile(const fs::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".html" || extension == ".htm";
}

// Adds the pages under a folder, through links to folders as a web server follows them. Each
// real folder is walked once, so that a link back up ends the walk there instead of looping.
void collectPages(const fs::path& folder, std::set<fs::path>& walkedFolders,
                  std::vector<fs::path>& pages, std::error_code& error)
{
    for (auto entry = fs::directory_iterator(folder, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored)) {
            const fs::path real = fs::canonical(entry->path(), ignored);
            if (!ignored && walkedFolders.insert(real).second) {
                collectPages(entry->path(), walkedFolders, pages, error);
            }
        } else if (entry->is_regular_file(ignored) && isPageFile(entry->path())) {
            pages.push_back(entry->path());
        }
    }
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
    std::set<fs::path> walkedFolders{fs::canonical(path, error)};
    collectPages(path, walkedFolders, pages, error);
    if (error) {
        reportLine(escapeForTerminal(path) + ": " + error.message());
        return std::nullopt;
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Each real file once, under the first of its paths: a page reached through a link to a folder
// and by its own path is one page. Hard links are different names, each rewritten.
void keepEachFileOnce(std::vector<fs::path>& pages)
{
    std::set<fs::path> seen;
    std::vector<fs::path> once;
    for (fs::path& page : pages) {
        std::error_code error;
        const fs::path real = fs::canonical(page, error);
        if (error || seen.insert(real).second) {
            once.push_back(std::move(page));
        }
    }
    pages = std::move(once);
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
    std::string at(std::size_t offset)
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
        return std::to_string(m_line) + ":" + std::to_string(m_column);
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
    std::size_t unwritten = 0;
    bool failed = false;
};

// In the order of their places in the page.
void reportFindings(const fs::path& path, std::string_view page, const PageRewrite& rewrite)
{
    const std::string shownPath = escapeForTerminal(path.string());
    std::vector<const PageFinding*> findings;
    for (const PageFinding& finding : rewrite.findings) {
        findings.push_back(&finding);
    }
    std::stable_sort(
        findings.begin(), findings.end(),
        [](const PageFinding* a, const PageFinding* b) { return a->offset < b->offset; });
    PositionCounter positions(page, rewrite.encoding);
    for (const PageFinding* finding : findings) {
        reportLine(shownPath + ":" + positions.at(finding->offset) + ": " +
                   escapeForTerminal(finding->message));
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
        totals.kept += rewrite.kept;
        return;
    }
    totals.scrambled += rewrite.scrambled;
    totals.kept += rewrite.kept;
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
    keepEachFileOnce(pages);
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
    summary += "; " + std::to_string(totals.scrambled) + " addresses scrambled, ";
    if (!options.rewrite.keptDomains.empty()) {
        summary += std::to_string(totals.kept) + " kept at their domains, ";
    }
    reportLine(summary + std::to_string(totals.left) + " left in plain text");
    const bool failed = totals.failed || totals.unwritten > 0;
    return failed || totals.left > 0 ? ExitSomethingLeftOrFailed : ExitNothingLeft;
}

} // namespace quillmoor::cli
