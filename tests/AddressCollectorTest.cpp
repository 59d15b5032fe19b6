// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressCollector.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor::cli {
namespace {

// Where the address ends and its link's text begins.
struct SeparatorCase
{
    const char* name;
    std::string typed;
    std::size_t separator;
    AddressRules rules = AddressRules::Window;
};

class LinkTextSeparatorTest : public ::testing::TestWithParam<SeparatorCase>
{
};

TEST_P(LinkTextSeparatorTest, IsTheFirstEqualsSignAfterTheDomainsAtSign)
{
    EXPECT_EQ(linkTextSeparator(GetParam().typed, GetParam().rules), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, LinkTextSeparatorTest,
    ::testing::Values(
        SeparatorCase{"Plain", "jane@example.org=Jane", 16},
        SeparatorCase{"NoText", "jane@example.org", std::string::npos},
        SeparatorCase{"EqualsInQuotes", "\"a=b\"@example.com=Text", 17},
        SeparatorCase{"EscapedQuoteBeforeAtSign", R"("a\"@b=c"@example.com)", std::string::npos},
        SeparatorCase{"EscapedQuoteAndText", R"("a\"@b=c"@example.com=Text)", 21},
        // Where no split gives an address that the rules accept, the line is refused whole.
        SeparatorCase{"UnclosedQuoteRefusedWhole", "\"a@example.com=Text", std::string::npos},
        SeparatorCase{"NoAddressBeforeAnyEqualsSign", "0@$=x", std::string::npos},
        // Valid as they stand under the window's rules, "=" and all.
        SeparatorCase{"QuotedAtSignAndEqualsSign", R"("x`@"'=*"@b9bRQc.oomN)", std::string::npos},
        SeparatorCase{"QuotedCommaAndEqualsSign", R"("@,=("$"@Q09.iC)", std::string::npos},
        SeparatorCase{"QuotedAtSignAndText", R"("x`@"'=*"@b9bRQc.oomN=Text)", 21},
        SeparatorCase{"StandardsRulesPlusAddressAndText", "jane+news@example.org=News", 21,
                      AddressRules::Rfc}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor::cli
