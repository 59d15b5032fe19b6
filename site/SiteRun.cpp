// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteRun.h"

#include "FileIo.h"
#include "Messages.h"
#include "OrderedJobs.h"
#include "OutputFile.h"

#include "PageScan.h"
#include "PublishedFile.h"
#include "PublishedRewriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor::site {
namespace {

namespace fs = std::filesystem;
using pages::PageEncoding;
using pages::PageFinding;
using pages::PageRewrite;
using pages::PageRewriter;

const fs::path StandardInput("-");

// What the outcomes of finished files may hold while they wait for the files before them.
constexpr std::size_t OutcomesWaitingAtMost = 64 * 1024 * 1024;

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

// How much of a file beside the pages is read before its bytes show whether it holds text.
constexpr std::size_t FirstBytes = 4096;

// A feed or JSON data up to this size is held whole and rewritten; a larger one is read in
// windows and named, as any other file is.
constexpr std::size_t RewrittenAtMost = 64 * 1024 * 1024;

// A file beside the pages is read in windows of this size, each joined to the end of the one
// before: its memory is the same for a log of 4 GB as for a feed.
constexpr std::size_t WindowSize = 4 * 1024 * 1024;
// What a window keeps of the one before: more than twice what the reading around an at sign
// looks at on either side, so that every address stands whole in the window that names it.
constexpr std::size_t WindowOverlap = 16 * 1024;

// A position as editors count it: lines from 1, and characters (not bytes) from 1, in the file's
// own encoding.
class PositionCounter
{
public:
    explicit PositionCounter(PageEncoding encoding)
        : m_byteIsCharacter(encoding != PageEncoding::Utf8)
    {
    }

    // Offsets must come in order: the count goes on from the last one, so that a file is read
    // once however many places in it are asked for. The bytes from the last offset on are in
    // text, which starts at textStart in the file.
    void moveTo(std::string_view text, std::size_t textStart, std::size_t offset,
                LocatedFinding& place)
    {
        advance(text, textStart, offset);
        place.line = m_line;
        place.column = m_column;
    }

    // Counts on to offset, where no place is asked for.
    void advance(std::string_view text, std::size_t textStart, std::size_t offset)
    {
        offset = std::min(offset, textStart + text.size());
        for (; m_offset < offset; ++m_offset) {
            const auto byte = static_cast<unsigned char>(text[m_offset - textStart]);
            if (byte == '\n') {
                ++m_line;
                m_column = 1;
            } else if (m_byteIsCharacter || (byte & 0xC0) != 0x80) {
                ++m_column;
            }
        }
    }

private:
    bool m_byteIsCharacter;
    std::size_t m_offset = 0;
    std::size_t m_line = 1;
    std::size_t m_column = 1;
};

// The findings with their places, in the order of their places in the file. Gives how many
// addresses they name that stand in plain text, those in URLs, commands and patterns left out.
std::size_t locate(std::string_view text, std::vector<PageFinding> found, PageEncoding encoding,
                   std::vector<LocatedFinding>& located)
{
    std::stable_sort(found.begin(), found.end(), [](const PageFinding& a, const PageFinding& b) {
        return a.offset < b.offset;
    });
    PositionCounter positions(encoding);
    std::size_t addresses = 0;
    for (PageFinding& finding : found) {
        addresses += finding.address.empty() || finding.verbatim ? 0 : 1;
        LocatedFinding& place = located.emplace_back();
        positions.moveTo(text, 0, finding.offset, place);
        place.finding = std::move(finding);
    }
    return addresses;
}

// A page is replaced whole or not at all, keeping its mode, owner and group. A page with other
// hard links gets a file of its own: writing into the shared file would change the other names
// too (a snapshot made with cp -al or rsync --link-dest, say), which the site owner never asked
// for. How many other names the page has outside the pages of the run is known before the work
// starts, where it is a page of a folder: the other names in the run are rewritten too, in
// whichever order the jobs reach them, and the report must not depend on that order.
bool writePage(const SiteFile& file, std::string_view text, FileOutcome& outcome,
               std::optional<nlink_t> linksOutside)
{
    std::string failure = file.unplaced != 0 ? systemWords(file.unplaced) : std::string();
    const std::optional<nlink_t> otherLinks =
        file.unplaced != 0  ? std::nullopt
        : file.root.empty() ? replaceFile(file.path.string(), text, failure)
                            : replaceFileWithin(file.root, file.below, text, failure);
    if (!otherLinks) {
        outcome.notes.push_back({FileNote::Kind::CannotWrite, failure, {}, 0, {}});
        return false;
    }
    const nlink_t others = linksOutside.value_or(*otherLinks);
    if (others > 0) {
        outcome.notes.push_back({FileNote::Kind::WrittenApart, {}, {}, others, {}});
    }
    return true;
}

std::size_t sizeOf(const FileOutcome& outcome)
{
    std::size_t size = sizeof outcome;
    for (const LocatedFinding& place : outcome.findings) {
        size += sizeof place + place.finding.address.size() + place.finding.detail.size();
    }
    for (const FileNote& note : outcome.notes) {
        size += sizeof note + note.why.size();
    }
    return size;
}

} // namespace

SiteTotals& SiteTotals::operator+=(const SiteTotals& file)
{
    exposed += file.exposed;
    read += file.read;
    changed += file.changed;
    scrambled += file.scrambled;
    kept += file.kept;
    left += file.left;
    verbatim += file.verbatim;
    unwritten += file.unwritten;
    inOtherFiles += file.inOtherFiles;
    takenOut += file.takenOut;
    if (compressed == 0) {
        firstCompressed = file.firstCompressed;
    }
    compressed += file.compressed;
    failed = failed || file.failed;
    return *this;
}

SiteRun::SiteRun(SiteOptions options) : m_options(std::move(options)) {}

// Each page has a composer of its own, so that its false addresses are the same whichever pages
// come before it and however many are rewritten at once.
FileOutcome SiteRun::rewritePage(const SiteFile& file, nlink_t linksOutside) const
{
    const fs::path& path = file.path;
    FileOutcome outcome;
    outcome.path = path;
    SiteTotals& totals = outcome.totals;
    std::string page;
    if (!(path == StandardInput ? readAll(STDIN_FILENO, page) : readFile(path, page))) {
        const int error = errno;
        outcome.notes.push_back({FileNote::Kind::Unreadable, systemWords(error),
                                 pages::reason::UnreadablePage, 0,
                                 systemWords(error, Language::English)});
        totals.failed = true;
        return outcome;
    }
    totals.read = 1;
    // Most pages of a site hold no "@" in any form: they need no parse, and their rewrite would
    // be the page as it was.
    PageRewrite rewrite;
    if (pages::mayHoldAnAddress(page)) {
        try {
            SnippetComposer composer(Markup::Html5, m_options.reveal);
            rewrite = PageRewriter(m_options.rewrite, composer).rewrite(page);
            totals.exposed = locate(page, rewrite.findings, rewrite.encoding, outcome.findings);
        } catch (const std::exception& failure) {
            // The page goes on as it came, so that a filter never answers with nothing or with
            // half a page.
            rewrite = PageRewrite{};
            outcome.findings.clear();
            outcome.notes.push_back({FileNote::Kind::CannotRewrite, failure.what(), {}, 0, {}});
            totals.failed = true;
        }
    }
    totals.verbatim = rewrite.verbatim;
    totals.kept = rewrite.kept;
    if (m_options.check) {
        return outcome;
    }
    const std::string_view text = rewrite.changed ? std::string_view(rewrite.text) : page;
    bool written = true;
    if (m_options.inPlace && file.outside && rewrite.changed) {
        // Nobody asked for a file elsewhere to change: a link planted in a folder that others
        // can write to would otherwise send the rewrite wherever it points.
        outcome.notes.push_back({FileNote::Kind::OutsideTheFolder, {}, {}, 0, {}});
        totals.left = rewrite.left + rewrite.scrambled;
        return outcome;
    }
    if (m_options.inPlace) {
        // An unchanged page is not touched, so that its time stamp stays.
        written = !rewrite.changed || writePage(file, text, outcome, linksOutside);
    } else if (m_options.outputPath) {
        written = writePage({*m_options.outputPath}, text, outcome, std::nullopt);
    } else if (!writeAll(STDOUT_FILENO, text)) {
        outcome.notes.push_back(
            {FileNote::Kind::CannotWriteOutput, std::strerror(errno), {}, 0, {}});
        written = false;
    }
    if (!written) {
        // What would have been scrambled stands in the page as it was.
        totals.unwritten = 1;
        totals.left = rewrite.left + rewrite.scrambled;
        return outcome;
    }
    totals.scrambled = rewrite.scrambled;
    totals.left = rewrite.left;
    totals.changed = rewrite.changed ? 1 : 0;
    return outcome;
}

// A file a folder publishes beside its pages is read: its addresses are named, a compressed one
// is counted for one line at the end of the run, and one that holds no text (an image, a font)
// is passed over without a word. A feed or JSON data that can be held whole is rewritten
// (rewriteOtherFile). Any other is read in windows, twice where it is larger than one: first for
// what it is (text without NUL bytes, and UTF-8 or not), then for its addresses, each window
// joined to the end of the one before; it is never written.
FileOutcome SiteRun::readOtherFile(const SiteFile& file, nlink_t linksOutside) const
{
    const fs::path& path = file.path;
    FileOutcome outcome;
    outcome.path = path;
    outcome.page = false;
    const auto unreadable = [&](int error) {
        outcome.notes.push_back({FileNote::Kind::Unreadable, systemWords(error),
                                 pages::reason::UnreadableFile, 0,
                                 systemWords(error, Language::English)});
        outcome.totals.failed = true;
        return outcome;
    };
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return unreadable(errno);
    }
    const std::unique_ptr<const int, void (*)(const int*)> closing(
        &descriptor, [](const int* open) { ::close(*open); });
    std::string bytes;
    bool ended = false;
    if (!readMore(descriptor, bytes, FirstBytes, ended)) {
        return unreadable(errno);
    }
    const pages::PublishedKind kind = pages::publishedKindOf(bytes);
    if (kind == pages::PublishedKind::Compressed) {
        outcome.totals.compressed = 1;
        outcome.totals.firstCompressed = path;
    }
    if (kind != pages::PublishedKind::Text) {
        return outcome;
    }
    if (!ended &&
        !readMore(descriptor, bytes, wholeReadAtMost(descriptor, bytes) - bytes.size(), ended)) {
        return unreadable(errno);
    }
    if (ended) {
        // The whole file is in hand.
        if (rewriteOtherFile(file, bytes, linksOutside, outcome)) {
            return outcome;
        }
        pages::PublishedFileReading reading =
            pages::readPublishedFile(bytes, m_options.rewrite.keptDomains);
        locate(bytes, std::move(reading.findings), reading.encoding, outcome.findings);
        outcome.totals.inOtherFiles = reading.exposed;
        outcome.totals.verbatim = reading.verbatim;
        outcome.totals.kept = reading.kept;
        return outcome;
    }
    const char* kindWords = pages::publishedKindWords(bytes);
    const std::optional<PageEncoding> encoding = textEncodingOf(descriptor, std::move(bytes));
    if (!encoding) {
        return errno != 0 ? unreadable(errno) : outcome;
    }
    if (!readInWindows(descriptor, *encoding, kindWords, outcome)) {
        return unreadable(errno);
    }
    return outcome;
}

// A feed or JSON data loses its addresses as a page does, and is replaced whole as a page is,
// where it is a file of the folder. Gives whether it is such a file: another is read as it is.
bool SiteRun::rewriteOtherFile(const SiteFile& file, std::string_view bytes, nlink_t linksOutside,
                               FileOutcome& outcome) const
{
    const std::optional<pages::PublishedRewrite> rewrite =
        pages::PublishedRewriter(m_options.rewrite).rewrite(bytes);
    if (!rewrite) {
        return false;
    }
    SiteTotals& totals = outcome.totals;
    std::vector<PageFinding> findings = rewrite->left.findings;
    if (m_options.rewrite.nameScrambled) {
        findings.insert(findings.end(), rewrite->replaced.begin(), rewrite->replaced.end());
    }
    locate(bytes, std::move(findings), rewrite->left.encoding, outcome.findings);
    totals.verbatim = rewrite->left.verbatim;
    totals.kept = rewrite->left.kept;
    totals.inOtherFiles = rewrite->left.exposed;
    const std::size_t replaced = rewrite->replaced.size();
    if (m_options.check || !rewrite->changed) {
        totals.inOtherFiles += replaced;
        return true;
    }
    if (file.outside) {
        outcome.notes.push_back({FileNote::Kind::OutsideTheFolder, {}, {}, 0, {}});
        totals.inOtherFiles += replaced;
        return true;
    }
    if (!writePage(file, rewrite->text, outcome, linksOutside)) {
        totals.failed = true;
        totals.inOtherFiles += replaced;
        return true;
    }
    totals.takenOut = replaced;
    return true;
}

// How much of a file is read at once: a feed or JSON data whole, where it is no larger than what
// is rewritten, and one byte more, to see its end; any other file one window. What is asked for
// follows the file's size, so that no more memory is taken than the file needs.
std::size_t SiteRun::wholeReadAtMost(int descriptor, std::string_view firstBytes)
{
    if (!pages::PublishedRewriter::rewrites(firstBytes)) {
        return WindowSize;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0) {
        return WindowSize;
    }
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    return std::max(firstBytes.size(), std::min(size + 1, RewrittenAtMost));
}

// How a file read from its start is encoded: UTF-8 where every window is, else Latin-1 (as
// windows-1252); nothing where it holds a NUL byte, and so no text (errno 0), or where it could
// not be read (errno set).
std::optional<PageEncoding> SiteRun::textEncodingOf(int descriptor, std::string window)
{
    bool utf8 = true;
    std::string unfinished;
    for (bool ended = false;;) {
        if (std::memchr(window.data(), '\0', window.size()) != nullptr) {
            errno = 0;
            return std::nullopt;
        }
        if (utf8) {
            unfinished += window;
            const std::optional<std::size_t> whole = pages::utf8Prefix(unfinished);
            utf8 = whole.has_value();
            unfinished.erase(0, whole.value_or(unfinished.size()));
        }
        if (ended) {
            break;
        }
        window.clear();
        if (!readMore(descriptor, window, WindowSize, ended)) {
            return std::nullopt;
        }
    }
    return utf8 && unfinished.empty() ? PageEncoding::Utf8 : PageEncoding::Windows1252;
}

// The file's addresses, read from its start again in windows that overlap: each is named by the
// window in which it starts before the part that the next window reads again.
bool SiteRun::readInWindows(int descriptor, PageEncoding encoding, const char* kindWords,
                            FileOutcome& outcome) const
{
    if (::lseek(descriptor, 0, SEEK_SET) != 0) {
        return false;
    }
    std::string window;
    std::size_t windowStart = 0;
    std::size_t named = 0;
    PositionCounter positions(encoding);
    for (bool ended = false; !ended;) {
        if (!readMore(descriptor, window, WindowSize, ended)) {
            return false;
        }
        const std::size_t windowEnd = windowStart + window.size();
        const std::size_t nameTo = ended ? windowEnd : windowEnd - WindowOverlap / 2;
        pages::PublishedFileReading reading =
            pages::readPublishedWindow(window, encoding, kindWords, named - windowStart,
                                       nameTo - windowStart, m_options.rewrite.keptDomains);
        std::stable_sort(
            reading.findings.begin(), reading.findings.end(),
            [](const PageFinding& a, const PageFinding& b) { return a.offset < b.offset; });
        for (PageFinding& finding : reading.findings) {
            LocatedFinding& place = outcome.findings.emplace_back();
            positions.moveTo(window, windowStart, windowStart + finding.offset, place);
            finding.offset += windowStart;
            place.finding = std::move(finding);
        }
        positions.advance(window, windowStart, nameTo);
        outcome.totals.inOtherFiles += reading.exposed;
        outcome.totals.verbatim += reading.verbatim;
        outcome.totals.kept += reading.kept;
        named = nameTo;
        const std::size_t kept = std::min(WindowOverlap, window.size());
        window.erase(0, window.size() - kept);
        windowStart = windowEnd - kept;
    }
    return true;
}

// A failure inside one file's work (memory, say) is that file's, never the end of the run: a
// page is replaced whole or not at all, and the others are rewritten.
FileOutcome SiteRun::process(const SiteFile& file, nlink_t linksOutside) const
{
    try {
        return file.page ? rewritePage(file, linksOutside) : readOtherFile(file, linksOutside);
    } catch (const std::exception& failure) {
        FileOutcome outcome;
        outcome.path = file.path;
        outcome.page = file.page;
        outcome.notes.push_back({FileNote::Kind::CannotRewrite, failure.what(), {}, 0, {}});
        outcome.totals.failed = true;
        return outcome;
    }
}

void SiteRun::run(const std::vector<SiteFile>& files,
                  const std::function<void(FileOutcome&&)>& done,
                  const std::atomic<bool>* stop) const
{
    // Decided before the work starts, so that no job's report depends on another's progress;
    // only a page replaced in place can leave other names behind.
    const std::vector<nlink_t> outside =
        m_options.inPlace ? linksOutside(files) : std::vector<nlink_t>(files.size(), 0);
    runInOrder(
        files.size(), m_options.jobs, OutcomesWaitingAtMost,
        [&](std::size_t k) { return process(files[k], outside[k]); }, sizeOf, done, stop);
}

std::vector<nlink_t> linksOutside(const std::vector<SiteFile>& files)
{
    std::vector<std::optional<std::pair<dev_t, ino_t>>> identity(files.size());
    std::vector<nlink_t> links(files.size(), 0);
    std::map<std::pair<dev_t, ino_t>, nlink_t> namesInRun;
    for (std::size_t k = 0; k < files.size(); ++k) {
        struct stat status = {};
        if (files[k].path != StandardInput && ::stat(files[k].path.c_str(), &status) == 0) {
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

} // namespace quillmoor::site
