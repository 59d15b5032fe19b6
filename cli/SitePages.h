// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::cli {

// The HTML pages (*.html, *.htm) that the paths name: a file, or a folder searched through
// links to folders as a web server follows them, each real folder and each real page once, in
// the order of their paths. A path that is neither is named on standard error, and failed is
// set. "-" stands for standard input and is given back as it is.
std::vector<std::filesystem::path> findPages(const std::vector<std::string>& paths, bool& failed);

} // namespace quillmoor::cli
