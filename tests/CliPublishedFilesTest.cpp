// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The files a site publishes beside its pages, read as a harvester reads them: feeds and JSON data
// rewritten, every other file left as it is.

#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quillmoor {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

ProcessResult runCli(const std::vector<std::string>& arguments)
{
    return testing::runProcess(QUILLMOOR_CLI_PATH, arguments, {});
}

// Makes the folders on the way, as cases name files such as "search/index.json". Binary mode keeps
// line ends, NUL bytes and Latin-1 bytes as the case gives them.
void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The stream buffer's iterators pass on every byte, white space and NUL included, so the result
// can be compared with what was written. A file that cannot be opened reads as empty.
std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The value of a field of a JSON line as it is written there, quotes and all.
std::string field(const std::string& line, const std::string& name)
{
    // A quoted value runs to the next quote, anything else to the next comma: from "line":3, comes
    // 3, and an address of null comes back as null. The line must hold the name, a string value
    // must hold no escaped quote, and a number must not stand last.
    const std::string key = "\"" + name + "\":";
    const auto start = line.find(key) + key.size();
    const auto end = line[start] == '"' ? line.find('"', start + 1) + 1 : line.find(',', start);
    return line.substr(start, end - start);
}

// One file and what the tool makes of it. Where written is left out, the test demands that the
// file keeps its bytes.
struct PublishedCase
{
    const char* name;
    // The path below the site's folder, which may name folders that do not exist yet.
    const char* file;
    std::string bytes;
    // What the audit names in it, as line:column address reason.
    std::vector<std::string> named;
    // The file as --in-place leaves it, where it changes.
    std::optional<std::string> written = std::nullopt;
};

// Lets GoogleTest print a case by its name in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PublishedCase& row)
{
    return out << row.name;
}

// Gives each case a site of its own: one page without an address, and the file that the test adds.
// Cases in one process share the path, so TearDown has to remove it before the next begins.
class CliPublishedFileTest : public ::testing::TestWithParam<PublishedCase>
{
protected:
    void SetUp() override
    {
        site = fs::temp_directory_path() / ("quillmoor-published-" + std::to_string(::getpid()));
        writeFile(site / "index.html", "<p>Nothing to hide here.</p>");
    }
    void TearDown() override { fs::remove_all(site); }

    fs::path site;
};

TEST_P(CliPublishedFileTest, NamesWhatAHarvesterFindsAndRewritesOnlyFeedsAndJson)
{
    const fs::path path = site / GetParam().file;
    writeFile(path, GetParam().bytes);

    // The audit comes first, because the rewrite changes the file that the expected places refer
    // to.
    const ProcessResult audit = runCli({"--pages", "--check", "--json", site.string()});
    std::vector<std::string> named;
    std::istringstream lines(audit.standardOutput);
    for (std::string line; std::getline(lines, line);) {
        // Every line has to be about the case's own file, so the page beside it may not be named
        // at all.
        EXPECT_EQ(field(line, "file"), "\"" + path.string() + "\"");
        named.push_back(field(line, "line") + ":" + field(line, "column") + " " +
                        field(line, "address") + " " + field(line, "reason"));
    }
    EXPECT_EQ(named, GetParam().named) << audit.standardError;
    // Addresses that a rewrite does not take out. They alone make the rewrite below end with 1.
    const bool left = audit.standardOutput.find("\"in-file\"") != std::string::npos;
    // What fails the audit: such addresses and those in feeds and JSON strings. An address in a
    // URL or a compressed file is named without failing it, so a case with only the reason
    // "compressed" expects 0.
    const bool exposed = left || audit.standardOutput.find("\"feed-") != std::string::npos ||
                         audit.standardOutput.find("\"json-string\"") != std::string::npos;
    EXPECT_EQ(audit.exitStatus, exposed ? 1 : 0) << audit.standardError;

    const ProcessResult rewrite = runCli({"--pages", "--in-place", site.string()});
    EXPECT_EQ(rewrite.exitStatus, left ? 1 : 0) << rewrite.standardError;
    // Compares the whole file, so a change anywhere else in it would fail the case too.
    EXPECT_EQ(readFile(path), GetParam().written.value_or(GetParam().bytes));
}

// A file of 100,000 lines of 100 bytes, larger than a window of reading (4 MiB), with an address
// at the start of each of the lines given: around where one window stops naming (8 KiB before its
// end), where the next starts reading (16 KiB before it), and where a window ends. Then what ends.
std::string largeFile(const std::vector<std::size_t>& lines, const std::string& end)
{
    std::string bytes;
    bytes.reserve(100 * 100'000 + end.size());
    // Lines count from zero here, and binary_search needs the given ones in ascending order.
    for (std::size_t line = 0; line < 100'000; ++line) {
        std::string text = std::binary_search(lines.begin(), lines.end(), line)
                               ? "jane" + std::to_string(line) + "@example.org"
                               : std::string();
        // Spaces fill the line to 99 bytes and the line break makes it 100, so line n starts at
        // byte 100 * n and the edges can be worked out from line numbers.
        text.resize(99, ' ');
        bytes += text + "\n";
    }
    return bytes + end;
}

const std::vector<std::size_t> AroundWindowEdges = {0,      41'779, 41'780, 41'860,
                                                    41'861, 41'862, 41'943, 83'804};

std::vector<std::string> namedAtLineStarts(const std::vector<std::size_t>& lines)
{
    std::vector<std::string> named;
    for (const std::size_t line : lines) {
        named.push_back(std::to_string(line + 1) + ":1 \"jane" + std::to_string(line) +
                        "@example.org\" \"in-file\"");
    }
    return named;
}

// The length is given because the bytes hold NULs, at the first of which a string made from the
// literal alone would end: 8 bytes of signature, 4 of length and 4 of chunk name make 16.
const std::string Png = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + "jane@example.org";

// Places are those of the bytes in the file, before any unescaping: in the RSS case column 43 is
// where the escaped quote after href= starts. The Latin-1 card is expected with its name in UTF-8,
// although the file holds the single byte \xFC. Literals with NUL bytes get their length, 10 for
// the gzip header, which has to follow a change to the bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, CliPublishedFileTest,
    ::testing::Values(
        PublishedCase{
            "RssWithAnEscapedMailtoLink",
            "index.xml",
            "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><item>\n"
            "<description>&lt;p&gt;Write to &lt;a "
            "href=&#34;mailto:jane@example.org&#34;&gt;jane&amp;#64;example.org&lt;/"
            "a&gt;&lt;/p&gt;</description>\n</item></channel></rss>\n",
            // The link that showed the address gives way to a link to the item's page (here, with
            // no link in the feed, the page for visitors without scripts), named at its href.
            {"3:43 \"jane@example.org\" \"feed-item\""},
            "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><item>\n"
            "<description>&lt;p&gt;Write to &lt;a href=\"/quillmoor.html\"&gt;this email "
            "address&lt;/a&gt;&lt;/p&gt;</description>\n</item></channel></rss>\n"},
        PublishedCase{"AtomWithHtmlContent",
                      "feed.atom",
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<feed "
                      "xmlns=\"http://www.w3.org/2005/Atom\"><entry><content type=\"html\">"
                      "Ask &lt;b&gt;bob&lt;/b&gt; at bob&amp;commat;example.net.</content>"
                      "</entry></feed>\n",
                      {"2:101 \"bob@example.net\" \"feed-item\""},
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<feed "
                      "xmlns=\"http://www.w3.org/2005/Atom\"><entry><content type=\"html\">"
                      "Ask &lt;b&gt;bob&lt;/b&gt; at &lt;a href=\"/quillmoor.html\"&gt;this email "
                      "address&lt;/a&gt;.</content></entry></feed>\n"},
        PublishedCase{
            "JsonSearchIndexWithEscapes",
            "search/search_index.json",
            "{\"docs\":[{\"location\":\"\",\"text\":\"Write to "
            "jane\\u0040example.org\\n\\u003cb\\u003eor\\u003c/b\\u003e not "
            "https://lists.example.org/u/carl@example.com\"}]}",
            {"1:42 \"jane@example.org\" \"json-string\"", "1:127 \"carl@example.com\" \"in-url\""},
            "{\"docs\":[{\"location\":\"\",\"text\":\"Write to this email "
            "address\\n\\u003cb\\u003eor\\u003c/b\\u003e not "
            "https://lists.example.org/u/carl@example.com\"}]}"},
        PublishedCase{"PlainTextSource",
                      "_sources/index.rst.txt",
                      "Contact\n=======\n\nWrite to jane@example.org.\n",
                      {"4:10 \"jane@example.org\" \"in-file\""}},
        PublishedCase{"VCardInLatin1",
                      "team.vcf",
                      "BEGIN:VCARD\r\nFN:J\xFCrgen\r\nEMAIL:j\xFCrgen@example.de\r\nEND:VCARD\r\n",
                      {"3:7 \"jürgen@example.de\" \"in-file\""}},
        PublishedCase{
            "ALargeFileWithAddressesFarApart",
            "search/index.json",
            "jane@example.org\n" + std::string(9000, 'x') + "\n" + std::string(5000, ' ') +
                "bob&#64;example.net\n" + std::string(9000, '\xE9') + "\ncarl\\u0040example.com",
            {"1:1 \"jane@example.org\" \"in-file\"", "3:5001 \"bob@example.net\" \"in-file\"",
             "5:1 \"carl@example.com\" \"in-file\""}},
        PublishedCase{"AFileLargerThanAWindowNamesEachAddressOnce", "dump.sql",
                      largeFile(AroundWindowEdges, "caf\xE9"),
                      namedAtLineStarts(AroundWindowEdges)},
        PublishedCase{"ANulByteFarIntoALargeFileMakesItNoText",
                      "data.bin",
                      largeFile(AroundWindowEdges, std::string(1, '\0')),
                      {}},
        PublishedCase{"NoAddressesThoughAtSigns",
                      "versions.txt",
                      "rand@0.8.5 logo@2x.png @media print {}\n",
                      {}},
        PublishedCase{"APngNamedText", "logo.txt", Png, {}},
        // Text that starts as a compressed stream's or a container's four bytes do is text.
        PublishedCase{"TextThatStartsAsBzip2Does",
                      "notes.txt",
                      "BZh, said the sign; write to jane@example.org\n",
                      {"1:30 \"jane@example.org\" \"in-file\""}},
        PublishedCase{"TextThatStartsAsRiffDoes",
                      "riff.txt",
                      "RIFF raff: ask jane@example.org\n",
                      {"1:16 \"jane@example.org\" \"in-file\""}},
        PublishedCase{"ARealBzip2Stream",
                      "dump.sql.bz2",
                      std::string("BZh91AY&SY\x12\x34", 12) + "jane@example.org",
                      {"1:1 null \"compressed\""}},
        PublishedCase{"AGzippedSitemap",
                      "sitemap.xml.gz",
                      std::string("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03", 10) +
                          "jane@example.org",
                      {"1:1 null \"compressed\""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Compressed files are named in one line for the run, however many there are, and pass an audit
// unless it is strict.
TEST(CliPublishedFilesTest, NamesCompressedFilesInOneLine)
{
    // A folder name of its own keeps this test apart from the others that run in the same process.
    const fs::path site =
        fs::temp_directory_path() / ("quillmoor-compressed-" + std::to_string(::getpid()));
    writeFile(site / "index.html", "<p>Nothing to hide here.</p>");
    // One file lies in a folder and two beside the page, with three different endings. The message
    // names the first by its path and counts the other 2.
    for (const char* name : {"a/sitemap.xml.gz", "b.tar.gz", "c.svgz"}) {
        writeFile(site / name, std::string("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03", 10));
    }
    const ProcessResult audit = runCli({"--pages", "--check", site.string()});
    const ProcessResult strict = runCli({"--pages", "--check", "--strict", site.string()});
    // Both runs are over and their output is held in the results, so the folder can go before the
    // checks; below, site serves only to spell the path.
    fs::remove_all(site);

    EXPECT_EQ(audit.exitStatus, 0);
    EXPECT_EQ(audit.standardError,
              "quillmoor-cli: " + (site / "a/sitemap.xml.gz").string() +
                  ": compressed, not read, and neither are 2 other compressed files; harvesters "
                  "that unpack them may find addresses in them\n"
                  "quillmoor-cli: 1 page read; 0 addresses stand in plain text\n");
    EXPECT_EQ(strict.exitStatus, 1);
}

// The summary counts the other files' addresses apart from the pages': those a rewrite takes out
// of a feed, and those it leaves in a text file.
TEST(CliPublishedFilesTest, CountsTheOtherFilesAddressesApart)
{
    // One address in a page, two in a feed and one in a text file, so that every count in the
    // summaries can be traced to its file.
    const fs::path site =
        fs::temp_directory_path() / ("quillmoor-apart-" + std::to_string(::getpid()));
    writeFile(site / "index.html", "<p>Write to jane@example.org</p>");
    writeFile(site / "index.xml", "<rss><item>jane@example.org, bob@example.org</item></rss>");
    writeFile(site / "contact.txt", "carl@example.org\n");
    const ProcessResult audit = runCli({"--pages", "--check", site.string()});
    // Runs after the audit, which has to see all four addresses, and before the run with the kept
    // domain, which therefore finds only the one in contact.txt still standing.
    const ProcessResult rewrite = runCli({"--pages", "--in-place", site.string()});
    const ProcessResult kept =
        runCli({"--pages", "--check", "--keep-domain=example.org", site.string()});
    fs::remove_all(site);

    EXPECT_EQ(audit.exitStatus, 1);
    // Only the end is compared, as the lines before it may name the addresses one by one. The 3
    // are the feed's two and the text file's one.
    EXPECT_TRUE(audit.standardError.ends_with(
        "quillmoor-cli: 1 page read; 1 address stands in plain text; 3 in other files\n"))
        << audit.standardError;
    // The address left in contact.txt is enough for a 1, although the page and the feed were
    // rewritten.
    EXPECT_EQ(rewrite.exitStatus, 1);
    EXPECT_TRUE(rewrite.standardError.ends_with(
        "quillmoor-cli: 1 page read, 1 changed; 1 address scrambled, 0 left in plain text; 2 taken "
        "out of other files; 1 in another file, left as it is\n"))
        << rewrite.standardError;
    // The one address left belongs to the kept domain, so the audit passes.
    EXPECT_EQ(kept.exitStatus, 0) << kept.standardError;
}

} // namespace
} // namespace quillmoor
