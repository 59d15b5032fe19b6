// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "Messages.h"
#include "SiteRun.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor::site {

// What a run over a site says beside the findings in its files, for the tool and the window
// alike. Paths and a system's words come as their reader is to see them (a terminal escapes
// them first).

// The last line of a run over a site in its reader's language: pages read and changed,
// addresses scrambled and left (or in an audit, standing in plain text), those kept at their
// domains where domains are kept, and those in other files and in URLs where there are any.
std::string summaryLine(const SiteTotals& totals, bool audit, bool keepsDomains);

// What is said of the compressed files of a run, which are not read: the first of them is named
// beside these words, others counts the rest.
std::string compressedWords(std::size_t others, Language language);

// A path that could not be read, with the system's words for why.
std::string cannotReadWords(std::string_view shownPath, std::string_view why, Language language);

// A file named that is no page, left as it was (or in an audit, as it would be).
std::string notAPageWords(bool audit, Language language);

// What is said of a file as a whole, in its reader's language: shownPath names the file the note
// is about (for a page written elsewhere, where it was written). A page written apart is said
// without its name, which its reader sees beside it.
std::string noteWords(const FileNote& note, std::string_view shownPath, std::string_view shownWhy);

} // namespace quillmoor::site
