// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::cli {

// The HTML pages (*.html, *.htm) that the paths name: a file, or a folder searched through
// links to folders as a web server follows them, each real folder and each real file once, in
// the order of their paths. A folder's other regular files come too, as files it publishes
// beside its pages (feeds, search indexes, copied sources): a harvester reads them as well. A file
// of another name is a page where its first bytes show one (a doctype or an <html> tag). A path
// that is neither, or a file that is no page, is named on standard error, and failed is set. "-"
// stands for standard input and is given back as it is. A folder that cannot be read, and a file
// named that is no page, is added to passedOver with its reason (and for a folder the system's
// words), and the walk goes on; failed is set.
struct SiteFile
{
    std::filesystem::path path;
    // A page, or another file a folder publishes.
    bool page = true;
};

struct PassedOver
{
    std::filesystem::path path;
    std::string_view reason;
    std::string why;
};

//
// A file or folder below a folder given is left out where a pattern of excludes matches it, as
// rsync's and grep's --exclude do: a pattern without a "/" matches a name at any depth
// ("*.min.html", "vendor"), one with a "/" the path below the folder given ("docs/old/*", a
// leading "/" anchoring nothing more), and one that ends in "/" folders only.
std::vector<SiteFile> findSiteFiles(const std::vector<std::string>& paths,
                                    const std::vector<std::string>& excludes, bool& failed,
                                    std::vector<PassedOver>& passedOver);

} // namespace quillmoor::cli
