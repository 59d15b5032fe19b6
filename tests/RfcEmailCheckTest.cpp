// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "RfcEmailCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor {
namespace {

// Checks which fault, if any, FindRfcEmailFault reports for an address, from a table in which each
// row is a test of its own. A row pairs an address with the one result expected, GoogleTest hands
// it to the fixture as its parameter, and a single comparison judges it. The last test stands
// apart from the table: it puts one address through FindEmailFault under two sets of rules.
struct RfcCase
{
    // Doubles as the end of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string address;
    // None marks an address that must be accepted; any other value must be the very fault
    // returned, not just some refusal.
    EmailFault fault;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the row as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RfcCase& row)
{
    return out << row.name;
}

class FindRfcEmailFaultTest : public ::testing::TestWithParam<RfcCase>
{
};

TEST_P(FindRfcEmailFaultTest, JudgesByTheInternetStandards)
{
    EXPECT_EQ(FindRfcEmailFault(GetParam().address), GetParam().fault) << GetParam().address;
}

// The longest label the table accepts. Three of these with their dots (192), 59 letters and ".com"
// make a domain of 255 characters, 257 with "a@"; no label passes 63, so length alone is at fault
// there.
const std::string Label63(63, 'a');

// Limits are tried from both sides: a label of 63 and 64, a local part of 64 and 65. In the last
// row the literal is split after \xFC because a hex escape takes in every hex digit that follows,
// and the c of "cher" is one.
INSTANTIATE_TEST_SUITE_P(
    Addresses, FindRfcEmailFaultTest,
    ::testing::Values(
        RfcCase{"Plain", "jane@example.org", EmailFault::None},
        RfcCase{"PlusAddressing", "jane+news@example.org", EmailFault::None},
        RfcCase{"Apostrophe", "o'brien@example.ie", EmailFault::None},
        RfcCase{"EveryAtomSpecial", "!#$%&'*+-/=?^_`{|}~@example.com", EmailFault::None},
        RfcCase{"LongTopLevel", "hello@studio.photography", EmailFault::None},
        RfcCase{"PunycodeTopLevel", "a@example.xn--p1ai", EmailFault::None},
        RfcCase{"QuotedWithSpaceAndEscapedQuote", "\"jane \\\"jd\\\" doe\"@example.com",
                EmailFault::None},
        RfcCase{"QuotedWithAtSign", "\"a@b\"@example.com", EmailFault::None},
        RfcCase{"QuotedPairOfSpace", "\"a\\ b\"@example.com", EmailFault::None},
        RfcCase{"QuotedPairOfTab", "\"a\\\tb\"@example.com", EmailFault::LocalPartNotDotAtom},
        RfcCase{"QuotedPairOfControl", "\"a\\\x01b\"@example.com", EmailFault::LocalPartNotDotAtom},
        RfcCase{"QuotedPairOfDelete", "\"a\\\x7f\"@example.com", EmailFault::LocalPartNotDotAtom},
        RfcCase{"QuotedPairOfLatin1Letter", "\"a\\\xe4\"@example.com",
                EmailFault::LocalPartNotDotAtom},
        RfcCase{"LabelOf63", "a@" + Label63 + ".com", EmailFault::None},
        RfcCase{"LabelOf64", "a@" + Label63 + "a.com", EmailFault::DomainLabelInvalid},
        RfcCase{"LocalPartOf64", std::string(64, 'x') + "@example.com", EmailFault::None},
        RfcCase{"LocalPartOf65", std::string(65, 'x') + "@example.com",
                EmailFault::LocalPartTooLong},
        RfcCase{"AddressOf255",
                "a@" + Label63 + "." + Label63 + "." + Label63 + "." + std::string(59, 'b') +
                    ".com",
                EmailFault::AddressTooLong},
        RfcCase{"NoAtSign", "jane.example.org", EmailFault::NotExactlyOneAt},
        RfcCase{"TwoAtSigns", "a@b@example.org", EmailFault::NotExactlyOneAt},
        RfcCase{"DotFirst", ".jane@example.org", EmailFault::LocalPartNotDotAtom},
        RfcCase{"TwoDots", "ja..ne@example.org", EmailFault::LocalPartNotDotAtom},
        RfcCase{"SpaceUnquoted", "ja ne@example.org", EmailFault::LocalPartNotDotAtom},
        RfcCase{"QuoteNotClosedBeforeAt", "\"jane@example.org", EmailFault::LocalPartNotDotAtom},
        RfcCase{"HyphenStartsLabel", "a@-example.org", EmailFault::DomainLabelInvalid},
        RfcCase{"HyphenEndsLabel", "a@example-.org", EmailFault::DomainLabelInvalid},
        RfcCase{"EmptyLabel", "a@example..org", EmailFault::DomainLabelInvalid},
        RfcCase{"UnderscoreInDomain", "a@ex_ample.org", EmailFault::DomainLabelInvalid},
        RfcCase{"NoTopLevel", "a@localhost", EmailFault::DomainWithoutDot},
        RfcCase{"DigitTopLevel", "a@example.c0m", EmailFault::TopLevelInvalid},
        RfcCase{"OneLetterTopLevel", "a@example.c", EmailFault::TopLevelInvalid},
        RfcCase{"UnicodeDomainNotConverted",
                "a@b\xFC"
                "cher.example",
                EmailFault::DomainLabelInvalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindEmailFaultTest, TheRulesChooseTheCheck)
{
    // The plus sign decides: Window refuses it and Rfc takes it, so ignoring the second argument
    // would fail one of the two lines.
    EXPECT_EQ(FindEmailFault("jane+news@example.org", AddressRules::Window),
              EmailFault::CharacterNotAllowed);
    EXPECT_EQ(FindEmailFault("jane+news@example.org", AddressRules::Rfc), EmailFault::None);
}

} // namespace
} // namespace quillmoor
