// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ReportRow.h"

#include "FindingWords.h"
#include "JsonText.h"

#include <utility>

namespace quillmoor::site {
namespace {

// What is said of the compressed files of a run, which are not read: the first of them is named
// beside these words, others counts the rest.
std::string compressedWords(std::size_t others, Language language)
{
    // others is one less than the run's total: one compressed file gives 0 and the short sentence,
    // three give 2 and the plural one.
    return others == 0
               ? tr("compressed, not read; a harvester that unpacks it may find addresses in it",
                    language)
               : trCount(others,
                         "compressed, not read, and neither is {1} other compressed file; "
                         "harvesters that unpack them may find addresses in them",
                         "compressed, not read, and neither are {1} other compressed files; "
                         "harvesters that unpack them may find addresses in them",
                         language);
}

// A path that could not be read, with the system's words for why.
std::string cannotReadWords(std::string_view shownPath, std::string_view why, Language language)
{
    return fill(tr("cannot read {1}: {2}", language), {shownPath, why});
}

// A file named that is no page, left as it was (or in an audit, as it would be).
std::string notAPageWords(bool audit, Language language)
{
    // N_ marks both literals for translation, and the single tr call translates the one the flag
    // picks.
    return tr(audit ? N_("not an HTML page; would be left as it is")
                    : N_("not an HTML page; left as it was"),
              language);
}

// What is said of a file as a whole: shownPath names the file the note is about (for a page
// written elsewhere, where it was written). A page written apart is said without its name, which
// its reader sees beside it.
std::string noteWords(const FileNote& note, std::string_view shownPath, std::string_view shownWhy,
                      Language language)
{
    switch (note.kind) {
    case FileNote::Kind::Unreadable:
        return cannotReadWords(shownPath, shownWhy, language);
    case FileNote::Kind::CannotRewrite:
        return fill(tr("cannot rewrite {1}: {2}", language), {shownPath, shownWhy});
    case FileNote::Kind::CannotWrite:
        return fill(tr("cannot write {1}, left as it was: {2}", language), {shownPath, shownWhy});
    case FileNote::Kind::CannotWriteOutput:
        return fill(tr("cannot write standard output: {1}", language), {shownWhy});
    case FileNote::Kind::OutsideTheFolder:
        return tr("reached through a link that leads outside the folder given; left as it was "
                  "(--follow-links writes it)",
                  language);
    // Leaves the switch for the counted sentence below, the only one here that needs a plural
    // form. note.links is the number of the other hard links, not of all.
    case FileNote::Kind::WrittenApart:
        break;
    }
    return trCount(note.links,
                   "written as a file of its own; its {1} other hard link keeps the page as it was",
                   "written as a file of its own; its {1} other hard links keep the page as it was",
                   language);
}

} // namespace

// m_named copies the member m_path, not the parameter, which has been moved from by then. This
// relies on m_path being declared before m_named in the class.
ReportRow::ReportRow(Kind kind, bool audit, std::filesystem::path path)
    : m_kind(kind), m_audit(audit), m_path(std::move(path)), m_named(m_path)
{
}

// Each row shares ownership of the outcome and keeps only an index into its findings or notes, so
// no text is copied per row. The indexes hold only while those two lists keep their order and
// length.
std::vector<ReportRow> ReportRow::rowsOf(const std::shared_ptr<const FileOutcome>& outcome,
                                         bool audit, const std::optional<std::string>& writtenAs)
{
    std::vector<ReportRow> rows;
    rows.reserve(outcome->findings.size() + outcome->notes.size());
    for (std::size_t index = 0; index < outcome->findings.size(); ++index) {
        // The constructor is private, so the vector cannot call it: the row is built here and
        // moved in. Its remaining fields are set through the reference, which is used only within
        // this pass.
        ReportRow& row = rows.emplace_back(ReportRow(Kind::Finding, audit, outcome->path));
        row.m_outcome = outcome;
        row.m_index = index;
    }
    for (std::size_t index = 0; index < outcome->notes.size(); ++index) {
        ReportRow& row = rows.emplace_back(ReportRow(Kind::Note, audit, outcome->path));
        row.m_outcome = outcome;
        row.m_index = index;
        // What became of a page's writing is said of where it was written.
        if (writtenAs && outcome->notes[index].kind != FileNote::Kind::Unreadable &&
            outcome->notes[index].kind != FileNote::Kind::CannotRewrite) {
            // Only the displayed name changes. m_path still holds the page as the walk found it,
            // and jsonLine reports that one.
            row.m_named = *writtenAs;
        }
    }
    return rows;
}

ReportRow ReportRow::passedOver(PassedOver passed, bool audit)
{
    // The path is copied into the row before passed is moved into shared storage on the next line.
    // In the other order the row would be given a moved-from path.
    ReportRow row(Kind::PassedOver, audit, passed.path);
    row.m_passed = std::make_shared<const PassedOver>(std::move(passed));
    return row;
}

std::optional<ReportRow> ReportRow::compressed(const SiteTotals& totals, bool audit)
{
    // This test must come before the subtraction below: the count is unsigned, so 0 - 1 would wrap
    // to a huge number of other files.
    if (totals.compressed == 0) {
        return std::nullopt;
    }
    ReportRow row(Kind::Compressed, audit, totals.firstCompressed);
    row.m_others = totals.compressed - 1;
    return row;
}

// Doubles as the test for a finding: the accessors below return 0, false or an empty view when it
// gives null. The pointer leads into the shared outcome, so it is good only while a row or another
// owner keeps that outcome alive.
const LocatedFinding* ReportRow::located() const
{
    return m_kind == Kind::Finding ? &m_outcome->findings[m_index] : nullptr;
}

// Reads the same m_index as located(), but as a place in the notes. The kind check is what keeps
// an index for one list from being used on the other.
const FileNote* ReportRow::note() const
{
    return m_kind == Kind::Note ? &m_outcome->notes[m_index] : nullptr;
}

std::size_t ReportRow::line() const
{
    return located() != nullptr ? located()->line : 0;
}

std::size_t ReportRow::column() const
{
    return located() != nullptr ? located()->column : 0;
}

std::string_view ReportRow::address() const
{
    // A view into the outcome's own string, not a copy, so a caller that outlives the row must
    // copy the text.
    return located() != nullptr ? std::string_view(located()->finding.address) : std::string_view();
}

std::string_view ReportRow::reason() const
{
    switch (m_kind) {
    case Kind::Finding:
        return located()->finding.reason;
    case Kind::Note:
        return note()->reason;
    case Kind::PassedOver:
        return m_passed->reason;
    case Kind::Compressed:
        break;
    }
    // Reached by the compressed row alone, whose reason is a constant since it has no finding,
    // note or passed-over path behind it.
    return pages::reason::Compressed;
}

bool ReportRow::scrambled() const
{
    return located() != nullptr && located()->finding.scrambled;
}

// A finding can have an empty address, and such a finding leaves nothing readable, so it does not
// count even when it is neither scrambled nor verbatim.
bool ReportRow::staysReadable() const
{
    const LocatedFinding* place = located();
    return place != nullptr && !place->finding.scrambled && !place->finding.verbatim &&
           !place->finding.address.empty();
}

// Only notes and passed-over paths use name. A finding's words come from the finding and the audit
// flag, and those of the compressed files from their count, so there the argument has no effect.
std::string ReportRow::words(Language language, std::string_view name) const
{
    switch (m_kind) {
    case Kind::Finding:
        return FindingWords(m_audit, language).why(located()->finding);
    case Kind::Note:
        return wordsOfNote(language, name);
    case Kind::PassedOver:
        return wordsOfPassedOver(language, name);
    case Kind::Compressed:
        break;
    }
    return compressedWords(m_others, language);
}

std::string ReportRow::wordsOfNote(Language language, std::string_view name) const
{
    const FileNote& said = *note();
    // A note may come without English words for its cause. The ones in why then serve, so the
    // sentence does not end in nothing after its colon.
    const std::string& why =
        language == Language::English && !said.englishWhy.empty() ? said.englishWhy : said.why;
    return noteWords(said, name, why, language);
}

std::string ReportRow::wordsOfPassedOver(Language language, std::string_view name) const
{
    // The walk records Missing and NotHtml with no system words, so both are answered before the
    // sentence that needs a cause. What remains is a file or folder that could not be read.
    if (m_passed->reason == pages::reason::Missing) {
        return tr("no such file or folder", language);
    }
    if (m_passed->reason == pages::reason::NotHtml) {
        return notAPageWords(m_audit, language);
    }
    return cannotReadWords(
        name, language == Language::English ? m_passed->englishWhy : m_passed->why, language);
}

// A file that could not be read, rewritten or written is named in the middle of what is said of
// it ("cannot read FILE: why"); everything else is said after the file's name.
bool ReportRow::wordsNameTheFile() const
{
    // This must agree with the sentences chosen in noteWords and wordsOfPassedOver, as toolLine
    // puts the name in front whenever the answer is false. A wrong answer here prints the name
    // twice or not at all. A failure on standard output counts as naming its file, since its
    // sentence says where the writing failed.
    if (m_kind == Kind::PassedOver) {
        return m_passed->reason != pages::reason::Missing &&
               m_passed->reason != pages::reason::NotHtml;
    }
    return m_kind == Kind::Note && note()->kind != FileNote::Kind::WrittenApart &&
           note()->kind != FileNote::Kind::OutsideTheFolder;
}

std::string ReportRow::toolLine(std::string_view name, std::string_view shownAddress,
                                std::string_view shownWords) const
{
    // Here name and shownAddress are not used. The name already stands inside shownWords, put
    // there when the caller made them with words().
    if (wordsNameTheFile()) {
        return std::string(shownWords);
    }
    std::string text(name);
    // Only a finding has a place, so a row about a whole file goes from its name straight to its
    // words, without a ":0:0".
    if (located() != nullptr) {
        text.append(":")
            .append(std::to_string(line()))
            .append(":")
            .append(std::to_string(column()));
    }
    text.append(": ");
    // Without this test a finding that names no address would show an empty field between two
    // colons.
    if (!shownAddress.empty()) {
        text.append(shownAddress).append(": ");
    }
    return text.append(shownWords);
}

std::string ReportRow::jsonLine(std::string_view name) const
{
    if (located() != nullptr) {
        return findingJsonLine(m_path, line(), column(), located()->finding,
                               words(Language::English, name));
    }
    // Findings have returned above. Of the notes only Unreadable is given, and of the passed-over
    // paths all but Missing, so a file that is no HTML page still gets a line. For the rest the
    // result is an empty string, which the caller has to tell from a line.
    const bool given = m_kind == Kind::Compressed ||
                       (m_kind == Kind::Note && note()->kind == FileNote::Kind::Unreadable) ||
                       (m_kind == Kind::PassedOver && m_passed->reason != pages::reason::Missing);
    return given ? fileJsonLine(m_path, reason(), words(Language::English, name)) : std::string();
}

} // namespace quillmoor::site
