// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RunSettings.h"

#include <string>
#include <vector>

namespace quillmoor::cli {

// quillmoor-cli --pages: rewrites HTML files so that no address stands in them in plain text.
struct PageModeOptions
{
    // Files, and folders searched for *.html and *.htm; "-" for one page on standard input.
    std::vector<std::string> paths;
    // Shell patterns of files and folders that the walk of a folder leaves out.
    std::vector<std::string> excludes;
    // Pages that links lead to outside a folder given are written too.
    bool followLinks = false;
    // The links lead to a page the publisher named, not to /quillmoor.html.
    bool fallbackGiven = false;
    // With run.check: the findings as JSON Lines on standard output.
    bool json = false;
    // The audit fails on what stays as written in URLs, commands and patterns too.
    bool strict = false;
    // What the run does: an audit, a rewrite in place or of one page, on how many jobs.
    site::RunChoices run;
};

// Reports every finding as FILE:LINE:COLUMN and a summary on standard error. Returns the exit
// status: 0 when no address is left in plain text in any page, 1 otherwise or when a file could
// not be read or written, 2 when the paths do not fit the options.
int runPageMode(const PageModeOptions& options);

} // namespace quillmoor::cli
