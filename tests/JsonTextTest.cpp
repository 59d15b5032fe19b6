// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor::site {
namespace {

struct JsonCase
{
    const char* name;
    std::string text;
    std::string json;
};

class JsonTextTest : public ::testing::TestWithParam<JsonCase>
{
};

TEST_P(JsonTextTest, IsAValidStringForAnyBytes)
{
    EXPECT_EQ(jsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextTest,
    ::testing::Values(JsonCase{"Plain", "public/index.html", "\"public/index.html\""},
                      JsonCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                      JsonCase{"LineEndsAndTab", "a\nb\tc\rd", "\"a\\nb\\tc\\u000dd\""},
                      JsonCase{"EscapeAndDelete", "\x1b[2J\x7f", "\"\\u001b[2J\\u007f\""},
                      JsonCase{"NulByte", std::string("a\0b", 3), "\"a\\u0000b\""},
                      JsonCase{"C1Control",
                               "a\xC2\x9B"
                               "b",
                               "\"a\\u009bb\""},
                      JsonCase{"LineAndParagraphSeparators", "\xE2\x80\xA8\xE2\x80\xA9",
                               "\"\\u2028\\u2029\""},
                      JsonCase{"BytesThatAreNotUtf8", "a\xFF\xC3(", "\"a\\ufffd\\ufffd(\""},
                      JsonCase{"PrintableUtf8Kept",
                               "b\xC3\xBC"
                               "cher \xE2\x82\xAC",
                               "\"b\xC3\xBC"
                               "cher \xE2\x82\xAC\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor::site
