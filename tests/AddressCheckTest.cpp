// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressCheck.h"
#include "AddressCollector.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillmoor::cli {
namespace {

// A typed address under the Internet standards' rules, as the script will hold it.
struct ScriptAddressCase
{
    const char* name;
    std::string typed;
    // Nothing where the address is refused.
    std::optional<std::string> script;
};

class ScriptAddressTest : public ::testing::TestWithParam<ScriptAddressCase>
{
};

TEST_P(ScriptAddressTest, ChecksWhatMailCarries)
{
    std::string refusal;
    const auto script = scriptAddress(GetParam().typed, AddressRules::Rfc, refusal);
    EXPECT_EQ(script, GetParam().script) << refusal;
    EXPECT_EQ(refusal.empty(), script.has_value());
}

// "ä" is two octets in UTF-8 and one character of the script's Latin-1.
std::string quotedUmlauts(std::size_t count)
{
    std::string typed = "\"";
    for (std::size_t i = 0; i < count; ++i) {
        typed += "\xC3\xA4";
    }
    return typed + "\"@example.com";
}

INSTANTIATE_TEST_SUITE_P(
    Rfc, ScriptAddressTest,
    ::testing::Values(
        ScriptAddressCase{"UnicodeDomainInAsciiForm",
                          "info@b\xC3\xBC"
                          "cher.example",
                          "info@xn--bcher-kva.example"},
        ScriptAddressCase{"ValidALabelAsTyped", "info@xn--bcher-kva.example",
                          "info@xn--bcher-kva.example"},
        ScriptAddressCase{"ValidALabelInCapitals", "info@XN--BCHER-KVA.example",
                          "info@XN--BCHER-KVA.example"},
        ScriptAddressCase{"ALabelThatDecodesToNothing", "a@xn--zz.com", std::nullopt},
        ScriptAddressCase{"ALabelOfAnEmoji", "a@xn--ls8h.la", std::nullopt},
        ScriptAddressCase{"EmojiDomain", "a@\xF0\x9F\x92\xA9.la", std::nullopt},
        ScriptAddressCase{"ALabelTopLevelThatDecodesToNothing", "a@example.xn--zz", std::nullopt},
        ScriptAddressCase{"LocalPartOf64Octets", quotedUmlauts(31),
                          "\"" + std::string(31, '\xE4') + "\"@example.com"},
        ScriptAddressCase{"LocalPartOf66OctetsIn34Characters", quotedUmlauts(32), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the address ends and its link's text begins.
struct SeparatorCase
{
    const char* name;
    std::string typed;
    std::size_t separator;
};

class LinkTextSeparatorTest : public ::testing::TestWithParam<SeparatorCase>
{
};

TEST_P(LinkTextSeparatorTest, IsTheFirstEqualsSignAfterTheDomainsAtSign)
{
    EXPECT_EQ(linkTextSeparator(GetParam().typed), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, LinkTextSeparatorTest,
    ::testing::Values(SeparatorCase{"Plain", "jane@example.org=Jane", 16},
                      SeparatorCase{"NoText", "jane@example.org", std::string::npos},
                      SeparatorCase{"EqualsInQuotes", "\"a=b\"@example.com=Text", 17},
                      SeparatorCase{"EscapedQuoteBeforeAtSign", R"("a\"@b=c"@example.com)",
                                    std::string::npos},
                      SeparatorCase{"EscapedQuoteAndText", R"("a\"@b=c"@example.com=Text)", 21},
                      SeparatorCase{"UnclosedQuote", "\"a@example.com=Text", 14}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor::cli
