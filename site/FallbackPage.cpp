// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "FallbackPage.h"

#include "FileIo.h"
#include "Messages.h"
#include "OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <set>

namespace quillmoor::site {
namespace {

// How much of a page is read for the language it names: its start, where <html> and the head
// stand.
constexpr std::size_t PageStart = 64 * 1024;

// A page that cannot be read gives an empty text, so that one bad file does not keep the fallback
// page from being written.
std::string pageStart(const std::filesystem::path& path)
{
    return readStart(path, PageStart).value_or(std::string());
}

// Appends one language's section. The phrases go in as they stand, with no escaping, so they must
// be HTML already. Only the first section gets an h1, the rest an h2, so the page has a single
// main heading. The section names its own language and direction, as it may differ in both from
// the page around it.
void appendSection(std::string& page, const pages::LinkPhrases& language, bool first)
{
    const std::string heading = first ? "h1" : "h2";
    page += "<section lang=\"";
    page += language.language;
    // Both branches end by opening the heading's tag, whose name the next line adds.
    page += language.rightToLeft ? "\" dir=\"rtl\">\n<" : "\">\n<";
    page += heading + ">";
    page += language.pageTitle;
    page += "</" + heading + ">\n<p>";
    page += language.pageText;
    page += "</p>\n<p><a href=\"/\">";
    page += language.otherWays;
    page += "</a></p>\n</section>\n";
}

} // namespace

std::vector<const pages::LinkPhrases*> FallbackPage::languagesOf(const std::vector<SiteFile>& files)
{
    const auto table = pages::linkPhrasesTable();
    // A set of table entries, by address: a language that many pages share is met once.
    std::set<const pages::LinkPhrases*> met;
    for (const SiteFile& file : files) {
        if (!file.page) {
            continue;
        }
        const pages::LinkPhrases* phrases =
            pages::linkPhrasesFor(pages::documentLanguage(pageStart(file.path)));
        // A language the table lacks falls back to the table's first entry.
        met.insert(phrases != nullptr ? phrases : &table.front());
    }
    std::vector<const pages::LinkPhrases*> languages;
    // Going through the table, not the set, gives the languages in the table's order, whatever the
    // order of the files. Entries are compared by address, so what linkPhrasesFor() returns must
    // point into this same table.
    for (const pages::LinkPhrases& phrases : table) {
        if (met.contains(&phrases)) {
            languages.push_back(&phrases);
        }
    }
    // A site without pages still gets one language, which html() relies on.
    if (languages.empty()) {
        languages.push_back(&table.front());
    }
    return languages;
}

// The list must not be empty, as its first entry is used unchecked; languagesOf() always returns
// at least one.
std::string FallbackPage::html(const std::vector<const pages::LinkPhrases*>& languages)
{
    const pages::LinkPhrases& first = *languages.front();
    std::string page = "<!DOCTYPE html>\n<html lang=\"";
    page += first.language;
    page += first.rightToLeft ? "\" dir=\"rtl\">\n" : "\">\n";
    page += "<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    page += first.pageTitle;
    page += "</title>\n</head>\n<body>\n<main>\n";
    for (std::size_t k = 0; k < languages.size(); ++k) {
        appendSection(page, *languages[k], k == 0);
    }
    page += "</main>\n</body>\n</html>\n";
    return page;
}

// The link itself is looked at, not what it points to: a symbolic link whose target is gone still
// counts as there, and so is not overwritten. A name whose status cannot be told also counts as
// there.
bool FallbackPage::isMissingFrom(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           std::filesystem::symlink_status(folder / FileName, error).type() ==
               std::filesystem::file_type::not_found;
}

FallbackPage::Outcome FallbackPage::writeInto(const std::filesystem::path& folder,
                                              std::string& failure)
{
    std::error_code error;
    // Asked before isMissingFrom(), which is false for a missing folder too and would turn this
    // case into ThereAlready.
    if (!std::filesystem::is_directory(folder, error)) {
        return Outcome::NotAFolder;
    }
    if (!isMissingFrom(folder)) {
        return Outcome::ThereAlready;
    }
    bool failed = false;
    std::vector<PassedOver> passedOver;
    // The site is searched before the output file is created, so the new page has no say in its
    // own languages.
    const std::vector<SiteFile> files =
        findSiteFiles({folder.string()}, {}, false, failed, passedOver);
    const std::string page = html(languagesOf(files));
    std::optional<OutputFile> file = OutputFile::create((folder / FileName).string(), failure);
    if (!file) {
        return Outcome::CannotWrite;
    }
    // commit() runs only once all of the page is written; a write cut off by an error never
    // reaches it.
    if (!writeAll(file->descriptor(), page) || !file->commit()) {
        failure = systemWords(errno);
        return Outcome::CannotWrite;
    }
    return Outcome::Written;
}

} // namespace quillmoor::site
