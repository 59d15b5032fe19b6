// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "Messages.h"
#include "SiteRun.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor::site {

// The last line of a run over a site in its reader's language: pages read and changed,
// addresses scrambled and left (or in an audit, standing in plain text), those kept at their
// domains where domains are kept, and those in other files and in URLs where there are any.
std::string summaryLine(const SiteTotals& totals, bool audit, bool keepsDomains);

} // namespace quillmoor::site
