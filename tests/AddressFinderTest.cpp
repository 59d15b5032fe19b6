// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor::cli {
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
        FindCase{"TrailingHyphenAndDots",
                 "jane@example.org-- and x@y.de...",
                 {"jane@example.org", "x@y.de"}},
        FindCase{"NoDotInTheDomain", "user@localhost and @handle and a@", {}},
        FindCase{"FileNames", "logo@2x.png icon@3x.JPG style@v2.css", {}},
        FindCase{"NothingBeforeTheAt", " @example.com", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor::cli
