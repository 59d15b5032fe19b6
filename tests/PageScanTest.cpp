// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageRewriter.h"
#include "PageScan.h"

#include "SnippetComposer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quillmoor::pages {
namespace {

// Checks mayHoldAnAddress in two ways. A table of small pages pins its answer for spellings of the
// at sign and for byte patterns such as an image signature. A second test runs PageRewriter over
// larger pages and requires that a page the scan passes over holds nothing to rewrite. A needless
// true is tolerated there, while a wrong false fails.
struct ScanCase
{
    // Becomes the end of the test's name, so googletest needs it unique in the table and free of
    // spaces and punctuation.
    const char* name;
    std::string page;
    bool mayHold;
};

class PageScanTest : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(PageScanTest, SeesEveryFormOfTheAtSign)
{
    EXPECT_EQ(mayHoldAnAddress(GetParam().page), GetParam().mayHold);
}

// References and percent-encoding may be mixed: &#37; is the percent sign and &#52; the digit 4,
// so &#37;40 and %&#52;0 both come out as %40, the at sign. The length 9 in the NUL case counts
// eight characters and the NUL, which a plain literal would lose.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageScanTest,
    ::testing::Values(
        ScanCase{"NothingToSee", "<p>Bread &amp; salt, 100% rye &#8212; &#x2014; &hellip;</p>",
                 false},
        ScanCase{"AtSign", "<p>a@b</p>", true},
        ScanCase{"DecimalReference", "<p>jane&#64;example.org</p>", true},
        ScanCase{"HexReferenceInCapitals", "<p>jane&#X40;example.org</p>", true},
        ScanCase{"ReferenceWithZerosAndNoSemicolon", "<p>jane&#00064example.org</p>", true},
        ScanCase{"NamedReference", "<p>jane&commat;example.org</p>", true},
        ScanCase{"PercentEncoded", "<a href=\"/share?to=jane%40example.org\">x</a>", true},
        ScanCase{"PercentWrittenAsAReference", "<a href=\"mailto:jane&#37;40example.org\">x</a>",
                 true},
        ScanCase{"PercentBeforeAReference", "<p>jane%&#52;0example.org</p>", true},
        ScanCase{"OtherPercentEncoding", "<a href=\"/a%20b%2Fc\">x</a>", false},
        ScanCase{"NulByte", std::string("<p>x</p>\0", 9), true},
        ScanCase{"ImageSignature", "\x89PNG\r\n\x1A\n", true},
        ScanCase{"Utf16ByteOrderMark", "\xFF\xFE<\0p\0>\0", true}),
    [](const auto& info) { return std::string(info.param.name); });

std::string readFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as stored; a file that cannot be opened reads as an empty
    // string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The pages of real generators that the browser suite rewrites, and an unsupported encoding
// without an address: where the scan passes over a page, the full rewrite finds nothing.
TEST(PageScanTest, WhereItSeesNothingTheRewriteFindsNothing)
{
    std::vector<std::string> pages = {"<meta charset=shift_jis><p>\x82\xa0</p>",
                                      "<meta charset=shift_jis><p>jane@example.org</p>"};
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(QUILLMOOR_REAL_PAGES_DIR)) {
        if (entry.path().extension() == ".html") {
            pages.push_back(readFile(entry.path()));
        }
    }
    for (const std::string& page : pages) {
        SnippetComposer composer(Markup::Html5);
        const PageRewrite result = PageRewriter({}, composer).rewrite(page);
        // Nothing is asserted where the scan answers true, as for the second inline page with its
        // literal at sign.
        if (!mayHoldAnAddress(page)) {
            EXPECT_FALSE(result.changed);
            // The message is built only on failure, when findings has a first element to show.
            EXPECT_TRUE(result.findings.empty()) << result.findings.front().address;
        }
    }
}

} // namespace
} // namespace quillmoor::pages
