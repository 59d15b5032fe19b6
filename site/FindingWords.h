// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "Messages.h"

#include "PageRewriter.h"

#include <string>

namespace quillmoor::site {

// Why the page mode names a place, in words: a whole sentence for each reason, with what the
// reason names filled in. The report on standard error speaks its reader's language; JSON, which
// programs read and may show, keeps the English words whatever the locale.
class FindingWords
{
public:
    // An audit changes nothing: what stays "would be left as it is" rather than "left as it was".
    FindingWords(bool audit, Language language);

    std::string why(const pages::PageFinding& finding) const;

private:
    // The sentence for what the rewrite leaves, or for what an audit would leave.
    std::string leftWords(const char* rewrite, const char* audit) const;
    std::string inAttribute(const pages::PageFinding& finding) const;

    bool m_audit;
    Language m_language;
};

} // namespace quillmoor::site
