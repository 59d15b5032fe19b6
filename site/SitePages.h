// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace quillmoor::site {

// A file the walk found: a page, or another file a folder publishes beside its pages.
struct SiteFile
{
    SiteFile(std::filesystem::path path, bool page = true) : path(std::move(path)), page(page) {}

    std::filesystem::path path;
    bool page = true;
    // For a file found in a folder given: the real path of that folder, and where the file
    // really stands below it, through which it is written. Empty for a file named, standard
    // input, and every file where links are followed anywhere.
    std::filesystem::path root;
    std::filesystem::path below;
    // Found through a link to a folder or file outside the real path of the folder given: read,
    // never written.
    bool outside = false;
    // Why its real path could not be told (errno), where it could not (a link swapped as the walk
    // went on): it is not written, since where a write would go is not known.
    int unplaced = 0;
};

// A path the walk could not take: one that names nothing (reason "missing"), a folder that
// cannot be read (with the system's words), a file named that is no page.
struct PassedOver
{
    std::filesystem::path path;
    std::string_view reason;
    std::string why;
    // The system's words in English, whatever the user's language, for programs that read them.
    std::string englishWhy = {};
};

// The HTML pages (*.html, *.htm) that the paths name: a file, or a folder searched through
// links to folders as a web server follows them, each real folder and each real file once, in
// the order of their paths. A folder's other regular files come too (feeds, search indexes,
// copied sources): a harvester reads them as well. A file named of another name is a page where
// its first bytes show one (a doctype or an <html> tag). "-" stands for standard input and is
// given back as it is. What the walk cannot take is added to passedOver, and the walk goes on;
// failed is set.
//
// A file or folder below a folder given is left out where a pattern of excludes matches it, as
// rsync's and grep's --exclude do: a pattern without a "/" matches a name at any depth
// ("*.min.html", "vendor"), one with a "/" the path below the folder given ("docs/old/*", a
// leading "/" anchoring nothing more), and one that ends in "/" folders only.
//
// A file of a folder that a link leads to outside the folder's real path is marked outside,
// unless followLinks asks for the links to be followed anywhere.
//
// Where stop is set, the walk ends at the next folder entry with what it found so far.
std::vector<SiteFile> findSiteFiles(const std::vector<std::string>& paths,
                                    const std::vector<std::string>& excludes, bool followLinks,
                                    bool& failed, std::vector<PassedOver>& passedOver,
                                    const std::atomic<bool>* stop = nullptr);

} // namespace quillmoor::site
