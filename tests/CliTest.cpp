#include "ProcessRunner.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor {
namespace {

using testing::ProcessResult;

ProcessResult runCli(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return testing::runProcess(QUILLMOOR_CLI_PATH, arguments, input);
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

const std::vector<std::string> ThreeAddresses = {"abc@example.com",
                                                 "Mixed_Case-9@sub.example.co.uk", "a~#@c.com"};

TEST(CliTest, WritesSnippetForArgumentsByteForByte)
{
    const ProcessResult result = runCli({"jane.doe@example.org"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput, testing::readGolden("one-address.txt"));
    EXPECT_EQ(result.standardError, "");
}

TEST(CliTest, FalseAddressesOptionMayStandAnywhereBeforeDoubleDash)
{
    std::vector<std::string> arguments = ThreeAddresses;
    arguments.insert(arguments.begin() + 1, "--false-addresses");
    const ProcessResult result = runCli(arguments);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput,
              testing::readGolden("three-addresses-with-false-addresses.txt"));
}

TEST(CliTest, EveryRunStartsTheFalseAddressesAfresh)
{
    const ProcessResult first = runCli({"--false-addresses", "a@example.com"});
    const ProcessResult second = runCli({"--false-addresses", "a@example.com"});
    EXPECT_NE(first.standardOutput.find("\r\nabSmrGukx0@"), std::string::npos);
    EXPECT_EQ(first.standardOutput, second.standardOutput);
}

TEST(CliTest, ReadsStandardInputLinesWithoutLineEndsOrEmptyLines)
{
    const ProcessResult result =
        runCli({"--false-addresses"}, "\nabc@example.com\r\n\r\nMixed_Case-9@sub.example.co.uk\n"
                                      "abc@example.com\n\na~#@c.com");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput,
              testing::readGolden("three-addresses-with-false-addresses.txt"));
    EXPECT_EQ(result.standardError, "");
}

TEST(CliTest, NamesRefusedAddressesAndStillWritesTheRest)
{
    const ProcessResult result =
        runCli({}, "not an address\njane.doe@example.org\n jane.doe@example.org\n");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardOutput, testing::readGolden("one-address.txt"));
    EXPECT_EQ(result.standardError, "quillmoor-cli: refused: not an address\n"
                                    "quillmoor-cli: refused:  jane.doe@example.org\n");
}

TEST(CliTest, NothingAcceptedWritesNothing)
{
    const ProcessResult result = runCli({"a@b"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, "quillmoor-cli: refused: a@b\n");
}

TEST(CliTest, DecodesUtf8ToLatin1AndRefusesWhatLatin1CannotHold)
{
    const std::string latin1Quoted = "\"j\xC3\xA4ne\"@example.com";
    const std::string euroQuoted = "\"\xE2\x82\xAC\"@example.com";
    const std::string notUtf8 = "\"j\xE4ne\"@example.com";
    const ProcessResult result = runCli({latin1Quoted, euroQuoted, notUtf8});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.standardOutput.find("\t\""
                                         R"(\45\62\65\62\62\152\344\156\145\45\62\65\62\62)"
                                         "\"\r\n"),
              std::string::npos);
    EXPECT_EQ(countOf(result.standardOutput, "unScramble("), 2u + 1u);
    EXPECT_EQ(result.standardError, "quillmoor-cli: refused: " + euroQuoted +
                                        "\nquillmoor-cli: refused: " + notUtf8 + "\n");
}

TEST(CliTest, DoubleDashEndsOptions)
{
    const ProcessResult result = runCli({"--", "-jane@example.com", "--false-addresses"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(countOf(result.standardOutput, "Email me!"), 1u);
    EXPECT_EQ(result.standardError, "quillmoor-cli: refused: --false-addresses\n");
}

struct UsageErrorCase
{
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

class CliUsageErrorTest : public ::testing::TestWithParam<UsageErrorCase>
{
};

TEST_P(CliUsageErrorTest, ExitsWithTwoAndAHint)
{
    const ProcessResult result = runCli(GetParam().arguments, "a@example.com\n");
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, "quillmoor-cli: " + GetParam().message +
                                        "\nTry 'quillmoor-cli --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageErrorTest,
    ::testing::Values(
        UsageErrorCase{"UnknownLongOption", {"--frobnicate"}, "unrecognized option '--frobnicate'"},
        UsageErrorCase{"UnknownShortOption", {"-x"}, "invalid option -- 'x'"},
        UsageErrorCase{"AddressLookingLikeOption",
                       {"a@example.com", "-jane@example.com"},
                       "invalid option -- 'j'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliTest, HelpAndVersionGoToStandardOutput)
{
    const ProcessResult help = runCli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.standardOutput.starts_with(
        "Usage: quillmoor-cli [--false-addresses] [--] [ADDRESS...]\n"));
    EXPECT_EQ(help.standardError, "");

    const ProcessResult version = runCli({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.standardOutput, "quillmoor-cli 1.0.1.1\n");
}

TEST(CliTest, HandlesManyAddressesAndAVeryLongOne)
{
    std::string input;
    for (int i = 0; i < 100'000; ++i) {
        input += "user" + std::to_string(i) + "@example.com\n";
    }
    input += std::string(10'000'000, 'x') + "@example.com\n";
    const ProcessResult result = runCli({}, input);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(countOf(result.standardOutput, "Email me!"), 100'001u);
    EXPECT_NE(result.standardOutput.find("unScramble(100000);"), std::string::npos);
}

} // namespace
} // namespace quillmoor
