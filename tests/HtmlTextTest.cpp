// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillmoor::pages {
namespace {

struct DecodeCase
{
    const char* name;
    std::string raw;
    PageEncoding encoding;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& row)
{
    return out << row.name;
}

class DecodeHtmlTextTest : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeHtmlTextTest, ReadsTheTextAsABrowserDoes)
{
    const DecodedText decoded = decodeHtmlText(GetParam().raw, GetParam().encoding);
    EXPECT_EQ(decoded.text, GetParam().text);
    EXPECT_EQ(decoded.sourceBegin(decoded.text.size()), GetParam().raw.size());
}

INSTANTIATE_TEST_SUITE_P(
    References, DecodeHtmlTextTest,
    ::testing::Values(
        DecodeCase{"Decimal", "a&#64;b", PageEncoding::Utf8, "a@b"},
        DecodeCase{"Hex", "a&#x40;b&#X2e;", PageEncoding::Utf8, "a@b."},
        DecodeCase{"Named", "a&commat;b&period;c&amp;&lt;", PageEncoding::Utf8, "a@b.c&<"},
        DecodeCase{"LegacyWithoutSemicolon", "x&amp y&nbsp", PageEncoding::Utf8, "x& y\xC2\xA0"},
        DecodeCase{"UnknownKept", "&bogus; &#; &", PageEncoding::Utf8, "&bogus; &#; &"},
        DecodeCase{"NumberInWindows1252Range", "&#150;", PageEncoding::Utf8, "\xE2\x80\x93"},
        DecodeCase{"NulAndTooLarge", "&#0;&#x110000;", PageEncoding::Utf8,
                   "\xEF\xBF\xBD\xEF\xBF\xBD"},
        DecodeCase{"Windows1252Bytes", "caf\xE9 \x80", PageEncoding::Windows1252,
                   "caf\xC3\xA9 \xE2\x82\xAC"},
        DecodeCase{"InvalidUtf8Replaced", "a\xFFz", PageEncoding::Utf8, "a\xEF\xBF\xBDz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeHtmlTextTest, EverySpanMapsBackToTheBytesItCameFrom)
{
    const std::string raw = "x j&#97;ne&commat;example.org y";
    const DecodedText decoded = decodeHtmlText(raw, PageEncoding::Utf8);
    ASSERT_EQ(decoded.text, "x jane@example.org y");
    const std::size_t begin = decoded.sourceBegin(2);
    const std::size_t end = decoded.sourceEnd(2 + std::string("jane@example.org").size());
    EXPECT_EQ(raw.substr(begin, end - begin), "j&#97;ne&commat;example.org");
}

// Each character maps back to where it starts in the raw text, however it was written there:
// as it stands, as a reference, or in another encoding.
TEST(DecodeHtmlTextTest, EachCharacterMapsBackToWhereItStarts)
{
    const std::string raw = "a\xC3\xA9&#64;b&amp;\xE6\x97\xA5z";
    const DecodedText decoded = decodeHtmlText(raw, PageEncoding::Utf8);
    ASSERT_EQ(decoded.text, "a\xC3\xA9@b&\xE6\x97\xA5z");
    const std::vector<std::pair<std::size_t, std::size_t>> starts = {
        {0, 0}, {1, 1}, {3, 3}, {4, 8}, {5, 9}, {6, 14}, {9, 17}, {10, 18}};
    for (const auto& [index, source] : starts) {
        EXPECT_EQ(decoded.sourceBegin(index), source) << index;
    }
    const DecodedText latin = decodeHtmlText("caf\xE9!", PageEncoding::Windows1252);
    EXPECT_EQ(latin.sourceBegin(3), 3u);
    EXPECT_EQ(latin.sourceBegin(5), 4u);
    EXPECT_EQ(latin.sourceBegin(6), 5u);
}

TEST(EncodingForLabelTest, KnowsTheLabelsOfUtf8AndWindows1252)
{
    EXPECT_EQ(encodingForLabel(""), PageEncoding::Utf8);
    EXPECT_EQ(encodingForLabel("UTF-8"), PageEncoding::Utf8);
    EXPECT_EQ(encodingForLabel("ISO-8859-1"), PageEncoding::Windows1252);
    EXPECT_EQ(encodingForLabel("us-ascii"), PageEncoding::Windows1252);
    EXPECT_EQ(encodingForLabel("shift_jis"), PageEncoding::Unsupported);
}

} // namespace
} // namespace quillmoor::pages
