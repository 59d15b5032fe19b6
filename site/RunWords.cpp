// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "RunWords.h"

namespace quillmoor::site {
namespace {

// Addresses taken out of the other files a site publishes and left in them, and runs in URLs,
// commands and patterns, which are no addresses left: a clause each, where there are any.
std::string withOtherClauses(std::string summary, const SiteTotals& totals, bool audit)
{
    if (totals.takenOut > 0) {
        summary =
            fill(tr("{1}; {2}"), {summary, trCount(totals.takenOut, "{1} taken out of another file",
                                                   "{1} taken out of other files")});
    }
    if (totals.inOtherFiles > 0) {
        summary =
            fill(tr("{1}; {2}"),
                 {summary,
                  audit ? trCount(totals.inOtherFiles, "{1} in another file", "{1} in other files")
                        : trCount(totals.inOtherFiles, "{1} in another file, left as it is",
                                  "{1} in other files, left as they are")});
    }
    if (totals.verbatim > 0) {
        summary =
            fill(tr("{1}; {2}"),
                 {summary, trCount(totals.verbatim, "{1} inside a URL or a command, left as it is",
                                   "{1} inside URLs or commands, left as they are")});
    }
    return summary;
}

} // namespace

// The summary as clauses, each a whole phrase in the plural form its count takes, joined by
// patterns that a language may word and order as it needs.
std::string summaryLine(const SiteTotals& totals, bool audit, bool keepsDomains)
{
    const std::string pagesRead = trCount(totals.read, "{1} page read", "{1} pages read");
    const std::string kept =
        trCount(totals.kept, "{1} kept at its domain", "{1} kept at their domains");
    if (audit) {
        const std::string exposed = trCount(totals.exposed, "{1} address stands in plain text",
                                            "{1} addresses stand in plain text");
        return withOtherClauses(keepsDomains
                                    ? fill(tr("{1}; {2}, and {3}"), {pagesRead, exposed, kept})
                                    : fill(tr("{1}; {2}"), {pagesRead, exposed}),
                                totals, audit);
    }
    std::string pages =
        fill(tr("{1}, {2}"), {pagesRead, trCount(totals.changed, "{1} changed", "{1} changed")});
    if (totals.unwritten > 0) {
        pages = fill(tr("{1}, {2}"), {pages, trCount(totals.unwritten, "{1} could not be written",
                                                     "{1} could not be written")});
    }
    std::string addresses =
        trCount(totals.scrambled, "{1} address scrambled", "{1} addresses scrambled");
    if (keepsDomains) {
        addresses = fill(tr("{1}, {2}"), {addresses, kept});
    }
    addresses =
        fill(tr("{1}, {2}"),
             {addresses, trCount(totals.left, "{1} left in plain text", "{1} left in plain text")});
    return withOtherClauses(fill(tr("{1}; {2}"), {pages, addresses}), totals, audit);
}

} // namespace quillmoor::site
