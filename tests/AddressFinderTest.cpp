// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor::pages {
namespace {

struct FindCase
{
    const char* name;
    std::string text;
    std::vector<std::string> found;
};

std::ostream& operator<<(std::ostream& out, const FindCase& row)
{
    return out << row.name;
}

class AddressFinderTest : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(AddressFinderTest, FindsWhatReadsAsAnAddress)
{
    std::vector<std::string> found;
    for (const AddressSpan& span : findAddresses(GetParam().text)) {
        found.push_back(GetParam().text.substr(span.offset, span.length));
    }
    EXPECT_EQ(found, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddressFinderTest,
    ::testing::Values(
        FindCase{"InASentence", "Write to jane@example.org.", {"jane@example.org"}},
        FindCase{"InBracketsAndQuotes",
                 "(jane@example.org) \"bob@example.com\"",
                 {"jane@example.org", "bob@example.com"}},
        FindCase{"AfterMailtoScheme", "mailto:jane@example.org?subject=x", {"jane@example.org"}},
        FindCase{"WholeRunTakenSoARefusedOneStaysWhole",
                 "jane+news@example.org",
                 {"jane+news@example.org"}},
        FindCase{"LetterBeyondAsciiStaysInTheRun",
                 "j\xC3\xA4ne@example.org",
                 {"j\xC3\xA4ne@example.org"}},
        FindCase{"TwoAtSignsFoundOnce", "a@b@example.com", {"a@b@example.com"}},
        FindCase{"ASecondAtSignWithoutADomainEndsIt", "c@d.org@f and x", {"c@d.org"}},
        FindCase{"TrailingHyphenAndDots",
                 "jane@example.org-- and x@y.de...",
                 {"jane@example.org", "x@y.de"}},
        FindCase{"NoDotInTheDomain", "user@localhost and @handle and a@", {}},
        FindCase{"FileNames", "logo@2x.png icon@3x.JPG style@v2.css", {}},
        FindCase{"SystemdTemplateUnits",
                 "systemctl start pg_dump@15-main.service getty@tty1.service",
                 {}},
        FindCase{"NothingBeforeTheAt", " @example.com", {}},
        FindCase{"AfterANoBreakSpace", "Mail:\xC2\xA0jane@example.org", {"jane@example.org"}},
        FindCase{"InGuillemets",
                 "\xC2\xAB"
                 "jane@example.org\xC2\xBB",
                 {"jane@example.org"}},
        FindCase{"InCurlyQuotes",
                 "\xE2\x80\x9C"
                 "jane@example.org\xE2\x80\x9D",
                 {"jane@example.org"}},
        FindCase{"BetweenAnEmDashAndAnEllipsis",
                 "\xE2\x80\x94jane@example.org\xE2\x80\xA6",
                 {"jane@example.org"}},
        FindCase{"AfterAFullWidthColonBeforeAnIdeographicStop",
                 "\xEF\xBC\x9A"
                 "jane@example.org\xE3\x80\x82",
                 {"jane@example.org"}},
        FindCase{"AfterANarrowNoBreakSpace", "\xE2\x80\xAFjane@example.org", {"jane@example.org"}},
        FindCase{"PackageVersions", "rand@0.8.5, serde@1.0.0 and name@1.4.3", {}},
        FindCase{"OneLetterTopLevel", "pnpm@7.x and yarn@x.y.z", {}},
        FindCase{"DigitInTheTopLevel", "a@b.c0m", {}},
        FindCase{"PunycodeTopLevel", "a@example.xn--p1ai", {"a@example.xn--p1ai"}},
        FindCase{"TopLevelInAnotherScript",
                 "info@\xD0\xBF\xD1\x80.\xD1\x80\xD1\x84",
                 {"info@\xD0\xBF\xD1\x80.\xD1\x80\xD1\x84"}},
        FindCase{"PercentEncodedAtSign", "?to=pat%40example.org&x=1", {"pat%40example.org"}},
        FindCase{"QuotedLocalPart",
                 "Write to \"john smith\"@example.org.",
                 {"\"john smith\"@example.org"}},
        FindCase{"QuoteWithoutItsOpening", "x\"@example.org", {}},
        // Every character the standards allow in a local part belongs to the run, so that no
        // piece of an address is taken for one; but "/", which stands in a URL's path.
        FindCase{"BangInTheLocalPartSlashBeforeIt",
                 "a/b@example.net and x!y@example.net",
                 {"b@example.net", "x!y@example.net"}},
        FindCase{"EximsWildcardAndExpansion",
                 "Mail *@domain2.example or {$value}fail}@hitch.fict.example today.",
                 {"*@domain2.example", "{$value}fail}@hitch.fict.example"}},
        FindCase{"ALocalPartStartsAfterTheDomainBeforeIt",
                 "a@example.org/b@example.net",
                 {"a@example.org", "b@example.net"}},
        FindCase{"QueryAroundAPercentEncodedAtSign",
                 "share?to=pat%40example.org&x=1",
                 {"pat%40example.org"}},
        FindCase{"InvisibleCharactersWithin",
                 "zw\xE2\x80\x8B@example.org wj@exa\xE2\x81\xA0mple.org",
                 {"zw\xE2\x80\x8B@example.org", "wj@exa\xE2\x81\xA0mple.org"}},
        FindCase{"InvisibleCharactersAroundAreNoPartOfIt",
                 "\xEF\xBB\xBFjane@example.org\xC2\xAD",
                 {"jane@example.org"}}),
    [](const auto& info) { return std::string(info.param.name); });

// In a URL, its punctuation ends the local part: a link to a list's archive names the address
// it holds, not the path before it.
TEST(AddressFinderTest, AUrlIsReadAsAUrl)
{
    const std::string url = "https://lists.example.org/archive/bug-make@gnu.org?x=jane@example.org";
    std::vector<std::string> found;
    for (const AddressSpan& span : findAddresses(url, Reading::Url)) {
        found.push_back(url.substr(span.offset, span.length));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"bug-make@gnu.org", "jane@example.org"}));
}

TEST(AddressFinderTest, APercentEncodedAddressIsReadDecoded)
{
    const std::string text = "pat%2Ejones%40example.org and jane@example.org%20";
    std::vector<std::string> read;
    for (const AddressSpan& span : findAddresses(text)) {
        read.push_back(addressAt(text, span));
    }
    EXPECT_EQ(read, (std::vector<std::string>{"pat.jones@example.org", "jane@example.org"}));
}

} // namespace
} // namespace quillmoor::pages
