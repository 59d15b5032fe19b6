// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// What a run over a folder reports, row by row, as both programs show it: the walk, the run and
// the report in this process, as the site window runs them.

#include "ReportRow.h"
#include "RunSettings.h"
#include "SitePages.h"
#include "SiteRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quillmoor::site {
namespace {

namespace fs = std::filesystem;

struct ReportCase
{
    const char* name;
    // Files below the site's folder, by their path there.
    std::map<std::string, std::string> files;
    bool check;
    // The rows as the tool's lines, files named below the folder; and the reason each row's JSON
    // line gives, or "-" where a row has none.
    std::vector<std::string> lines;
    std::vector<std::string> jsonReasons;
    // Paths named beside the folder, below the site's parent folder.
    std::vector<std::string> alsoNamed = {};
    // index.html has another name outside the folder, which the rewrite must not change.
    bool linkedOutside = false;
};

std::ostream& operator<<(std::ostream& out, const ReportCase& row)
{
    return out << row.name;
}

// The value of a JSON line's field as written, quotes and all; "-" for no line.
std::string reasonOf(const std::string& json)
{
    if (json.empty()) {
        return "-";
    }
    const std::string key = "\"reason\":\"";
    const auto start = json.find(key) + key.size();
    return json.substr(start, json.find('"', start) - start);
}

class ReportRowTest : public ::testing::TestWithParam<ReportCase>
{
protected:
    void SetUp() override
    {
        m_top = fs::temp_directory_path() / ("quillmoor-report-" + std::to_string(::getpid()));
        fs::remove_all(m_top);
        for (const auto& [path, bytes] : GetParam().files) {
            fs::create_directories((m_top / "site" / path).parent_path());
            std::ofstream(m_top / "site" / path, std::ios::binary) << bytes;
        }
        if (GetParam().linkedOutside) {
            fs::create_hard_link(m_top / "site" / "index.html", m_top / "copy.html");
        }
    }
    void TearDown() override { fs::remove_all(m_top); }

    // Every row of a run over the folder, in the order the window lists them.
    std::vector<ReportRow> report() const
    {
        RunChoices choices;
        choices.check = GetParam().check;
        choices.inPlace = !GetParam().check;
        choices.jobs = 2;
        choices.nameScrambled = true;
        std::vector<std::string> paths = {(m_top / "site").string()};
        for (const std::string& named : GetParam().alsoNamed) {
            paths.push_back((m_top / named).string());
        }
        bool failed = false;
        std::vector<PassedOver> passedOver;
        const std::vector<SiteFile> files = findSiteFiles(paths, {}, false, failed, passedOver);
        std::vector<ReportRow> rows;
        for (PassedOver& passed : passedOver) {
            rows.push_back(ReportRow::passedOver(std::move(passed), choices.check));
        }
        const RunSettings settings(choices);
        SiteTotals totals;
        SiteRun(settings.options()).run(files, [&](FileOutcome&& outcome) {
            totals += outcome.totals;
            for (ReportRow& row : ReportRow::rowsOf(
                     std::make_shared<const FileOutcome>(std::move(outcome)), choices.check)) {
                rows.push_back(std::move(row));
            }
        });
        if (auto compressed = ReportRow::compressed(totals, choices.check)) {
            rows.push_back(std::move(*compressed));
        }
        return rows;
    }

    // A path as the table shows it: below the folder that holds the site.
    std::string shown(const fs::path& path) const
    {
        return path.lexically_relative(m_top).string();
    }

    fs::path m_top;
};

TEST_P(ReportRowTest, WordsEachRowAsTheToolDoes)
{
    std::vector<std::string> lines;
    std::vector<std::string> reasons;
    for (const ReportRow& row : report()) {
        const std::string name = shown(row.named());
        lines.push_back(row.toolLine(name, row.address(), row.words(Language::English, name)));
        reasons.push_back(reasonOf(row.jsonLine(name)));
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(reasons, GetParam().jsonReasons);
}

const std::string Page = "<!DOCTYPE html>\n<p>Write to jane@example.org.</p>\n"
                         "<script>var a = 'joe@example.org';</script>\n";

INSTANTIATE_TEST_SUITE_P(
    Folders, ReportRowTest,
    ::testing::Values(
        ReportCase{"PageAudited",
                   {{"index.html", Page}},
                   true,
                   {"site/index.html:2:13: jane@example.org: would become a link that opens it "
                    "when clicked",
                    "site/index.html:3:18: joe@example.org: in a script, where it cannot be "
                    "scrambled; would be left as it is"},
                   {"in-text", "in-script"}},
        ReportCase{"PageScrambled",
                   {{"index.html", Page}},
                   false,
                   {"site/index.html:2:13: jane@example.org: became a link that opens it when "
                    "clicked",
                    "site/index.html:3:18: joe@example.org: in a script, where it cannot be "
                    "scrambled; left as it was"},
                   {"in-text", "in-script"}},
        ReportCase{"PageWrittenApart",
                   {{"index.html", "<p>jane@example.org</p>"}},
                   false,
                   {"site/index.html:1:4: jane@example.org: became a link that opens it when "
                    "clicked",
                    "site/index.html: written as a file of its own; its 1 other hard link keeps "
                    "the page as it was"},
                   {"in-text", "-"},
                   {},
                   true},
        ReportCase{"OtherFilesAndArchives",
                   {{"index.html", "<p>Nothing here.</p>"},
                    {"notes.txt", "Ask joe@example.org.\n"},
                    {"a.gz", std::string("\x1f\x8b\x08\x00", 4)},
                    {"b.gz", std::string("\x1f\x8b\x08\x00", 4)}},
                   true,
                   {"site/notes.txt:1:5: joe@example.org: in a file that is not a page (a text "
                    "file); harvesters read it; left as it is",
                    "site/a.gz: compressed, not read, and neither is 1 other compressed file; "
                    "harvesters that unpack them may find addresses in them"},
                   {"in-file", "compressed"}},
        ReportCase{"PathsPassedOver",
                   {{"index.html", "<p>Nothing here.</p>"}, {"../list.csv", "a,b\n"}},
                   true,
                   {"missing.html: no such file or folder",
                    "list.csv: not an HTML page; would be left as it is"},
                   {"-", "not-html"},
                   {"missing.html", "list.csv"}}));

} // namespace
} // namespace quillmoor::site
