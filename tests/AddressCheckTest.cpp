// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillmoor {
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

} // namespace
} // namespace quillmoor
