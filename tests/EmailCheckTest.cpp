// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "EmailCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor {
namespace {

// Runs tables of addresses through CheckEmail and FindEmailFault, so that both the verdict and the
// named reason are pinned down. A row travels from its table through the parameterised fixture
// into GetParam(), where the test body compares the function's answer with the one stored in the
// row. The row's name labels the test and its address is added to a failure message. Ten-megabyte
// inputs are built in a test of their own at the end, outside the tables.
struct AddressCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // A std::string rather than a C string, because two rows carry a NUL in the middle and a C
    // string would end there.
    std::string address;
    bool accepted;
};

// GoogleTest finds this operator by the row's type and prints the name with it; without it, a
// failing row would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const AddressCase& row)
{
    return out << row.name;
}

class CheckEmailTest : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(CheckEmailTest, JudgesAddress)
{
    // The address is streamed as well because the printed row shows nothing but its name.
    EXPECT_EQ(CheckEmail(GetParam().address), GetParam().accepted) << GetParam().address;
}

// Many refused rows break one rule with an otherwise good address, so a failure points at that
// rule. The top-level domain takes 2 to 4 letters: "de" and "info" pass, "c" and "abcde" do not.
// In the NUL rows the length is given by hand and must be recounted after an edit: ja, NUL and ne
// make 5, the at sign 1 and example.com 11, so 17; two quotes make it 19.
const AddressCase TypedAddresses[] = {
    {"Plain", "jane.doe@example.org", true},
    {"TopLevelInCapitals", "jane@example.COM", true},
    {"TopLevelInMixedCase", "jane@example.Org", true},
    {"TopLevelOfTwoLetters", "j@example.de", true},
    {"TopLevelOfFourLetters", "j@example.info", true},
    {"DigitsAndSubdomains", "j0hn.d03@mail2.example.co.uk", true},
    {"UnderscoreBeforeAt", "jane_doe@example.com", true},
    {"TildeAndHashBeforeAt", "a~#@c.com", true},
    {"HyphenAnywhere", "-jane-doe-@-example-.com", true},
    {"TopLevelOfOneLetter", "a@b.c", false},
    {"TopLevelOfFiveLetters", "jane@example.abcde", false},
    {"TopLevelOfSixLetters", "jane@example.museum", false},
    {"DigitInTopLevel", "a@b.c0m", false},
    {"HyphenInTopLevel", "a@b.c-m", false},
    {"EndsWithDot", "user@example.com.", false},
    {"DomainWithoutDot", "a@localhost", false},
    {"DomainOfOneLetter", "a@b", false},
    {"StartsWithDot", ".jane@example.com", false},
    {"StartsWithAt", "@b.com", false},
    {"TwoAtSignsInARow", "a@@b.com", false},
    {"TwoAtSignsApart", "a@user@example.com", false},
    {"NoAtSign", "jane.example.com", false},
    {"DotBeforeAt", "jane.@example.com", false},
    {"DotAfterAt", "a@.b.com", false},
    {"TwoDotsInLocalPart", "jane..doe@example.com", false},
    {"TwoDotsInDomain", "a@b..com", false},
    {"Space", "a user@example.com", false},
    {"Slash", "a/user@example.com", false},
    {"LetterBeyondAToZ", "\xE4@b.com", false},
    {"UnderscoreInDomain", "a@b_c.com", false},
    {"HashInDomain", "a@b#c.com", false},
    {"TildeInDomain", "a@b~c.com", false},
    {"Empty", "", false},
    {"LeadingSpace", " jane@example.com", false},
    {"TrailingSpace", "jane@example.com ", false},
    {"TrailingLineFeed", "jane@example.com\n", false},
    {"NulInLocalPart", std::string("ja\0ne@example.com", 17), false},
    {"QuotedWithSpace", "\"jane doe\"@example.com", true},
    {"QuotedWithAtSign", "\"jane@home\"@example.com", true},
    {"QuotedWithMarkup", "\"</script><script>alert(1)</script>\"@example.com", true},
    {"QuotedWithLatin1Letter", "\"j\xE4ne\"@example.com", true},
    {"QuotedWithNul", std::string("\"ja\0ne\"@example.com", 19), true},
    {"QuotedEmpty", "\"\"@example.com", true},
    {"QuotedButBadDomain", "\"jane doe\"@exa_mple.com", false},
    {"QuotedButDotAfterAt", "\"jane doe\"@.example.com", false},
    {"QuotedButNoTopLevel", "\"jane doe\"@localhost", false},
    {"QuoteWithoutQuoteBeforeAt", "\"jane doe@example.com", false},
    {"QuoteOnlyBeforeAt", "\"@example.com", false},
    {"ClosingQuoteNotFirst", "x\"jane\"@example.com", false},
    // The domain is what follows the last at sign; the quoted rule then sees only that.
    {"QuotedThenSecondAt", "\"jane\"@home@example.com", true},
};

// The lambda replaces GoogleTest's running numbers with the row names, so adding a row does not
// rename the others.
INSTANTIATE_TEST_SUITE_P(TypedAddresses, CheckEmailTest, ::testing::ValuesIn(TypedAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

struct FaultCase
{
    const char* name;
    std::string address;
    EmailFault fault;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& row)
{
    return out << row.name;
}

class FindEmailFaultTest : public ::testing::TestWithParam<FaultCase>
{
};

// The first rule broken is the one named, in the order the rules are checked.
TEST_P(FindEmailFaultTest, NamesTheFirstRuleBroken)
{
    // Compares the exact fault, so a row that breaks two rules also fixes which is checked first.
    EXPECT_EQ(FindEmailFault(GetParam().address), GetParam().fault) << GetParam().address;
    // A description must be empty for None and must not be empty for any other fault in the table.
    // It is looked up from the expected fault, so this check holds or fails independently of the
    // line above.
    EXPECT_EQ(describeEmailFault(GetParam().fault).empty(), GetParam().fault == EmailFault::None);
}

// Two rows settle the order of the rules: "@ x" also holds a space and has no top-level domain,
// yet its start is named; "jane doe@localhost" is reported for its space, not for its ending.
INSTANTIATE_TEST_SUITE_P(
    Rules, FindEmailFaultTest,
    ::testing::Values(
        FaultCase{"Accepted", "jane@example.org", EmailFault::None},
        FaultCase{"StartsWithDot", ".jane@example.org", EmailFault::StartsWithDotOrAt},
        FaultCase{"StartsWithAtBeforeAnythingElse", "@ x", EmailFault::StartsWithDotOrAt},
        FaultCase{"Space", "jane doe@example.org", EmailFault::CharacterNotAllowed},
        FaultCase{"SpaceAndNoTopLevel", "jane doe@localhost", EmailFault::CharacterNotAllowed},
        FaultCase{"UnderscoreInDomain", "jane@exa_mple.org", EmailFault::CharacterBarredFromDomain},
        FaultCase{"TwoAtSigns", "jane@home@example.org", EmailFault::NotExactlyOneAt},
        FaultCase{"NoAtSign", "jane.example.org", EmailFault::NotExactlyOneAt},
        FaultCase{"DotBeforeAt", "jane.@example.org", EmailFault::DotBesideAtOrDoubleDot},
        FaultCase{"TopLevelTooLong", "jane@example.museum", EmailFault::NoTopLevelDomain},
        FaultCase{"QuotedButNoTopLevel", "\"jane doe\"@localhost", EmailFault::NoTopLevelDomain}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted page of text must be judged in one pass, without deep recursion.
TEST(CheckEmailLongInput, JudgesTenMegabytesWithoutCrashing)
{
    const std::string localPart(10'000'000, 'a');
    EXPECT_TRUE(CheckEmail(localPart + "@example.com"));
    // The trailing dot is the last character, so the verdict turns on the far end of the input
    // after ten million acceptable ones.
    EXPECT_FALSE(CheckEmail(localPart + "@example.com."));
    // Spaces are refused outside quotes, so this input can pass only by the quoted rule, which is
    // thereby tried at the same length.
    EXPECT_TRUE(CheckEmail("\"" + std::string(10'000'000, ' ') + "\"@example.com"));
    EXPECT_FALSE(CheckEmail(std::string(10'000'000, '@')));
}

} // namespace
} // namespace quillmoor
