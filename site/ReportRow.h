// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "Messages.h"
#include "SitePages.h"
#include "SiteRun.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::site {

// One row of what a run over a site reports, for the tool and the window alike: a finding with
// its place and address, or what is said of a file as a whole (a path the walk passed over, a
// note on a file, the compressed files of the run). A row keeps what it was made from; its words
// and its JSON line are made when asked, in the language asked, so that a run of many findings
// costs words only for the rows someone reads.
class ReportRow
{
    enum class Kind { Finding, Note, PassedOver, Compressed };

public:
    // A file's findings in the order of their places, then its notes. A page written elsewhere
    // (--output) is named where it was written by the notes about its writing.
    static std::vector<ReportRow> rowsOf(const std::shared_ptr<const FileOutcome>& outcome,
                                         bool audit,
                                         const std::optional<std::string>& writtenAs = {});
    // A path the walk could not take.
    static ReportRow passedOver(PassedOver passed, bool audit);
    // The compressed files of a run, which are not read, named by the first; none where there
    // were none.
    static std::optional<ReportRow> compressed(const SiteTotals& totals, bool audit);

    // A finding in a file, rather than a row about the file as a whole.
    bool isFinding() const { return m_kind == Kind::Finding; }
    // The file the row is about, as the walk found it.
    const std::filesystem::path& path() const { return m_path; }
    // The file the row names: for a page written elsewhere, where it was written.
    const std::filesystem::path& named() const { return m_named; }
    // Lines and characters from 1; 0 for a row about the file as a whole.
    std::size_t line() const;
    std::size_t column() const;
    // Empty where the row names no address.
    std::string_view address() const;
    // The stable name programs read ("in-code"); empty where the row has none.
    std::string_view reason() const;
    // A finding (not a row about a file as a whole) whose address was, or would be, scrambled.
    bool scrambled() const;
    // An address that a rewrite leaves in plain text: neither scrambled nor a run in a URL, a
    // command or a pattern, which is no address to write to.
    bool staysReadable() const;

    // What the row says, in language; name is how the reader is to see named() where the words
    // name it (escaped for a terminal, say; standard input by what it stands for).
    std::string words(Language language, std::string_view name) const;
    // The tool's line for the row, from what the reader is to see of its parts:
    // "NAME:LINE:COLUMN: ADDRESS: WORDS" for a finding, "NAME: WORDS" for a file, or the words
    // alone where they name the file themselves.
    std::string toolLine(std::string_view name, std::string_view shownAddress,
                         std::string_view shownWords) const;
    // The row as a line of JSON, in English whatever the user's language; empty for a row that
    // programs are not given (a path that names nothing, what became of a page's writing).
    std::string jsonLine(std::string_view name) const;

private:
    ReportRow(Kind kind, bool audit, std::filesystem::path path);
    const LocatedFinding* located() const;
    const FileNote* note() const;
    bool wordsNameTheFile() const;
    std::string wordsOfNote(Language language, std::string_view name) const;
    std::string wordsOfPassedOver(Language language, std::string_view name) const;

    Kind m_kind;
    bool m_audit;
    std::filesystem::path m_path;
    std::filesystem::path m_named;
    // A finding's or a note's file, and which of its findings or notes the row is.
    std::shared_ptr<const FileOutcome> m_outcome;
    std::size_t m_index = 0;
    std::shared_ptr<const PassedOver> m_passed;
    // The compressed files beyond the first.
    std::size_t m_others = 0;
};

} // namespace quillmoor::site
