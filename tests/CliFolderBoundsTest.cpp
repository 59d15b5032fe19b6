// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace quillmoor {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

const std::string Page = "<p>Write to jane@example.org</p>\n";

void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of the test's own, with a site and a folder beside it that the site links to.
class FolderBoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_work = fs::temp_directory_path() /
                 ("quillmoor-bounds-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_work);
        fs::create_directories(site());
        fs::create_directories(outside());
    }

    void TearDown() override { fs::remove_all(m_work); }

    fs::path site() const { return m_work / "site"; }
    fs::path outside() const { return m_work / "outside"; }

    fs::path m_work;
};

struct LinkCase
{
    const char* name;
    // The link in the site, and what it points to, relative to the site.
    std::string link;
    std::string target;
    // The page the link reaches, below the folder beside the site.
    std::string page;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& row)
{
    return out << row.name;
}

class FolderBoundsLinkTest : public FolderBoundsTest, public ::testing::WithParamInterface<LinkCase>
{
};

// A page reached through a link that leads out of the folder given is read and named, never
// written; --follow-links writes it, as the tool did before.
TEST_P(FolderBoundsLinkTest, APageOutsideTheFolderIsNamedAndNotWritten)
{
    writeFile(outside() / GetParam().page, Page);
    writeFile(site() / "index.html", Page);
    const fs::path target =
        GetParam().target.empty() ? outside() / GetParam().link : fs::path(GetParam().target);
    fs::create_symlink(target, site() / GetParam().link);

    const ProcessResult run =
        testing::runProcess(QUILLMOOR_CLI_PATH, {"--pages", "--in-place", site().string()});
    EXPECT_EQ(run.exitStatus, 1) << run.standardError;
    EXPECT_EQ(readFile(outside() / GetParam().page), Page);
    EXPECT_NE(readFile(site() / "index.html"), Page);
    EXPECT_NE(run.standardError.find(": reached through a link that leads outside the folder "
                                     "given; left as it was (--follow-links writes it)\n"),
              std::string::npos)
        << run.standardError;
    EXPECT_NE(run.standardError.find("2 pages read, 1 changed; 1 address scrambled, 1 left in "
                                     "plain text\n"),
              std::string::npos)
        << run.standardError;

    const ProcessResult followed = testing::runProcess(
        QUILLMOOR_CLI_PATH, {"--pages", "--in-place", "--follow-links", site().string()});
    EXPECT_EQ(followed.exitStatus, 0) << followed.standardError;
    EXPECT_NE(readFile(outside() / GetParam().page), Page);
}

INSTANTIATE_TEST_SUITE_P(
    Links, FolderBoundsLinkTest,
    ::testing::Values(LinkCase{"ALinkToAPage", "page.html", "../outside/notes.html", "notes.html"},
                      LinkCase{"ALinkToAFolder", "doc", "../outside/doc", "doc/a.html"},
                      LinkCase{"AnAbsoluteLinkToAFolder", "doc", "", "doc/a.html"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link within the folder is followed as ever: the page behind it is rewritten once.
TEST_F(FolderBoundsTest, ALinkWithinTheFolderIsFollowed)
{
    writeFile(site() / "sub" / "in.html", Page);
    fs::create_directory_symlink("sub", site() / "alias");
    const ProcessResult run =
        testing::runProcess(QUILLMOOR_CLI_PATH, {"--pages", "--in-place", site().string()});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_NE(readFile(site() / "sub" / "in.html"), Page);
    EXPECT_TRUE(fs::is_symlink(site() / "alias"));
}

// Where two links reach one folder, --exclude matches the same path whatever order the folder
// lists its entries in: here the entries are made in both orders.
TEST_F(FolderBoundsTest, ExcludeMatchesTheSamePathWhateverTheOrderOfEntries)
{
    writeFile(site() / "shared" / "page.html", Page);
    std::vector<std::string> reports;
    for (const bool aFirst : {true, false}) {
        for (const std::string name : {aFirst ? "a" : "b", aFirst ? "b" : "a"}) {
            fs::create_directory_symlink("shared", site() / name);
        }
        const ProcessResult run = testing::runProcess(
            QUILLMOOR_CLI_PATH, {"--pages", "--check", "--exclude", "b/*", site().string()});
        reports.push_back(std::to_string(run.exitStatus) + run.standardError);
        fs::remove(site() / "a");
        fs::remove(site() / "b");
    }
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_NE(reports[0].find("/a/page.html:1:13: jane@example.org"), std::string::npos)
        << reports[0];
}

// The tool as a user whom the outside folder lets write, over a site whose folder another
// process swaps for a link to the outside folder and back again while the run goes on: what
// the walk found is written through the folder as it found it, or not at all.
TEST_F(FolderBoundsTest, AFolderSwappedForALinkDuringARunSendsNoWriteOutside)
{
    constexpr int Pages = 300;
    for (int k = 0; k < Pages; ++k) {
        writeFile(site() / "a" / ("p" + std::to_string(k) + ".html"), Page);
        writeFile(outside() / ("p" + std::to_string(k) + ".html"), Page);
    }
    for (const fs::path& folder : {m_work, site(), site() / "a", outside()}) {
        fs::permissions(folder, fs::perms::all);
    }
    for (const auto& entry : fs::recursive_directory_iterator(m_work)) {
        if (entry.is_regular_file()) {
            fs::permissions(entry.path(),
                            fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                               fs::perms::others_exec));
        }
    }
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        while (!stop) {
            std::error_code ignored;
            fs::rename(site() / "a", site() / "a.real", ignored);
            fs::create_directory_symlink(outside(), site() / "a", ignored);
            std::this_thread::yield();
            fs::remove(site() / "a", ignored);
            fs::rename(site() / "a.real", site() / "a", ignored);
            std::this_thread::yield();
        }
    });
    std::vector<std::string> command = {"--pages", "--in-place", "-j", "2", site().string()};
    std::string program = QUILLMOOR_CLI_PATH;
    if (::geteuid() == 0) {
        command.insert(command.begin(), {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                         "--", QUILLMOOR_CLI_PATH});
        program = "/usr/bin/setpriv";
    }
    for (int run = 0; run < 5; ++run) {
        testing::runProcess(program, command);
    }
    stop = true;
    swapper.join();
    for (int k = 0; k < Pages; ++k) {
        ASSERT_EQ(readFile(outside() / ("p" + std::to_string(k) + ".html")), Page) << k;
    }
    for (const auto& entry : fs::directory_iterator(outside())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

} // namespace
} // namespace quillmoor
