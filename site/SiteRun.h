// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SitePages.h"

#include "PageRewriter.h"
#include "SnippetComposer.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quillmoor::site {

// What a run over a site does: rewrite each page in place, audit, or rewrite one page to a file
// or to standard output.
struct SiteOptions
{
    // How many files are read at once.
    std::size_t jobs = 1;
    // An audit: every address in plain text is named, nothing is written.
    bool check = false;
    Reveal reveal = Reveal::No;
    // Each changed page is replaced where it is; an unchanged one is not touched.
    bool inPlace = false;
    // Without inPlace: where the one page goes, standard output when empty.
    std::optional<std::string> outputPath;
    pages::PageRewriter::Options rewrite;
};

// What a run counts, for a file and for the run.
struct SiteTotals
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
    // Addresses that stand readable in the other files a site publishes (in an audit, those
    // that a rewrite would take out too), and those taken out of feeds and JSON data.
    std::size_t inOtherFiles = 0;
    std::size_t takenOut = 0;
    // Compressed files, which are not read, and the first of them.
    std::size_t compressed = 0;
    std::filesystem::path firstCompressed;
    bool failed = false;

    SiteTotals& operator+=(const SiteTotals& file);
};

// A finding with its place as editors count it: lines from 1, characters of the file's encoding
// from 1.
struct LocatedFinding
{
    std::size_t line = 1;
    std::size_t column = 1;
    pages::PageFinding finding;
};

// Something about a file as a whole that its reader must know.
struct FileNote
{
    enum class Kind {
        // It could not be read; why holds the system's words, reason the stable name.
        Unreadable,
        // Its rewrite failed (memory refused, say); why holds what failed.
        CannotRewrite,
        // The rewritten page could not be written; why holds the system's words.
        CannotWrite,
        // Standard output, where the page goes, could not be written.
        CannotWriteOutput,
        // The page was written as a file of its own: links other hard links keep the old page.
        WrittenApart,
        // The page stands outside the folder given, reached through a link: it was not written.
        OutsideTheFolder,
    };
    Kind kind;
    std::string why;
    std::string_view reason;
    nlink_t links = 0;
    // The system's words in English, whatever the user's language, for programs that read them.
    std::string englishWhy = {};
};

// What the work on one file found and did, in the order of its places.
struct FileOutcome
{
    std::filesystem::path path;
    // A page, or another file a folder publishes.
    bool page = true;
    std::vector<LocatedFinding> findings;
    std::vector<FileNote> notes;
    SiteTotals totals;
};

// The files of a site, each read, rewritten or audited on as many threads as the options ask
// for, and handed to done in the order of the files, on the calling thread. A page is replaced
// whole or not at all, and so is a feed or JSON data; no other file is written. Where stop is set,
// no file starts after it and none not started is handed over: the pages done stay done, no page is
// half-written.
class SiteRun
{
public:
    explicit SiteRun(SiteOptions options);

    // "-" among the files is standard input.
    void run(const std::vector<SiteFile>& files, const std::function<void(FileOutcome&&)>& done,
             const std::atomic<bool>* stop = nullptr) const;

    // The work on one file, which may leave linksOutside names of it outside the run (known
    // before the work starts, so that no report depends on the order of the jobs).
    FileOutcome process(const SiteFile& file, nlink_t linksOutside) const;

private:
    FileOutcome rewritePage(const SiteFile& file, nlink_t linksOutside) const;
    FileOutcome readOtherFile(const SiteFile& file, nlink_t linksOutside) const;
    bool rewriteOtherFile(const SiteFile& file, std::string_view bytes, nlink_t linksOutside,
                          FileOutcome& outcome) const;
    static std::size_t wholeReadAtMost(int descriptor, std::string_view firstBytes);
    static std::optional<pages::PageEncoding> textEncodingOf(int descriptor, std::string window);
    bool readInWindows(int descriptor, pages::PageEncoding encoding, const char* kindWords,
                       FileOutcome& outcome) const;

    SiteOptions m_options;
};

// For each file, how many hard links it has beyond the names of it among the files.
std::vector<nlink_t> linksOutside(const std::vector<SiteFile>& files);

} // namespace quillmoor::site
