// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SitePages.h"

#include "FileIo.h"
#include "Messages.h"

#include "HtmlEscape.h"
#include "PageRewriter.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <system_error>

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor::site {
namespace {

namespace fs = std::filesystem;

bool isPageFile(const fs::path& path)
{
    const std::string extension = asciiLowercase(path.extension().string());
    return extension == ".html" || extension == ".htm";
}

// Whether a pattern of --exclude leaves out the file or folder at path, which stands at relative
// below the folder given.
bool excluded(const std::vector<std::string>& excludes, const fs::path& relative, bool isFolder)
{
    for (std::string pattern : excludes) {
        if (pattern.ends_with('/')) {
            if (!isFolder) {
                continue;
            }
            pattern.pop_back();
        }
        if (pattern.starts_with('/')) {
            pattern.erase(0, 1);
        }
        const bool byPath = pattern.find('/') != std::string::npos;
        const std::string subject =
            byPath ? relative.generic_string() : relative.filename().string();
        if (::fnmatch(pattern.c_str(), subject.c_str(), byPath ? FNM_PATHNAME : 0) == 0) {
            return true;
        }
    }
    return false;
}

// Adds the pages and the other files under a folder, through links to folders as a web server
// follows them. Each real folder is walked once, so that a link back up ends the walk there instead
// of looping. A folder that cannot be read (one a web server may pass through but the tool may not
// list, say) is noted, and the walk goes on past it.
void collectPages(const fs::path& root, const fs::path& folder,
                  const std::vector<std::string>& excludes, std::set<fs::path>& walkedFolders,
                  std::vector<SiteFile>& files, std::vector<PassedOver>& passedOver,
                  const std::atomic<bool>* stop)
{
    // In the order of their names, whatever order the folder lists them in: where two links
    // reach one folder, the path the walk takes to it, and so what --exclude matches, is always
    // the same.
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (auto entry = fs::directory_iterator(folder, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        entries.push_back(*entry);
    }
    std::sort(entries.begin(), entries.end());
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (stop != nullptr && stop->load()) {
            return;
        }
        std::error_code ignored;
        const bool isFolder = entry->is_directory(ignored);
        if (!excludes.empty() &&
            excluded(excludes, entry->path().lexically_relative(root), isFolder)) {
            continue;
        }
        if (isFolder) {
            const fs::path real = fs::canonical(entry->path(), ignored);
            if (!ignored && walkedFolders.insert(real).second) {
                collectPages(root, entry->path(), excludes, walkedFolders, files, passedOver, stop);
            }
        } else if (entry->is_regular_file(ignored)) {
            files.push_back({entry->path(), isPageFile(entry->path())});
        }
    }
    if (error) {
        passedOver.push_back({folder, pages::reason::UnreadableFolder, systemWords(error.value()),
                              systemWords(error.value(), Language::English)});
    }
}

// Whether a file's first bytes show an HTML page, as a browser's sniffing would: a doctype or an
// <html> tag after any byte order mark and white space. A feed, a script or data does not start
// so. Nothing, with errno set, where the file cannot be read.
std::optional<bool> startsAsAPage(const fs::path& path)
{
    const std::optional<std::string> start = readStart(path, 512);
    if (!start) {
        return std::nullopt;
    }
    std::string_view text = *start;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\f"), text.size()));
    const std::string lowered = asciiLowercase(text.substr(0, 14));
    return lowered.starts_with("<!doctype html") || lowered.starts_with("<html");
}

PassedOver unreadable(const fs::path& path, int error)
{
    return {path, pages::reason::UnreadableFile, systemWords(error),
            systemWords(error, Language::English)};
}

// Where each file of a folder really stands below the folder's real path, or that it stands
// outside it, reached through a link.
void placeBelow(const fs::path& root, std::vector<SiteFile>& files)
{
    for (SiteFile& file : files) {
        std::error_code error;
        const fs::path real = fs::canonical(file.path, error);
        if (error) {
            file.unplaced = error.value();
            continue;
        }
        const fs::path below = real.lexically_relative(root);
        if (below.empty() || *below.begin() == "..") {
            file.outside = true;
        } else {
            file.root = root;
            file.below = below;
        }
    }
}

// The pages that a path names, a folder's in the order of their names. Nothing, with a report,
// for a path that is neither, or a file that is no page: a file named on the command line is a
// page by the rule of the folders' (*.html, *.htm) or by what its first bytes show.
std::optional<std::vector<SiteFile>> filesOf(const std::string& path,
                                             const std::vector<std::string>& excludes,
                                             bool followLinks, std::vector<PassedOver>& passedOver,
                                             const std::atomic<bool>* stop)
{
    std::error_code error;
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) {
        // Only a path that names nothing is missing: a parent the user may not search is not.
        passedOver.push_back(errno == ENOENT || errno == ENOTDIR
                                 ? PassedOver{path, pages::reason::Missing, {}, {}}
                                 : unreadable(path, errno));
        return std::nullopt;
    }
    if (S_ISREG(status.st_mode)) {
        if (!isPageFile(path)) {
            const std::optional<bool> page = startsAsAPage(path);
            if (!page) {
                passedOver.push_back(unreadable(path, errno));
                return std::nullopt;
            }
            if (!*page) {
                passedOver.push_back({path, pages::reason::NotHtml, {}, {}});
                return std::nullopt;
            }
        }
        return std::vector<SiteFile>{{path, true}};
    }
    if (!S_ISDIR(status.st_mode)) {
        passedOver.push_back({path, pages::reason::NotHtml, {}, {}});
        return std::nullopt;
    }
    std::vector<SiteFile> files;
    std::set<fs::path> walkedFolders{fs::canonical(path, error)};
    const std::size_t passedBefore = passedOver.size();
    collectPages(path, path, excludes, walkedFolders, files, passedOver, stop);
    // A folder's entries come in the file system's order: what the walk found, files and folders
    // it could not read alike, goes in the order of the paths.
    std::sort(files.begin(), files.end(),
              [](const SiteFile& a, const SiteFile& b) { return a.path < b.path; });
    std::sort(passedOver.begin() + static_cast<std::ptrdiff_t>(passedBefore), passedOver.end(),
              [](const PassedOver& a, const PassedOver& b) { return a.path < b.path; });
    if (!followLinks) {
        placeBelow(fs::canonical(path, error), files);
    }
    return files;
}

// Each real file once, under the first of its paths: a page reached through a link to a folder
// and by its own path is one page. Hard links are different names, each rewritten.
void keepEachFileOnce(std::vector<SiteFile>& files)
{
    std::set<fs::path> seen;
    std::vector<SiteFile> once;
    for (SiteFile& file : files) {
        std::error_code error;
        const fs::path real = fs::canonical(file.path, error);
        if (error || seen.insert(real).second) {
            once.push_back(std::move(file));
        }
    }
    files = std::move(once);
}

} // namespace

std::vector<SiteFile> findSiteFiles(const std::vector<std::string>& paths,
                                    const std::vector<std::string>& excludes, bool followLinks,
                                    bool& failed, std::vector<PassedOver>& passedOver,
                                    const std::atomic<bool>* stop)
{
    std::vector<SiteFile> files;
    for (const std::string& path : paths) {
        if (path == "-") {
            files.push_back({path, true});
        } else if (auto found = filesOf(path, excludes, followLinks, passedOver, stop)) {
            files.insert(files.end(), found->begin(), found->end());
        } else {
            failed = true;
        }
    }
    keepEachFileOnce(files);
    failed = failed || !passedOver.empty();
    return files;
}

} // namespace quillmoor::site
