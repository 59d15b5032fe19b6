// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OctalEncoder.h"

#include "EscapeReader.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor {
namespace {

struct EncodingCase
{
    const char* name;
    std::string text;
    std::string encoded;
};

std::ostream& operator<<(std::ostream& out, const EncodingCase& row)
{
    return out << row.name;
}

class EncodeOctalTest : public ::testing::TestWithParam<EncodingCase>
{
};

TEST_P(EncodeOctalTest, WritesOneEscapePerCharacter)
{
    EXPECT_EQ(EncodeOctal(GetParam().text), GetParam().encoded);
}

const EncodingCase Encodings[] = {
    {"Empty", "", ""},
    {"Letters", "abc", R"(\141\142\143)"},
    {"DigitZero", "0", R"(\60)"},
    {"Digits", "123", R"(\61\62\63)"},
    {"Tilde", "~", R"(\176)"},
    {"AtSign", "@", R"(\100)"},
    {"Underscore", "_", R"(\137)"},
    {"CapitalZ", "Z", R"(\132)"},
    {"Domain", "example.com", R"(\145\170\141\155\160\154\145\56\143\157\155)"},
    // Outside the table: only a quoted local part brings these. Each stands as its
    // percent-encoding, "%" encoded once more for unescape(), since a mailto: address may not
    // hold it as it is.
    {"Space", " ", R"(\45\62\65\62\60)"},
    {"Quote", "\"", R"(\45\62\65\62\62)"},
    {"Backslash", "\\", R"(\45\62\65\65\103)"},
    {"Markup", "</script>",
     R"(\45\62\65\63\103\45\62\65\62\106\163\143\162\151\160\164\45\62\65\63\105)"},
    {"Nul", std::string(1, '\0'), R"(\45\62\65\60\60)"},
    {"Percent", "%", R"(\45\62\65\62\65)"},
    {"PercentAndHexDigits", "%41", R"(\45\62\65\62\65\64\61)"},
    {"Tab", "\t", R"(\45\62\65\60\71)"},
    {"LineEnd", "\r\n", R"(\45\62\65\60\104\45\62\65\60\101)"},
    {"QuestionMark", "?", R"(\45\62\65\63\106)"},
    {"Comma", ",", R"(\45\62\65\62\103)"},
    // In the table, but a mailto: address would read "#" as the start of a fragment.
    {"Hash", "#", R"(\45\62\65\62\63)"},
    {"Slash", "/", R"(\45\62\65\62\106)"},
    // Allowed in a mailto: address as they are.
    {"DelimitersKept", "!$'()*+:", R"(\41\44\47\50\51\52\53\72)"},
    {"Latin1Letter", "\xE4", R"(\344)"},
    {"HighestByte", "\xFF", R"(\377)"},
};

INSTANTIATE_TEST_SUITE_P(Table, EncodeOctalTest, ::testing::ValuesIn(Encodings),
                         [](const auto& info) { return std::string(info.param.name); });

std::string octal(unsigned value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + value % 8));
        value /= 8;
    } while (value != 0);
    return digits;
}

TEST(EscapeTables, EachCodeIsItsCharacterInBaseEight)
{
    for (std::size_t i = 0; i < EscapeChars.size(); ++i) {
        EXPECT_EQ(EscapeCodes[i], octal(static_cast<unsigned char>(EscapeChars[i])))
            << "entry " << i << " '" << EscapeChars[i] << "'";
    }
}

TEST(EncodeOctalEveryByte, ReadsBackAsTheSameTextInTheMailtoAddress)
{
    std::string allBytes;
    for (unsigned byte = 0; byte < 256; ++byte) {
        allBytes.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(testing::readBackEscapes(EncodeOctal(allBytes)), allBytes);
}

} // namespace
} // namespace quillmoor
