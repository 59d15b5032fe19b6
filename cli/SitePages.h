// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::cli {

// The HTML pages (*.html, *.htm) that the paths name: a file, or a folder searched through
// links to folders as a web server follows them, each real folder and each real page once, in
// the order of their paths. A file of another name is a page where its first bytes show one (a
// doctype or an <html> tag). A path that is neither, or a file that is no page, is named on
// standard error, and failed is set. "-" stands for standard input and is given back as it is.
// An audit words what it would leave as such. A folder that cannot be read is added to
// unreadable with the system's reason, and the walk goes on.
struct UnreadableFolder
{
    std::filesystem::path path;
    std::string why;
};

std::vector<std::filesystem::path> findPages(const std::vector<std::string>& paths, bool audit,
                                             bool& failed,
                                             std::vector<UnreadableFolder>& unreadable);

} // namespace quillmoor::cli
