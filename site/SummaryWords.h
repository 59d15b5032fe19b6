// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "Messages.h"
#include "SiteRun.h"

#include <cstddef>
#include <string>

namespace quillmoor::site {

// The last line of a run over a site in its reader's language: pages read and changed,
// addresses scrambled and left (or in an audit, standing in plain text), those kept at their
// domains where domains are kept, and those in other files and in URLs where there are any.
std::string summaryLine(const SiteTotals& totals, bool audit, bool keepsDomains);

// What is said of the compressed files of a run, which are not read: the first of them is named
// beside these words, others counts the rest.
std::string compressedWords(std::size_t others, Language language);

} // namespace quillmoor::site
