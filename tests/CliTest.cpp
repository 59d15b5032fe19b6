// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ProcessRunner.h"
#include "ScopedEnvironment.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {
namespace {

using testing::ProcessResult;
using testing::ScopedEnvironment;

// Runs the built program as a child process and hands back its exit status and both output
// streams, which is what the tests compare. The input text stands in for standard input and is
// empty unless a test gives one, so a test that passes addresses as arguments need not mention it.
// QUILLMOOR_CLI_PATH is a macro that the build has to define.
ProcessResult runCli(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return testing::runProcess(QUILLMOOR_CLI_PATH, arguments, input);
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search goes on one character after the last hit, not after its end, so overlapping hits
    // count: "aa" stands twice in "aaa". The fragments counted here cannot overlap themselves, so
    // for them this is the plain number of occurrences. An empty part would match at each position
    // and at the end, giving 3 for a text of 2 characters.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The order matters, because the golden file with the false addresses holds the output for exactly
// this sequence. Two other tests spell the same three addresses out as standard input and compare
// with the same file, so a change here has to be made there and in the golden file too.
const std::vector<std::string> ThreeAddresses = {"abc@example.com",
                                                 "Mixed_Case-9@sub.example.co.uk", "a~#@c.com"};

// The snippet is compared whole with the golden file, line ends included, so a changed blank in
// the generated text fails here. The empty standard error shows that a run that accepts its
// address prints no summary or notice beside the snippet.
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

// Two processes with equal arguments have to agree byte for byte. Equality alone would also hold
// if both runs left the false addresses out, so the first output is searched for a fixed false
// local part at the start of a line. That pinned text changes with the way the false addresses are
// made.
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
    EXPECT_EQ(
        result.standardError,
        "quillmoor-cli: <stdin>:1: refused: not an address (outside double quotes only the "
        "letters A to Z, digits, \".\", \"_\", \"-\", \"~\", \"#\" and one \"@\" may stand)\n"
        "quillmoor-cli: <stdin>:3: refused: ' jane.doe@example.org' (outside double quotes "
        "only the letters A to Z, digits, \".\", \"_\", \"-\", \"~\", \"#\" and one \"@\" may "
        "stand)\n");
}

// A refusal says where the standards' rules would take the address, speaks of the domain where
// the domain is at fault, and shows the blanks around an address.
TEST(CliTest, RefusalsThatHelp)
{
    // The literal is broken after \xA4 because a hexadecimal escape takes in as many hex digits as
    // follow, and the "c" of the next letters is one. Written in one piece it would be a
    // different, too large escape. The expected text below is broken at the same place for the
    // same reason.
    const ProcessResult result =
        runCli({}, "jane+news@example.org\nhello@studio.photography\ninfo@b\xC3\xA4"
                   "ckerei.example\n"
                   "bob@example.net \nx@y\n");
    // The hint "--rules=rfc accepts it" belongs to the first three lines, which the other rules
    // would take. The fourth has a trailing blank and the fifth a domain without a dot, which
    // those rules do not take either, so their refusals have to end without the hint.
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: <stdin>:1: refused: jane+news@example.org (outside double quotes "
              "only the letters A to Z, digits, \".\", \"_\", \"-\", \"~\", \"#\" and one \"@\" "
              "may stand; --rules=rfc accepts it)\n"
              "quillmoor-cli: <stdin>:2: refused: hello@studio.photography (the top-level domain "
              "must be 2 to 4 letters after a dot at the end; --rules=rfc accepts it)\n"
              "quillmoor-cli: <stdin>:3: refused: info@b\xC3\xA4"
              "ckerei.example (the domain holds "
              "a letter beyond A to Z, which an international domain has; --rules=rfc accepts "
              "it)\n"
              "quillmoor-cli: <stdin>:4: refused: 'bob@example.net ' (outside double quotes only "
              "the letters A to Z, digits, \".\", \"_\", \"-\", \"~\", \"#\" and one \"@\" may "
              "stand)\n"
              "quillmoor-cli: <stdin>:5: refused: x@y (the top-level domain must be 2 to 4 "
              "letters after a dot at the end)\n");
}

// With its one address refused, the program writes no empty snippet: standard output stays empty,
// and the exit status is 1. The refusal carries no place, because the address came as an argument;
// addresses from standard input are named with "<stdin>:" and their line.
TEST(CliTest, NothingAcceptedWritesNothing)
{
    const ProcessResult result = runCli({"a@b"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, "quillmoor-cli: refused: a@b (the top-level domain must be 2 "
                                    "to 4 letters after a dot at the end)\n");
}

TEST(CliTest, DecodesUtf8ToLatin1AndRefusesWhatLatin1CannotHold)
{
    // The three addresses cover the three outcomes: a letter of two UTF-8 bytes that Latin-1 has
    // as one, a character that Latin-1 lacks, and a lone byte 0xE4 that is not valid UTF-8,
    // although it would be a letter in Latin-1. The last one has to be refused and not taken for
    // Latin-1 input.
    const std::string latin1Quoted = "\"j\xC3\xA4ne\"@example.com";
    const std::string euroQuoted = "\"\xE2\x82\xAC\"@example.com";
    const std::string notUtf8 = "\"j\xE4ne\"@example.com";
    const ProcessResult result = runCli({latin1Quoted, euroQuoted, notUtf8});
    EXPECT_EQ(result.exitStatus, 1);
    // The two input bytes C3 A4 have to come out as the one escape \344, which is octal for 0xE4:
    // 3 * 64 + 4 * 8 + 4 = 228. Two escapes in its place would mean that the UTF-8 bytes were
    // written without being decoded first.
    EXPECT_NE(result.standardOutput.find("\t\""
                                         R"(\45\62\65\62\62\152\344\156\145\45\62\65\62\62)"
                                         "\"\r\n"),
              std::string::npos);
    EXPECT_EQ(countOf(result.standardOutput, "unScramble("), 2u + 1u);
    const std::string notLatin1 = " (only Latin-1 characters can be scrambled, and this holds "
                                  "another character or bytes that are not UTF-8)\n";
    // Both refusals give the same reason, but they show the address differently: the euro sign is
    // valid UTF-8 and stands as typed, while the stray byte is spelled out as \xe4, so that the
    // message itself stays valid UTF-8.
    EXPECT_EQ(result.standardError, "quillmoor-cli: refused: " + euroQuoted + notLatin1 +
                                        "quillmoor-cli: refused: \"j\\xe4ne\"@example.com" +
                                        notLatin1);
}

TEST(CliTest, DoubleDashEndsOptions)
{
    const ProcessResult result = runCli({"--", "-jane@example.com", "--false-addresses"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(countOf(result.standardOutput, "Email me!"), 1u);
    EXPECT_EQ(result.standardError, "quillmoor-cli: refused: --false-addresses (an address needs "
                                    "exactly one \"@\" outside double quotes)\n");
}

// One wrong command line and the complaint it has to bring. The test that uses the rows supplies
// what is common to them, so a row holds just what differs.
struct UsageErrorCase
{
    // Becomes the last part of the test's name, so it has to be unique within the suite and made
    // of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::vector<std::string> arguments;
    // The middle of the expected text: the test puts the program's name before it and the line
    // that points to --help after it. A row therefore has neither the prefix nor a final line end.
    std::string message;
};

class CliUsageErrorTest : public ::testing::TestWithParam<UsageErrorCase>
{
};

// A valid address waits on standard input in every row, so a program that noticed the mistake but
// went on would have something to write. The empty standard output shows that a usage error ends
// the run before any result, and exit status 2 sets it apart from the 1 of a refused address.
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
        UsageErrorCase{
            "OutputWithoutFile", {"a@example.com", "-o"}, "option requires an argument -- 'o'"},
        UsageErrorCase{"LongOutputWithoutFile",
                       {"a@example.com", "--output"},
                       "option '--output' requires an argument"},
        UsageErrorCase{"EscapeInOption", {"--\x1b[2J"}, "unrecognized option '--\\x1b[2J'"},
        UsageErrorCase{
            "InPlaceWithoutPages", {"--in-place", "a@example.com"}, "--in-place needs --pages"},
        UsageErrorCase{"LanguageLinkTextWithoutPages",
                       {"--link-text", "de=an mich", "a@example.com"},
                       "--link-text de=TEXT needs --pages: only pages say their language"},
        UsageErrorCase{"EmptyLanguageLinkText",
                       {"--pages", "--link-text=pt-BR=", "-"},
                       "--link-text pt-BR= is empty: a link needs a text that people can see and "
                       "click"},
        UsageErrorCase{"DecoderUrlWithoutCsp",
                       {"--decoder-url=/x.js", "a@example.com"},
                       "--decoder-url needs --csp"},
        UsageErrorCase{"UnknownRules",
                       {"--rules", "loose", "a@example.com"},
                       "--rules takes window or rfc, not 'loose'"},
        UsageErrorCase{"InPlaceAndOutput",
                       {"--pages", "--in-place", "-o", "x", "y.html"},
                       "--in-place and --output cannot be given together"},
        UsageErrorCase{"PagesWithoutPath", {"--pages"}, "--pages needs a file or a folder"},
        UsageErrorCase{"AddressLookingLikeOption",
                       {"a@example.com", "-xane@example.com"},
                       "invalid option -- 'x'"},
        UsageErrorCase{"AddressLookingLikeTheJobsOption",
                       {"a@example.com", "-jane@example.com"},
                       "--jobs needs --pages"},
        UsageErrorCase{"NoJobs",
                       {"--pages", "-j", "0", "page.html"},
                       "--jobs takes a number of pages to rewrite at once, from 1 to 1024, not "
                       "'0'"},
        UsageErrorCase{"JobsNotANumber",
                       {"--pages", "--jobs=4x", "page.html"},
                       "--jobs takes a number of pages to rewrite at once, from 1 to 1024, not "
                       "'4x'"},
        UsageErrorCase{"StandardInputInPlace",
                       {"--pages", "--in-place", "-"},
                       "--in-place cannot replace standard input; the page goes to standard "
                       "output or to -o FILE"},
        UsageErrorCase{"StandardInputAndAnotherPage",
                       {"--pages", "-", "page.html"},
                       "--pages - reads one page from standard input, and takes no other path"},
        UsageErrorCase{"CheckWithoutPages", {"--check", "a@example.com"}, "--check needs --pages"},
        UsageErrorCase{
            "JsonWithoutCheck", {"--pages", "--json", "page.html"}, "--json needs --check"},
        UsageErrorCase{
            "StrictWithoutCheck", {"--pages", "--strict", "page.html"}, "--strict needs --check"},
        UsageErrorCase{
            "ExcludeWithoutPages", {"--exclude=x", "a@example.com"}, "--exclude needs --pages"},
        UsageErrorCase{"CheckInPlace",
                       {"--pages", "--check", "--in-place", "public"},
                       "--check changes nothing and writes no file; leave out --in-place and "
                       "--output"},
        UsageErrorCase{"KeepDomainWithoutPages",
                       {"--keep-domain", "example.org", "a@example.com"},
                       "--keep-domain needs --pages"},
        UsageErrorCase{"KeepDomainGivenAnAddress",
                       {"--pages", "--keep-domain=a@example.org", "page.html"},
                       "--keep-domain takes a domain such as example.org, and keeps its "
                       "subdomains too; 'a@example.org' matches no address"},
        UsageErrorCase{"KeepDomainGivenAWildcard",
                       {"--pages", "--keep-domain", "*.example.org", "page.html"},
                       "--keep-domain takes a domain such as example.org, and keeps its "
                       "subdomains too; '*.example.org' matches no address"},
        UsageErrorCase{"KeepDomainGivenAUrl",
                       {"--pages", "--keep-domain=https://example.org", "page.html"},
                       "--keep-domain takes a domain such as example.org, and keeps its "
                       "subdomains too; 'https://example.org' matches no address"},
        UsageErrorCase{"FallbackToJavascript",
                       {"--fallback", " \tJaVa\nScRiPt:alert(1)", "a@example.com"},
                       "--fallback cannot be a javascript: URL: the links need a page to lead to "
                       "without scripts"},
        UsageErrorCase{"FallbackToData",
                       {"--fallback=\x01"
                        "DATA:text/html,hi",
                        "a@example.com"},
                       "--fallback cannot be a data: URL: the links need a page to lead to "
                       "without scripts"},
        UsageErrorCase{"FallbackToVbscript",
                       {"--pages", "--fallback=vb\rscript:x", "page.html"},
                       "--fallback cannot be a vbscript: URL: the links need a page to lead to "
                       "without scripts"},
        UsageErrorCase{"EmptyFallback",
                       {"--fallback=", "a@example.com"},
                       "--fallback is empty: the links need a page to lead to without scripts"},
        UsageErrorCase{"EmptyDecoderUrl",
                       {"--csp", "--decoder-url", "", "a@example.com"},
                       "--decoder-url is empty: the page needs an address to load quillmoor.js "
                       "from"},
        UsageErrorCase{"EmptyLinkText",
                       {"--link-text", "", "a@example.com"},
                       "--link-text is empty: a link needs a text that people can see and click"},
        UsageErrorCase{"BlankLinkText",
                       {"--link-text= \t ", "a@example.com"},
                       "--link-text is empty: a link needs a text that people can see and click"},
        UsageErrorCase{"EmptyTextOfAnAddress",
                       {"b@example.com", "a@example.com="},
                       "the link text after \"=\" is empty in 'a@example.com=': a link needs a "
                       "text that people can see and click"},
        UsageErrorCase{"BlankTextOfAnAddress",
                       {"a@example.com=  "},
                       "the link text after \"=\" is empty in 'a@example.com=  ': a link needs "
                       "a text that people can see and click"},
        UsageErrorCase{"EmptyNonce",
                       {"--nonce=", "a@example.com"},
                       "--nonce takes a base64 value (letters, digits, \"+\", \"/\", \"-\", "
                       "\"_\", then at most two \"=\"), which '' is not"},
        UsageErrorCase{"NonceWithAQuote",
                       {"--nonce", "r4nd\"0m", "a@example.com"},
                       "--nonce takes a base64 value (letters, digits, \"+\", \"/\", \"-\", "
                       "\"_\", then at most two \"=\"), which 'r4nd\"0m' is not"},
        UsageErrorCase{"NonceWithThreeEqualsSigns",
                       {"--nonce", "abc===", "a@example.com"},
                       "--nonce takes a base64 value (letters, digits, \"+\", \"/\", \"-\", "
                       "\"_\", then at most two \"=\"), which 'abc===' is not"},
        UsageErrorCase{"NonceWithEqualsInside",
                       {"--nonce", "ab=c", "a@example.com"},
                       "--nonce takes a base64 value (letters, digits, \"+\", \"/\", \"-\", "
                       "\"_\", then at most two \"=\"), which 'ab=c' is not"}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither run is given an address, yet both succeed, so these options have to be handled before
// the check that reports "no address given". The help is long and changes often enough that just
// its first and last lines are pinned; the version text is compared whole, and a new release
// number has to be entered here.
TEST(CliTest, HelpAndVersionGoToStandardOutput)
{
    const ProcessResult help = runCli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.standardOutput.starts_with(
        "Usage: quillmoor-cli [FORM...] [-o FILE] [--] [ADDRESS[=TEXT]...]\n"));
    EXPECT_TRUE(help.standardOutput.ends_with("\nHome page: <https://quillmoor.example.org/>\n"));
    EXPECT_EQ(help.standardError, "");

    const ProcessResult version = runCli({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.standardOutput,
              "quillmoor-cli (Quillmoor) 1.0.1.1\n"
              "Copyright (C) 2026 Fenwright\n"
              "License MIT: <https://opensource.org/license/mit>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n"
              "\n"
              "Written by Fenwright.\n");
}

// The words of a synopsis, however it is wrapped and whatever opens its lines.
std::vector<std::string> synopsisWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    // Reading with >> splits at any run of white space, so line breaks and indentation leave no
    // trace in the result. What remains is the order of the words.
    for (std::string word; in >> word;) {
        // The openers of a synopsis line are dropped, since the help and the README may open their
        // lines differently. The comparison would otherwise fail on words that are not part of any
        // form.
        if (word != "Usage:" && word != "or:") {
            words.push_back(word);
        }
    }
    return words;
}

// One synopsis: --help opens with the README's, and it names every option that --help describes.
TEST(CliTest, HelpAndReadmeGiveOneSynopsis)
{
    const std::string help = runCli({"--help"}).standardOutput;
    // The synopsis ends at the first empty line. The rest of the text, from that point on, is
    // searched for options further down, so the help has to keep an empty line between the two;
    // without one, everything would count as synopsis and no option would be checked.
    const std::string helpSynopsis = help.substr(0, help.find("\n\n"));
    // The macro has to expand to a string literal, because the path is made by joining adjacent
    // literals.
    std::ifstream file(QUILLMOOR_SOURCE_DIR "/README.md");
    const std::string readme{std::istreambuf_iterator<char>(file), {}};
    // The inner search finds the heading, the outer one the first fence after it, and the 4 steps
    // over three backticks and the line end. A fence that names a language would not match. If the
    // README cannot be read, the text is empty and npos + 4 wraps round to 3; substr then throws
    // for a start beyond the end, which fails the test.
    const auto start = readme.find("```\n", readme.find("## The command-line tool")) + 4;
    EXPECT_EQ(synopsisWords(helpSynopsis),
              synopsisWords(readme.substr(start, readme.find("```", start) - start)));
    std::istringstream options(help.substr(helpSynopsis.size()));
    for (std::string line; std::getline(options, line);) {
        // An option's line starts with its short name, or with its long one.
        const auto option = line.find('-');
        // Two conditions pick out the lines that introduce an option: an indent of at least two
        // blanks, and a first dash within the first seven columns. A dash further right belongs to
        // a description, as in a hyphenated word of a continued line, and is passed over.
        if (line.starts_with("  ") && option != std::string::npos && option < 7) {
            // The name runs up to the first blank, "=" or comma. From a line such as "  -x,
            // --word=TEXT" this takes "-x", so an option with a short name is looked up by that
            // one. Where none of the three follows, the count becomes very large and substr stops
            // at the end of the line.
            const std::string name =
                line.substr(option, line.find_first_of(" =,", option) - option);
            EXPECT_NE(helpSynopsis.find(name), std::string::npos) << name;
        }
    }
}

// An address as it is typed and the form in which the refusal has to show it. The reason in
// brackets is not part of a row, as it differs from one to the next and is not what these tests
// are about.
struct EscapedRefusalCase
{
    const char* name;
    std::string typed;
    std::string shown;
};

class CliRefusalEscapeTest : public ::testing::TestWithParam<EscapedRefusalCase>
{
};

// No input can break the line of a refusal or send a terminal sequence.
TEST_P(CliRefusalEscapeTest, ShowsTheAddressOnOneLine)
{
    // The "--" in front makes the typed text an address whatever character it opens with.
    const ProcessResult result = runCli({"--", GetParam().typed});
    EXPECT_EQ(result.exitStatus, 1);
    // The " (" at the end is part of the check: it has to follow the shown address at once.
    // Without it, a refusal that showed more than expected, such as the uncut remainder of a long
    // address, would pass as well.
    const std::string prefix = "quillmoor-cli: refused: " + GetParam().shown + " (";
    EXPECT_TRUE(result.standardError.starts_with(prefix)) << result.standardError;
    // The single line feed is the one that ends the message. An address with a line feed in it has
    // to be shown with a backslash and an "n", and so adds none.
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1);
    EXPECT_EQ(result.standardError.find('\x1b'), std::string::npos);
}

// The last two rows are about the cut after 200 bytes. In the first, 100,000 letters and the "@"
// make 100001 bytes, of which 200 are shown. In the second, 199 letters are followed by a letter
// of two bytes, so byte 200 would be its first half; the cut moves back to 199. Its length is 199
// + 2 + 300 + 1 = 502. The rows before them separate what is spelled out, such as controls and
// invalid bytes, from printable characters, which stay.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CliRefusalEscapeTest,
    ::testing::Values(
        EscapedRefusalCase{"Tab", "a\tb@example.com", "a\\tb@example.com"},
        EscapedRefusalCase{"LineFeed", "a@example.com\nx", "a@example.com\\nx"},
        EscapedRefusalCase{"CarriageReturn", "a\r@example.com", "a\\r@example.com"},
        EscapedRefusalCase{"Escape", "\x1b[2Ja@example.com", "\\x1b[2Ja@example.com"},
        EscapedRefusalCase{"Delete", "a\x7f@example.com", "a\\x7f@example.com"},
        EscapedRefusalCase{"C1ControlInUtf8", "a\xc2\x9b@example.com", "a\\xc2\\x9b@example.com"},
        EscapedRefusalCase{"ByteNotUtf8", "a\xff@example.com", "a\\xff@example.com"},
        EscapedRefusalCase{"Backslash", "a\\b@example.com", "a\\\\b@example.com"},
        EscapedRefusalCase{"Latin1LetterShownAsTyped", "\xc3\xa4@example.com",
                           "\xc3\xa4@example.com"},
        EscapedRefusalCase{"PrintableUtf8Kept", "\xe2\x82\xac@example.com",
                           "\xe2\x82\xac@example.com"},
        EscapedRefusalCase{"ZeroWidthSpaceShown", "zw\xe2\x80\x8b@example", "zw<U+200B>@example"},
        EscapedRefusalCase{"RightToLeftOverrideShown", "\xe2\x80\xaegro.elpmaxe@a",
                           "<U+202E>gro.elpmaxe@a"},
        EscapedRefusalCase{"ALongLineCutShort", std::string(100'000, 'x') + "@",
                           std::string(200, 'x') + "\xe2\x80\xa6 (100001 bytes)"},
        EscapedRefusalCase{"CutAtACharactersStart",
                           std::string(199, 'x') + "\xc3\xa4" + std::string(300, 'x') + "@",
                           std::string(199, 'x') + "\xe2\x80\xa6 (502 bytes)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliTest, DashReadsStandardInputAmongTheArguments)
{
    const ProcessResult result = runCli({"abc@example.com", "-", "a~#@c.com", "--false-addresses"},
                                        "Mixed_Case-9@sub.example.co.uk\nabc@example.com\n");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput,
              testing::readGolden("three-addresses-with-false-addresses.txt"));
}

// A run that ends up with no address at all. The arguments and the input vary; the outcome that
// the test expects is the same for every row.
struct NoAddressCase
{
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
};

class CliNoAddressTest : public ::testing::TestWithParam<NoAddressCase>
{
};

// An unset variable or an empty file must not pass for an empty contact block.
TEST_P(CliNoAddressTest, IsAnError)
{
    // The message differs from a refusal, since there is no address to name. The exit status is 1,
    // not the 2 of a usage error: the command line was in order and its input was empty.
    const ProcessResult result = runCli(GetParam().arguments, GetParam().input);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, "quillmoor-cli: no address given\n");
}

// With no arguments the program reads standard input by itself; the last row asks for that with
// "-". The row with blank lines shows that lines which hold nothing but a line end count as no
// address, and bring no refusal of their own.
INSTANTIATE_TEST_SUITE_P(Inputs, CliNoAddressTest,
                         ::testing::Values(NoAddressCase{"EmptyInput", {}, ""},
                                           NoAddressCase{"BlankLines", {}, "\n\r\n\n"},
                                           NoAddressCase{
                                               "DashOnEmptyInput", {"--false-addresses", "-"}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help and the version fit a terminal of 80 columns in every language.
TEST(CliTest, HelpFitsEightyColumnsInEveryLanguage)
{
    for (const char* language : {"en", "de", "fr", "es"}) {
        // The variables have to be set before the program starts, since a child process takes its
        // environment at that moment. They are put in this process, and runCli passes them on.
        const ScopedEnvironment locale({{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", language}});
        for (const char* option : {"--help", "--version"}) {
            std::istringstream text(runCli({option}).standardOutput);
            for (std::string line; std::getline(text, line);) {
                const auto columns = std::count_if(line.begin(), line.end(), [](char c) {
                    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                });
                EXPECT_LE(columns, 80) << language << " " << option << ": " << line;
            }
        }
    }
}

// --exclude leaves files and folders out of the walk as rsync and grep users expect.
struct ExcludeCase
{
    const char* name;
    // Each pattern is passed in an --exclude option of its own, in this order.
    std::vector<std::string> patterns;
    // The pages that are still read, as paths below the site's folder. The test compares the whole
    // list in order, so they have to be listed as the audit reports them, which is sorted by path.
    std::vector<std::string> read;
};

// GoogleTest uses this operator to print a row when a test fails. Without it, it would print the
// bytes of the struct, which say nothing to a reader.
std::ostream& operator<<(std::ostream& out, const ExcludeCase& row)
{
    return out << row.name;
}

class CliExcludeTest : public ::testing::TestWithParam<ExcludeCase>
{
};

TEST_P(CliExcludeTest, LeavesOutWhatThePatternsMatch)
{
    // The process number in the name keeps test programs that run at the same time out of each
    // other's folders. The tests of one program run one after the other, and this one removes the
    // folder before it ends, so the rows can share the name.
    const auto site = std::filesystem::temp_directory_path() /
                      ("quillmoor-exclude-" + std::to_string(::getpid()));
    // The names are chosen so that patterns can go wrong on them: docs/vendor.html is a file that
    // begins like the folder vendor, x.min.html and docs/new/y.min.html share an ending at
    // different depths, and docs holds both pages and folders.
    for (const char* page : {"index.html", "x.min.html", "vendor/a.html", "vendor/lib/b.html",
                             "docs/old/c.html", "docs/vendor.html", "docs/new/y.min.html"}) {
        std::filesystem::create_directories((site / page).parent_path());
        // Each page holds exactly one address, so the audit writes one line of JSON for each page
        // it reads. That makes its output a list of the pages read, which is what the test is
        // after. The temporary stream is closed at the end of the statement, before the program
        // runs.
        std::ofstream(site / page) << "<p>jane@example.org</p>";
    }
    std::vector<std::string> arguments = {"--pages", "--check", "--json"};
    for (const std::string& pattern : GetParam().patterns) {
        arguments.push_back("--exclude=" + pattern);
    }
    // The folder is given with a slash at its end, as users of rsync often write it. The paths in
    // the report must still have a single slash after the folder, or the names cut out below would
    // start with one and match no row.
    arguments.push_back(site.string() + "/");
    const ProcessResult result = runCli(arguments);
    // Removed before anything is compared, so a failing row leaves nothing behind for the next
    // one.
    std::filesystem::remove_all(site);

    std::vector<std::string> read;
    std::istringstream lines(result.standardOutput);
    for (std::string line; std::getline(lines, line);) {
        // The name starts after the folder's path and the slash that follows it, hence the + 1,
        // and runs to the quote that closes the JSON string. From {"file":"SITE/docs/vendor.html",
        // ... this takes docs/vendor.html.
        const auto start = line.find(site.string()) + site.string().size() + 1;
        read.push_back(line.substr(start, line.find('"', start) - start));
    }
    EXPECT_EQ(read, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, CliExcludeTest,
    ::testing::Values(ExcludeCase{"None",
                                  {},
                                  {"docs/new/y.min.html", "docs/old/c.html", "docs/vendor.html",
                                   "index.html", "vendor/a.html", "vendor/lib/b.html",
                                   "x.min.html"}},
                      ExcludeCase{"ANameAtAnyDepth",
                                  {"*.min.html"},
                                  {"docs/old/c.html", "docs/vendor.html", "index.html",
                                   "vendor/a.html", "vendor/lib/b.html"}},
                      ExcludeCase{"AFolderOnly",
                                  {"vendor*/"},
                                  {"docs/new/y.min.html", "docs/old/c.html", "docs/vendor.html",
                                   "index.html", "x.min.html"}},
                      ExcludeCase{"APathBelowTheFolder",
                                  {"docs/old", "/vendor/lib"},
                                  {"docs/new/y.min.html", "docs/vendor.html", "index.html",
                                   "vendor/a.html", "x.min.html"}},
                      ExcludeCase{"APathsWildcardStaysWithinItsFolder",
                                  {"docs/*.html"},
                                  {"docs/new/y.min.html", "docs/old/c.html", "index.html",
                                   "vendor/a.html", "vendor/lib/b.html", "x.min.html"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty argument (an unset variable in a script, say) is named, not dropped in silence.
TEST(CliTest, AnEmptyArgumentIsRefused)
{
    // The good address is still written, as with any other refusal. The quotes in the message are
    // needed here, because without them nothing would show where the empty argument stands.
    const ProcessResult result = runCli({"jane@example.org", ""});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(countOf(result.standardOutput, ">Email me!</a>"), 1u);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: refused: '' (an empty argument is no address)\n");
}

// The standards' rules say what they miss in an address without a dot in its domain, not the
// window's "2 to 4 letters".
TEST(CliTest, TheStandardsRulesNameTheirOwnRule)
{
    // The address a@b is refused under the default rules too, where the test
    // NothingAcceptedWritesNothing expects another reason. The choice of rules therefore has to
    // reach the wording and not just the verdict.
    const ProcessResult result = runCli({"--rules=rfc", "a@b", "user@localhost"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: refused: a@b (the domain needs a dot and a top-level domain after "
              "it, as in example.org)\n"
              "quillmoor-cli: refused: user@localhost (the domain needs a dot and a top-level "
              "domain after it, as in example.org)\n");
    EXPECT_EQ(result.standardOutput, "");
}

// Gives each test a fresh folder with one existing file in it, which stands for a page that a run
// may replace. The tests look at the file, its permissions and the names left in the folder.
// CliPageModeTest builds on the same fixture and puts its sites below this folder.
class CliOutputFileTest : public ::testing::Test
{
protected:
    // The target gets known contents, so a test can tell that it was left alone, and a known mode,
    // so that the check for kept permissions does not depend on the umask of whoever runs the
    // tests. The file has to exist before its permissions can be set.
    void SetUp() override
    {
        directory = std::filesystem::temp_directory_path() /
                    ("quillmoor-cli-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        target = directory / "contact.html";
        writeFile(target, "the page's old contact block");
        std::filesystem::permissions(target, std::filesystem::perms(0644));
    }
    // Deletes symbolic links as links and does not go through them. For a user other than root,
    // every folder below has to be readable again by now, which is why a test that takes
    // permissions away gives them back itself.
    void TearDown() override { std::filesystem::remove_all(directory); }

    // Replaces whatever the file held. Binary mode keeps line ends as they are, and the temporary
    // stream closes the file at the end of the statement, so a program started next sees the whole
    // text. The parent folder has to exist already.
    static void writeFile(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Gives the file's bytes unchanged. A file that cannot be opened gives an empty text and no
    // error, so tests compare the result with known contents.
    static std::string readFile(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Nothing but the target (and what a test put there itself) is left in the folder.
    std::vector<std::string> filesInDirectory() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, so the names are sorted to be comparable with a
        // fixed list. Folders are listed by name but not entered.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path directory;
    // Every test finds this file with the old contact block in it, whether it uses it or not.
    // Tests that walk a folder therefore work in a subfolder, so that this file is not counted
    // among their pages.
    std::filesystem::path target;
};

// Covers both spellings of the option, once before the address and once after it. The list of
// files at the end holds the target alone, so a temporary file that the program may write beside
// it has to be gone when it exits.
TEST_F(CliOutputFileTest, ReplacesTheFileWhenEveryAddressWasAccepted)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-o", target.string(), "jane.doe@example.org"},
          std::vector<std::string>{"jane.doe@example.org", "--output=" + target.string()}}) {
        // Put back before each round: otherwise the second round would find the right contents
        // left by the first and would pass even if the program wrote nothing.
        writeFile(target, "old");
        const ProcessResult result = runCli(arguments);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_EQ(readFile(target), testing::readGolden("one-address.txt"));
    }
    // The page keeps permissions a web server can read.
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0644));
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"contact.html"});
}

// One address is good and one, "jane@exmaple", has no top-level domain. Without -o the good one
// would be written all the same; with it the file is replaced wholly or not at all, and the
// message says that it was left. The snippet of the good address must not remain in the folder
// under another name either.
TEST_F(CliOutputFileTest, LeavesTheFileAsItWasWhenAnAddressIsRefused)
{
    const ProcessResult result =
        runCli({"--output", target.string(), "jane.doe@example.org", "jane@exmaple"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(readFile(target), "the page's old contact block");
    EXPECT_NE(result.standardError.find("refused: jane@exmaple"), std::string::npos);
    EXPECT_NE(result.standardError.find(target.string() + " left as it was"), std::string::npos);
    EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"contact.html"});
}

// The empty input must not empty the file: the old contact block stays where it was.
TEST_F(CliOutputFileTest, LeavesTheFileAsItWasWhenThereIsNoAddress)
{
    const ProcessResult result = runCli({"-o", target.string()}, "");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(readFile(target), "the page's old contact block");
}

// The name given is a symbolic link. Writing a new file and renaming it over that name would
// destroy the link and leave the real page as it was, so the test looks at both: the link is still
// one, and the file behind it has the new contents.
TEST_F(CliOutputFileTest, ReplacesTheFileALinkPointsToAndKeepsTheLink)
{
    const auto link = directory / "link.html";
    std::filesystem::create_symlink(target, link);
    const ProcessResult result = runCli({"-o", link.string(), "jane.doe@example.org"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(target), testing::readGolden("one-address.txt"));
}

TEST_F(CliOutputFileTest, ReportsAFolderThatDoesNotExist)
{
    // The folder is missing, not the file, and the program is not to create it. The message
    // carries the system's reason for the full path as given.
    const auto missing = directory / "no-such-folder" / "contact.html";
    const ProcessResult result = runCli({"-o", missing.string(), "jane.doe@example.org"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: cannot write " + missing.string() + ": No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// The addresses differ by number, since repeats would be written once and spoil the count. The
// last one has a local part of ten million letters and goes through like the others. Links are
// numbered from 0, so 100,001 of them end with unScramble(100000).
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

// The fixture for rewriting and auditing pages. It adds to the temporary folder of its base what
// many tests of this mode need: the text of the notice about the missing page for visitors without
// scripts, and a file's time stamp, which shows whether a page was written at all.
class CliPageModeTest : public CliOutputFileTest
{
protected:
    // What a rewrite says once where links were made in a folder whose top holds no page for
    // visitors without scripts.
    static std::string missingFallback(const std::string& folder)
    {
        // The folder has to be spelled as it was given to the program, because the notice repeats
        // it, once at the start and once in the command it suggests. The text ends in a line end,
        // so it can be joined to the lines before and after it in an exact comparison.
        return "quillmoor-cli: " + folder +
               " holds no quillmoor.html, where the links lead when scripts are off: such "
               "visitors will get \"not found\"; write the page with: quillmoor-cli "
               "--write-fallback " +
               folder + "\n";
    }

    // Tells a page that was left alone from one that was written again with the same bytes, which
    // a comparison of contents cannot do.
    static std::filesystem::file_time_type modified(const std::filesystem::path& path)
    {
        return std::filesystem::last_write_time(path);
    }
};

TEST_F(CliPageModeTest, RewritesTheChangedPagesOfAFolderInPlaceAndTouchesNoOther)
{
    const auto site = directory / "public";
    std::filesystem::create_directories(site / "about");
    const std::string contact = "<p>Write to jane@example.org</p></body>";
    const std::string plain = "<p>Nothing to hide here.</p>";
    writeFile(site / "index.html", plain);
    writeFile(site / "about" / "contact.HTM", contact);
    const std::string style = "p { margin: 0 } /* a@2x.png */";
    writeFile(site / "style.css", style);
    std::filesystem::permissions(site / "about" / "contact.HTM", std::filesystem::perms(0644));
    // A day in the past cannot be confused with the time of the run, even where the file system
    // keeps coarse time stamps. Had the page without an address been written again, its time would
    // have jumped to now.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(site / "index.html", past);

    const ProcessResult result = runCli({"--pages", "--in-place", site.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, missingFallback(site.string()) +
                                        "quillmoor-cli: 2 pages read, 1 changed; 1 address "
                                        "scrambled, 0 left in plain text\n");
    const std::string rewritten = readFile(site / "about" / "contact.HTM");
    // The link takes the address's place in the sentence.
    EXPECT_TRUE(rewritten.starts_with("<p>Write to <a href=\"/quillmoor.html\" "
                                      "onclick=\"javascript:unScramble(0);return false;\">this "
                                      "email address</a></p>"));
    // The script goes in front of the closing body tag that the page already had, so the page
    // still ends with it.
    EXPECT_TRUE(rewritten.ends_with("</script>\r\n</body>"));
    EXPECT_EQ(std::filesystem::status(site / "about" / "contact.HTM").permissions(),
              std::filesystem::perms(0644));
    EXPECT_EQ(readFile(site / "index.html"), plain);
    EXPECT_EQ(modified(site / "index.html"), past);
    EXPECT_EQ(readFile(site / "style.css"), style);

    // A second run finds nothing to do.
    const auto rewrittenAt = modified(site / "about" / "contact.HTM");
    // The rewritten page holds no address in plain text any more, so the second run has nothing to
    // change. Equal bytes and an equal time stamp together show that the page was not even written
    // again, and no second script was added.
    const ProcessResult again = runCli({"--pages", "--in-place", site.string()});
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_EQ(readFile(site / "about" / "contact.HTM"), rewritten);
    EXPECT_EQ(modified(site / "about" / "contact.HTM"), rewrittenAt);
}

TEST_F(CliPageModeTest, NamesWhatIsLeftWithItsPlaceAndFails)
{
    const auto page = directory / "page.html";
    writeFile(page, "<p>ok@example.org</p>\n<!-- old: jane@example.org -->\n");
    const ProcessResult result = runCli({"--pages", page.string()});
    // The exit status is 1 although the page was rewritten, since an address is still readable in
    // it. The rewritten page goes to standard output all the same, and the report to standard
    // error, so the two do not mix.
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.standardOutput.find("unScramble(0)"), std::string::npos);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: " + page.string() +
                  ":2:11: jane@example.org: in a comment, where it cannot be scrambled; left as "
                  "it was\n"
                  "quillmoor-cli: 1 page read, 1 changed; 1 address scrambled, 1 left in plain "
                  "text\n");
}

// Several pages cannot share one standard output, so a folder without --in-place is a usage error
// with exit status 2. The page in the folder has to be untouched, which shows that the check comes
// before any rewriting.
TEST_F(CliPageModeTest, AFolderNeedsInPlace)
{
    writeFile(directory / "page.html", "<p>ok@example.org</p>");
    const ProcessResult result = runCli({"--pages", directory.string()});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: without --in-place, --pages takes one file; give --in-place to "
              "rewrite a folder or several files\n");
    EXPECT_EQ(readFile(directory / "page.html"), "<p>ok@example.org</p>");
}

// A path that is not there gives exit status 1, as a failure of the run and not of the command
// line. The one line is the whole of standard error: with nothing read, no summary follows.
TEST_F(CliPageModeTest, AMissingPathIsNamedAndFails)
{
    const auto missing = directory / "no-such-site";
    const ProcessResult result = runCli({"--pages", "--in-place", missing.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: " + missing.string() + ": no such file or folder\n");
}

// Behind Apache's mod_ext_filter, a page from standard input is named by the request's path.
TEST(CliTest, APageFromStandardInputIsNamedByTheRequestsPath)
{
    // The "+" in the address is refused by the window's rules, which the runs below ask for. That
    // is needed to get a message with a place in it, because a page with nothing left brings no
    // output on standard error. "<p>Write to " has 12 characters, so the column is 13.
    const std::string page = "<p>Write to jane+x@example.org</p>";
    {
        // The inner block ends the life of the variable. The run after it has to name the page
        // "<stdin>", which works only if the environment is as it was before.
        const ScopedEnvironment request({{"DOCUMENT_URI", "/cgi-bin/contact.cgi"}});
        const ProcessResult named = runCli({"--pages", "--rules=window", "-"}, page);
        // Searching backwards from position 0 can match just at the start of the text, so a result
        // of 0 means that the message begins with this prefix.
        EXPECT_EQ(named.standardError.rfind("quillmoor-cli: /cgi-bin/contact.cgi:1:13: "
                                            "jane+x@example.org: refused",
                                            0),
                  0u)
            << named.standardError;
    }
    const ProcessResult plain = runCli({"--pages", "--rules=window", "-"}, page);
    EXPECT_EQ(plain.standardError.rfind("quillmoor-cli: <stdin>:1:13: jane+x@example.org", 0), 0u)
        << plain.standardError;
}

// A path that cannot be followed is named with the system's reason, not as one that names
// nothing; in an audit's JSON in English, whatever the reader's language.
TEST_F(CliPageModeTest, APathThatCannotBeFollowedIsNamedWithTheSystemsReason)
{
    // The link names itself as its target, so resolving it never arrives at a file, and the system
    // gives up with its error for too many links. The path below asks for a page beyond that link.
    // Neither "no such file" nor "not an HTML page" would be true of it.
    std::filesystem::create_directory_symlink("loop", directory / "loop");
    const auto path = directory / "loop" / "page.html";
    const ProcessResult result = runCli({"--pages", "--check", path.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError, "quillmoor-cli: cannot read " + path.string() +
                                        ": Too many levels of symbolic links\n");

    const ScopedEnvironment german({{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}});
    // One run has to speak both languages: the "why" in the JSON stays English, so programs can
    // compare it, while the message on standard error is in German for the person who reads it.
    const ProcessResult json = runCli({"--pages", "--check", "--json", path.string()});
    EXPECT_NE(json.standardOutput.find("\"reason\":\"unreadable-file\",\"why\":\"cannot read " +
                                       path.string() + ": Too many levels of symbolic links\"}"),
              std::string::npos)
        << json.standardOutput;
    EXPECT_NE(json.standardError.find("Zu viele Ebenen aus symbolischen Links"), std::string::npos)
        << json.standardError;
}

// A file named that the tool may not read is named so, not as a file that is no page.
TEST_F(CliPageModeTest, AnUnreadableFileNamedIsNamedWithTheSystemsReason)
{
    // The name ends in .xml, so the program could also call it no HTML page. It cannot know that
    // without reading the file, so the failure to read it has to be reported first.
    const auto feed = directory / "feed.xml";
    writeFile(feed, "<rss/>");
    std::filesystem::permissions(feed, std::filesystem::perms::none);
    // The folder is opened to everyone so that the user "nobody", as whom the program may run
    // below, can get as far as the file. The refusal then comes from the file's own mode.
    std::filesystem::permissions(directory, std::filesystem::perms::all);
    std::vector<std::string> arguments = {"--pages", "--check", feed.string()};
    std::string program = QUILLMOOR_CLI_PATH;
    if (::geteuid() == 0) {
        // Root reads any file: the run is a user's.
        arguments.insert(arguments.begin(), {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                             "--", QUILLMOOR_CLI_PATH});
        program = "/usr/bin/setpriv";
    }
    const ProcessResult result = testing::runProcess(program, arguments);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: cannot read " + feed.string() + ": Permission denied\n");
}

// A link to a page outside the site is named and its page kept; a read-only page is named and
// kept; a hard-linked page gets a file of its own, so that the other name (here a snapshot
// outside the site) keeps its bytes; the rewritten pages keep their owner and group.
TEST_F(CliPageModeTest, RewritesEachKindOfPageAsItsOwnerExpects)
{
    // The site gets one page of each kind: linked.html leads to a file outside, locked.html is
    // read-only, hard.html shares its bytes with a name outside, and owned.html belongs to someone
    // else where the tests run as root. All four hold the same text, so a page was changed exactly
    // if it differs from it.
    const auto site = directory / "public";
    std::filesystem::create_directories(site);
    const std::string page = "<p>Write to jane@example.org</p>";
    writeFile(directory / "shared.html", page);
    std::filesystem::create_symlink(directory / "shared.html", site / "linked.html");
    writeFile(site / "locked.html", page);
    // The mode would not stop root from writing, yet the same report is expected when the tests
    // run as root. The program therefore has to go by the mode itself and cannot rely on the write
    // to fail.
    std::filesystem::permissions(site / "locked.html", std::filesystem::perms(0444));
    writeFile(site / "hard.html", page);
    std::filesystem::create_hard_link(site / "hard.html", directory / "snapshot.html");
    writeFile(site / "owned.html", page);
    // Giving a file to another owner takes root's rights, so that part is done and checked for
    // root alone. The two numbers need no accounts behind them; they are unlikely to be anyone's
    // by chance, so finding them again shows that they were carried over.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((site / "owned.html").c_str(), 1234, 5678), 0);
    }

    const ProcessResult result = runCli({"--pages", "--in-place", site.string()});
    EXPECT_EQ(result.exitStatus, 1);
    // The pages are reported in the order of their paths. The numbers add up as follows: 4 pages
    // read, of which hard.html and owned.html were changed; locked.html is the one that could not
    // be written; the addresses of linked.html and locked.html are the 2 left.
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: " + (site / "hard.html").string() +
                  ": written as a file of its own; its 1 other hard link keeps the page as it "
                  "was\n"
                  "quillmoor-cli: " +
                  (site / "linked.html").string() +
                  ": reached through a link that leads outside the folder given; left as it was "
                  "(--follow-links writes it)\n"
                  "quillmoor-cli: cannot write " +
                  (site / "locked.html").string() + ", left as it was: it is read-only\n" +
                  missingFallback(site.string()) +
                  "quillmoor-cli: 4 pages read, 2 changed, 1 could not be written; 2 addresses "
                  "scrambled, 2 left in plain text\n");
    EXPECT_TRUE(std::filesystem::is_symlink(site / "linked.html"));
    EXPECT_EQ(readFile(directory / "shared.html"), page);
    EXPECT_EQ(readFile(site / "locked.html"), page);
    EXPECT_NE(readFile(site / "hard.html"), page);
    // The name outside the site keeps the old bytes. Writing into the existing file would have
    // changed both names at once, since hard links are names of one file.
    EXPECT_EQ(readFile(directory / "snapshot.html"), page);
    EXPECT_NE(readFile(site / "owned.html"), page);
    if (root) {
        // The word struct is needed because stat is also the name of the function called below,
        // which would hide the type. The empty braces set every field to zero.
        struct stat owned
        {
        };
        ASSERT_EQ(::stat((site / "owned.html").c_str(), &owned), 0);
        EXPECT_EQ(owned.st_uid, 1234u);
        EXPECT_EQ(owned.st_gid, 5678u);
    }
}

// Folders reached through links are walked as a web server serves them: each real page once,
// and a link back up ends there.
TEST_F(CliPageModeTest, WalksLinkedFoldersOnceEach)
{
    const auto site = directory / "public";
    const auto shared = directory / "shared";
    std::filesystem::create_directories(site);
    std::filesystem::create_directories(shared);
    writeFile(site / "index.html", "<p>jane@example.org</p>");
    writeFile(shared / "page.html", "<p>bob@example.com</p>");
    // Three links of different kinds: "docs" leads out of the site, "again" leads to "docs" and so
    // to the same folder a second time, and "loop" leads to the site itself. A walk that did not
    // remember where it had been would read page.html twice and would go round through "loop"
    // without an end. The expected count is 2 pages.
    std::filesystem::create_directory_symlink(shared, site / "docs");
    std::filesystem::create_directory_symlink("docs", site / "again");
    std::filesystem::create_directory_symlink(".", site / "loop");

    // Folders outside the site are written only where the publisher asks for it.
    const ProcessResult result = runCli({"--pages", "--in-place", "--follow-links", site.string()});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, missingFallback(site.string()) +
                                        "quillmoor-cli: 2 pages read, 2 changed; 2 addresses "
                                        "scrambled, 0 left in plain text\n");
    // The page outside the site was really rewritten, which --follow-links permits; the test
    // before this one expects such a page to be left without that option.
    EXPECT_EQ(readFile(shared / "page.html").find("bob@"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(site / "docs"));
}

// Places count the page's own characters: a windows-1252 byte is one.
TEST_F(CliPageModeTest, PlacesInAWindows1252PageCountItsBytes)
{
    const auto page = directory / "page.html";
    // The three bytes are chosen because they also form one valid UTF-8 character. Read as
    // windows-1252, as the page declares, they are three characters, and with "<p>" and the blank
    // the address starts in column 8. Read as UTF-8 it would start in column 6.
    writeFile(page, "<meta charset=windows-1252>\n<p>\xE9\x96\xA0 jane+x@example.org</p>\n");
    const ProcessResult result = runCli({"--pages", "--rules=window", page.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: " + page.string() +
                  ":2:8: jane+x@example.org: refused: outside double quotes only the letters A "
                  "to Z, digits, \".\", \"_\", \"-\", \"~\", \"#\" and one \"@\" may stand\n"
                  "quillmoor-cli: 1 page read, 0 changed; 0 addresses scrambled, 1 left in "
                  "plain text\n");
}

TEST_F(CliPageModeTest, AFileThatIsNoPageIsNamedAndLeft)
{
    const auto site = directory / "public";
    std::filesystem::create_directories(site);
    // The length is given because the bytes hold zeros, and a string made from the bare literal
    // would stop at the first of them, after 8 bytes. It has to match the literal: 8 bytes of
    // signature, 4 up to the second carriage return, 4 letters, a blank and 16 characters of
    // address make 33.
    const std::string image("\x89PNG\r\n\x1A\n\0\0\0\rIHDR jane@example.org", 33);
    writeFile(site / "logo.html", image);
    const ProcessResult result = runCli({"--pages", "--in-place", site.string()});
    // The name says that it is a page, but its first bytes do not. It counts as read, and the
    // address inside it does not count as left, so the run succeeds. A file that is named on the
    // command line and is no page fails the run, as a later test shows.
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: " + (site / "logo.html").string() +
                  ":1:1: not an HTML page: it starts as a PNG image does; left as it was\n"
                  "quillmoor-cli: 1 page read, 0 changed; 0 addresses scrambled, 0 left in "
                  "plain text\n");
    EXPECT_EQ(readFile(site / "logo.html"), image);
}

TEST_F(CliPageModeTest, KeptDomainsAreCountedAndNotLeft)
{
    const auto page = directory / "page.html";
    // The page has one address below a kept domain, one at it and one elsewhere. The option is
    // given twice and in both spellings, and the second one must not replace the first:
    // example.org still has to hold after example.net was given.
    writeFile(page, "<p>list@lists.example.org, jane@example.org, bob@example.com</p>");
    const ProcessResult result = runCli(
        {"--pages", "--keep-domain", "example.org", "--keep-domain=example.net", page.string()});
    // Addresses that are kept on purpose have a count of their own and do not make the run fail,
    // unlike addresses that are left because they could not be scrambled.
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "quillmoor-cli: 1 page read, 1 changed; 1 address "
                                    "scrambled, 2 kept at their domains, 0 left in plain text\n");
    EXPECT_NE(result.standardOutput.find("<p>list@lists.example.org, jane@example.org, <a "),
              std::string::npos);
}

// However many pages are rewritten at once, the reports, the summary, the exit status and every
// byte written are those of one page at a time, false addresses included.
TEST_F(CliPageModeTest, AnyNumberOfJobsGivesTheSameResult)
{
    const auto make = [&](const std::filesystem::path& site) {
        for (int section = 0; section < 6; ++section) {
            const auto folder = site / ("s" + std::to_string(section));
            std::filesystem::create_directories(folder);
            for (int page = 0; page < 7; ++page) {
                const std::string n = std::to_string(section * 10 + page);
                std::string text = "<p>Nothing here " + n + ".</p>";
                if (page % 2 == 0) {
                    text = "<p>Write to jane" + n + "@example.org</p><!-- old" + n +
                           "@example.org -->\n<p>rand@0.8." + n + " and x+" + n +
                           "@example.com</p></body>";
                }
                writeFile(folder / ("p" + n + ".html"), text);
            }
        }
    };
    // Each run rewrites its pages in place, so it needs a site of its own. The two are built by
    // the same function and are equal but for the folder's name.
    const auto one = directory / "one";
    const auto four = directory / "four";
    make(one);
    make(four);
    const ProcessResult sequential =
        runCli({"--pages", "--in-place", "--false-addresses", "-j", "1", one.string()});
    const ProcessResult parallel =
        runCli({"--pages", "--in-place", "--false-addresses", "--jobs=4", four.string()});
    EXPECT_EQ(sequential.exitStatus, 1);
    EXPECT_EQ(parallel.exitStatus, sequential.exitStatus);
    std::string expected = sequential.standardError;
    // The reports name the pages by path, so the first site's path is exchanged for the second's
    // before they are compared. The search may go on from the same position, because the text put
    // in does not contain the text looked for.
    for (std::size_t at = expected.find(one.string()); at != std::string::npos;
         at = expected.find(one.string(), at)) {
        expected.replace(at, one.string().size(), four.string());
    }
    EXPECT_EQ(parallel.standardError, expected);
    // Without this check, two runs that both did nothing would also agree. The numbers tie the
    // comparison to a run with pages changed, addresses scrambled and addresses left.
    EXPECT_NE(expected.find("42 pages read, 24 changed; 48 addresses scrambled, 24 left"),
              std::string::npos)
        << expected;
    // Goes through the first site and compares each file with the one at the same relative path in
    // the second. With --false-addresses on, this also shows that the false addresses of a page do
    // not depend on which job came to it first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(one)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(readFile(four / std::filesystem::relative(entry.path(), one)),
                      readFile(entry.path()))
                << entry.path();
        }
    }
}

TEST_F(CliPageModeTest, StandardInputIsOnePageForStandardOutput)
{
    const std::string page = "<p>Write to jane@example.org</p>\n<!-- x@example.com --></body>";
    const ProcessResult result = runCli({"--pages", "-"}, page);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_TRUE(result.standardOutput.starts_with("<p>Write to <a href=\"/quillmoor.html\" "
                                                  "onclick=\"javascript:unScramble(0);"))
        << result.standardOutput;
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: <stdin>:2:6: x@example.com: in a comment, where it cannot be "
              "scrambled; left as it was\n"
              "quillmoor-cli: 1 page read, 1 changed; 1 address scrambled, 1 left in plain "
              "text\n");

    // A page without addresses still has to arrive in the output file, replacing the old contact
    // block that the fixture put there. Skipping the write because nothing changed would leave the
    // wrong page.
    const ProcessResult toFile = runCli({"--pages", "-o", target.string(), "-"}, "<p>none</p>");
    EXPECT_EQ(toFile.exitStatus, 0);
    EXPECT_EQ(toFile.standardOutput, "");
    EXPECT_EQ(readFile(target), "<p>none</p>");

    // Behind a web server it runs for every page served: where nothing is left it is silent.
    const ProcessResult clean = runCli({"--pages", "-"}, "<p>Write to jane@example.org</p>");
    EXPECT_EQ(clean.exitStatus, 0);
    EXPECT_NE(clean.standardOutput.find("unScramble(0)"), std::string::npos);
    EXPECT_EQ(clean.standardError, "");
}

// The audit names every address in plain text, the ones the page mode would scramble too, and
// changes nothing; after the page mode has run, it finds none.
TEST_F(CliPageModeTest, CheckNamesEveryExposedAddressAndWritesNothing)
{
    const auto site = directory / "public";
    std::filesystem::create_directories(site / "about");
    // One address of each kind: in the text, in a comment and in a mailto: link. The first and the
    // third would be scrambled by a rewrite and the second would not, but to the audit all three
    // stand in plain text, which gives the 3 in its summary.
    const std::string page = "<p>Write to jane@example.org</p>\n<!-- old@example.com -->\n"
                             "<a href=\"mailto:bob@example.net\">Bob</a></body>";
    writeFile(site / "about" / "index.html", page);
    writeFile(site / "index.html", "<p>Nothing here.</p>");
    // The page is made a day old so that any write by the audit would show in its time stamp, even
    // one that put back the same bytes.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(site / "about" / "index.html", past);
    const std::string file = (site / "about" / "index.html").string();

    const ProcessResult check = runCli({"--pages", "--check", site.string()});
    EXPECT_EQ(check.exitStatus, 1);
    EXPECT_EQ(check.standardOutput, "");
    // The third finding is placed at column 9: '<a href=' takes up 8 characters, so this is the
    // quote that opens the attribute's value and not the first letter of the address.
    EXPECT_EQ(check.standardError,
              "quillmoor-cli: " + file +
                  ":1:13: jane@example.org: would become a link that opens it when clicked\n"
                  "quillmoor-cli: " +
                  file +
                  ":2:6: old@example.com: in a comment, where it cannot be scrambled; would be "
                  "left as it is\n"
                  "quillmoor-cli: " +
                  file +
                  ":3:9: bob@example.net: a mailto: link that would open it when clicked\n"
                  "quillmoor-cli: 2 pages read; 3 addresses stand in plain text\n");
    EXPECT_EQ(readFile(site / "about" / "index.html"), page);
    EXPECT_EQ(modified(site / "about" / "index.html"), past);

    const ProcessResult json = runCli({"--pages", "--check", "--json", site.string()});
    EXPECT_EQ(json.exitStatus, 1);
    // The same three findings in the same order, one object to a line. "action" and "reason" are
    // the fixed words that a program can test, while "why" repeats the sentence of the plain
    // report. The findings go to standard output here, and just the summary remains on standard
    // error.
    EXPECT_EQ(json.standardOutput,
              "{\"file\":\"" + file +
                  "\",\"line\":1,\"column\":13,\"address\":\"jane@example.org\",\"action\":"
                  "\"scramble\",\"reason\":\"in-text\",\"why\":\"would become a link that opens it "
                  "when clicked\"}\n"
                  "{\"file\":\"" +
                  file +
                  "\",\"line\":2,\"column\":6,\"address\":\"old@example.com\",\"action\":"
                  "\"leave\",\"reason\":\"in-comment\",\"why\":\"in a comment, where it cannot be "
                  "scrambled; would be left as it is\"}\n"
                  "{\"file\":\"" +
                  file +
                  "\",\"line\":3,\"column\":9,\"address\":\"bob@example.net\",\"action\":"
                  "\"scramble\",\"reason\":\"mailto-link\",\"why\":\"a mailto: link that would "
                  "open it when clicked\"}\n");
    EXPECT_EQ(json.standardError, "quillmoor-cli: 2 pages read; 3 addresses stand in plain text\n");

    // The page is replaced by one whose address can be scrambled. With the old page the address in
    // the comment would survive the rewrite, and the audit after it would rightly fail again.
    writeFile(site / "about" / "index.html", "<p>Write to jane@example.org</p>");
    runCli({"--pages", "--in-place", site.string()});
    const ProcessResult after = runCli({"--pages", "--check", site.string()});
    EXPECT_EQ(after.exitStatus, 0);
    EXPECT_EQ(after.standardError,
              "quillmoor-cli: 2 pages read; 0 addresses stand in plain text\n");
}

// A file named on the command line is held to the folders' rule, or to what its bytes show: a
// script, data or a feed is named and left byte for byte.
TEST_F(CliPageModeTest, FilesThatAreNoPagesAreNamedAndLeft)
{
    const auto site = directory / "public";
    std::filesystem::create_directories(site);
    // The map keeps its entries sorted by name, and the same entries are used to write the files
    // and later to compare them. Each holds an address in plain text, so a program that took any
    // file for a page would change it.
    const std::map<std::string, std::string> others = {
        {"app.js", "var contact = 'jane@example.org';\n"},
        {"data.json", "{\"mail\": \"jane@example.org\"}\n"},
        {"index.xml", "<?xml version=\"1.0\"?><rss><channel><managingEditor>jane@example.org"
                      "</managingEditor></channel></rss>\n"}};
    for (const auto& [name, text] : others) {
        writeFile(site / name, text);
    }
    // The ending is not that of a page, but the contents begin with an HTML doctype. This is the
    // case where the bytes decide, and the file has to be rewritten.
    writeFile(site / "contact.php", "<!DOCTYPE html>\n<p>bob@example.com</p>");
    writeFile(site / "index.html", "<p>jane@example.org</p>");

    const ProcessResult result =
        runCli({"--pages", "--in-place", (site / "app.js").string(),
                (site / "contact.php").string(), (site / "data.json").string(),
                (site / "index.html").string(), (site / "index.xml").string()});
    EXPECT_EQ(result.exitStatus, 1);
    // The three files that are no pages do not count as read, so the summary speaks of 2 pages.
    // Their reports have no line and column, because they concern the file as a whole, and they
    // are what makes the exit status 1.
    EXPECT_EQ(result.standardError,
              "quillmoor-cli: " + (site / "app.js").string() +
                  ": not an HTML page; left as it was\n"
                  "quillmoor-cli: " +
                  (site / "data.json").string() +
                  ": not an HTML page; left as it was\n"
                  "quillmoor-cli: " +
                  (site / "index.xml").string() +
                  ": not an HTML page; left as it was\n"
                  "quillmoor-cli: 2 pages read, 2 changed; 2 addresses scrambled, 0 left in "
                  "plain text\n");
    for (const auto& [name, text] : others) {
        EXPECT_EQ(readFile(site / name), text) << name;
    }
    EXPECT_EQ(readFile(site / "contact.php").find("bob@"), std::string::npos);

    // An audit's JSON names such a file as the text does.
    const ProcessResult audit =
        runCli({"--pages", "--check", "--json", (site / "app.js").string()});
    EXPECT_EQ(audit.exitStatus, 1);
    EXPECT_EQ(audit.standardOutput, "{\"file\":\"" + (site / "app.js").string() +
                                        "\",\"line\":1,\"column\":1,\"address\":null,\"action\":"
                                        "\"leave\",\"reason\":\"not-html\",\"why\":\"not an HTML "
                                        "page; would be left as it is\"}\n");
}

// A check pointed at a folder without pages, or at a path that is not there, fails: a CI guard
// pointed at the wrong folder must not pass.
TEST_F(CliPageModeTest, FindingNoPageFails)
{
    const auto empty = directory / "empty";
    std::filesystem::create_directories(empty / "css");
    // The site is not empty on disk: it has a folder and a style sheet, but nothing that counts as
    // a page.
    writeFile(empty / "css" / "site.css", "p { color: red }");
    for (const std::vector<std::string>& form :
         {std::vector<std::string>{"--check"}, {"--check", "--json"}, {"--in-place"}}) {
        // --pages comes first, then the form under test, then the folder. The audit, the audit in
        // JSON and the rewrite have to give the same message and status, and the JSON form has to
        // leave standard output empty.
        std::vector<std::string> arguments = {"--pages"};
        arguments.insert(arguments.end(), form.begin(), form.end());
        arguments.push_back(empty.string());
        const ProcessResult result = runCli(arguments);
        EXPECT_EQ(result.exitStatus, 1) << form.back();
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_EQ(result.standardError,
                  "quillmoor-cli: no HTML page (*.html, *.htm) found under the paths given\n");
    }
}

// An address on a page is published already: the page mode takes what the standards allow, and
// --rules=window restricts it.
// How many links a rewritten page holds.
std::size_t scriptAddressCount(const std::string& page)
{
    // The whole opening of the attribute is searched for, not just the function's name, because
    // the script names the function as well: the snippet for one address in an earlier test holds
    // "unScramble(" three times.
    return countOf(page, "onclick=\"javascript:unScramble(");
}

TEST_F(CliPageModeTest, TheStandardsRulesAreThePageModesOwn)
{
    // One address has a "+" in its local part, the other a top-level domain of more than four
    // letters. The window's rules refuse both, so the number of links made shows which rules
    // applied.
    const std::string page = "<p>jane+news@example.org, hello@studio.photography</p>";
    const ProcessResult standards = runCli({"--pages", "-"}, page);
    EXPECT_EQ(standards.exitStatus, 0) << standards.standardError;
    EXPECT_EQ(scriptAddressCount(standards.standardOutput), 2u) << standards.standardOutput;
    const ProcessResult window = runCli({"--pages", "--rules=window", "-"}, page);
    EXPECT_EQ(window.exitStatus, 1);
    // With both addresses refused there is nothing to rewrite. The page comes out byte for byte as
    // it went in, and no script is added to it.
    EXPECT_EQ(window.standardOutput, page);
    EXPECT_NE(window.standardError.find("2 left in plain text"), std::string::npos);
}

// A mailto: link whose text shows its address is one place a reader meets it: the check and the
// rewrite count it once, and a page left whole is a JSON object of its own.
TEST_F(CliPageModeTest, CheckAndRewriteCountEachAddressOnce)
{
    const auto site = directory / "public";
    std::filesystem::create_directories(site);
    // The page holds four addresses by the tool's count: jane in a link that shows her address,
    // counted once; a and b as the two recipients of one link, where the a in the link's text adds
    // nothing; and bob in the plain text.
    writeFile(site / "index.html", "<p><a href=\"mailto:jane@example.org\">jane@example.org</a>, "
                                   "<a href=\"mailto:a@example.com,b@example.com\">a@example.com"
                                   "</a> or bob@example.net</p>");
    // The length is needed because of the zero byte after the signature: 8 bytes, the zero and 16
    // characters of address make 25.
    writeFile(site / "logo.html", std::string("\x89PNG\r\n\x1A\n\0jane@example.org", 25));
    const ProcessResult check = runCli({"--pages", "--check", "--json", site.string()});
    EXPECT_EQ(check.exitStatus, 1);
    // Four lines for the addresses and one for logo.html, which is reported as a whole. That last
    // line is an object of its own but not an address, so the summary still says 4.
    EXPECT_EQ(countOf(check.standardOutput, "\n"), 5u) << check.standardOutput;
    EXPECT_EQ(countOf(check.standardOutput, "\"reason\":\"several-recipients\""), 2u);
    EXPECT_NE(check.standardOutput.find("\"line\":1,\"column\":1,\"address\":null,\"action\":"
                                        "\"leave\",\"reason\":\"not-html\""),
              std::string::npos)
        << check.standardOutput;
    EXPECT_EQ(check.standardError,
              "quillmoor-cli: 2 pages read; 4 addresses stand in plain text\n");

    // The rewrite reaches the same total of four: jane and bob are scrambled, while the link with
    // two recipients stays and leaves a and b in plain text.
    const ProcessResult rewrite = runCli({"--pages", "--in-place", site.string()});
    EXPECT_NE(rewrite.standardError.find("2 addresses scrambled, 2 left in plain text"),
              std::string::npos)
        << rewrite.standardError;
}

// What reads as an address inside a URL or a command is named and counted apart: it fails no
// audit, and no rewrite, unless the audit is strict.
TEST_F(CliPageModeTest, AddressesInUrlsAndCommandsFailOnlyAStrictAudit)
{
    const auto site = directory / "archive";
    std::filesystem::create_directories(site);
    // The first text that looks like an address is part of a URL, the second names a user and host
    // in a git command. A link in place of either would break what the reader is meant to copy.
    writeFile(site / "index.html",
              "<p>See https://lists.example.org/msgid/20140211.GX24404@rzlab.example.edu or run "
              "git clone git@example.com:owner/repo.git</p>");
    // Shared by the plain and the strict audit, since strictness changes the exit status and not
    // the count. The two finds have a part of the summary to themselves and are not among the 0
    // addresses.
    const std::string summary = "quillmoor-cli: 1 page read; 0 addresses stand in plain text; 2 "
                                "inside URLs or commands, left as they are\n";

    const ProcessResult check = runCli({"--pages", "--check", "--json", site.string()});
    EXPECT_EQ(check.exitStatus, 0) << check.standardError;
    EXPECT_EQ(check.standardError, summary);
    EXPECT_NE(check.standardOutput.find("\"address\":\"20140211.GX24404@rzlab.example.edu\","
                                        "\"action\":\"leave\",\"reason\":\"in-url\""),
              std::string::npos)
        << check.standardOutput;
    EXPECT_NE(check.standardOutput.find("\"reason\":\"remote\""), std::string::npos);

    const ProcessResult strict = runCli({"--pages", "--check", "--strict", site.string()});
    EXPECT_EQ(strict.exitStatus, 1);
    // Only the end is compared, because the finds themselves are named in lines before the
    // summary. The JSON form above puts them on standard output, which is why its standard error
    // could be compared whole.
    EXPECT_TRUE(strict.standardError.ends_with(summary)) << strict.standardError;

    const ProcessResult rewrite = runCli({"--pages", "--in-place", site.string()});
    EXPECT_EQ(rewrite.exitStatus, 0) << rewrite.standardError;
    EXPECT_TRUE(rewrite.standardError.ends_with(
        "quillmoor-cli: 1 page read, 0 changed; 0 addresses scrambled, 0 left in plain text; 2 "
        "inside URLs or commands, left as they are\n"))
        << rewrite.standardError;
}

// A filter answers with a page whatever becomes of the rewrite: the page as it came, with why on
// standard error and exit status 1, where it could not be rewritten.
TEST(CliFilterTest, AnswersWithThePageWhenItCannotBeRewritten)
{
    // The page opens 30,000 elements inside each other, far beyond the 2000 that the message names
    // as the limit. The address at its end would otherwise be scrambled, so an output equal to the
    // input shows that the rewrite was given up as a whole and not halfway.
    std::string deep;
    for (int k = 0; k < 30'000; ++k) {
        deep += "<div>";
    }
    deep += "jane@example.org";
    const ProcessResult result = runCli({"--pages", "-"}, deep);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardOutput, deep);
    EXPECT_NE(result.standardError.find("<stdin>:1:1: in a page that nests its elements more "
                                        "than 2000 deep"),
              std::string::npos)
        << result.standardError;
}

#if defined(__SANITIZE_ADDRESS__)
// A constant in place of a conditional around the test keeps the test compiled in both kinds of
// build, so it cannot go stale in one of them. The macro is one that GCC defines when
// AddressSanitizer is on.
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif

TEST(CliFilterTest, AnswersWithThePageWhenMemoryIsRefused)
{
    if (UnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
    }
    // 400,000 addresses, each becoming a link: the rewrite needs several times the page's
    // memory, which the limit does not leave it.
    std::string page = "<p>";
    // The number makes each address different. The page comes to about 9 million bytes: 17 fixed
    // characters for each address and up to 6 digits.
    for (int k = 0; k < 400'000; ++k) {
        page += "jane" + std::to_string(k) + "@example.org ";
    }
    // The shell sets the limit for itself and then becomes the tool through exec, so the limit
    // holds for the tool and not for the test program. ulimit -v counts in units of 1024 bytes.
    // The word after the command text becomes $0, which passes the path without quoting it into
    // the script, and && keeps the tool from running without the limit.
    const ProcessResult result = testing::runProcess(
        "/bin/sh", {"-c", "ulimit -v 500000 && exec \"$0\" --pages -", QUILLMOOR_CLI_PATH}, page);
    EXPECT_EQ(result.exitStatus, 1);
    // The size is compared first, and the contents then as a plain truth value. A failure thus
    // prints two numbers and a "false", where EXPECT_EQ on the texts would print millions of
    // characters.
    EXPECT_EQ(result.standardOutput.size(), page.size());
    EXPECT_TRUE(result.standardOutput == page);
    EXPECT_NE(result.standardError.find("cannot rewrite <stdin>: std::bad_alloc"),
              std::string::npos)
        << result.standardError;
}

// The tool as a user whom folders' modes bind: as itself, or where the tests run as root, as
// nobody (whose files a test hands over with handOver).
constexpr uid_t Nobody = 65534;

// Root passes over the modes of files and folders, so a test about missing permissions would prove
// nothing if the tool ran as root. For any other user the tool is started directly. The numbers
// given to setpriv have to equal the constant Nobody, with which handOver changes the owner;
// otherwise the tool could not write the files it was given.
ProcessResult runUnprivileged(const std::vector<std::string>& arguments)
{
    if (::geteuid() != 0) {
        return runCli(arguments);
    }
    std::vector<std::string> all = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                    QUILLMOOR_CLI_PATH};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return testing::runProcess("/usr/bin/setpriv", all);
}

// Makes a finished folder the property of the user under whom runUnprivileged starts the tool. It
// has to be called after the files are there, because later ones would belong to root. Where the
// tests do not run as root the files already have the right owner, and nothing is done.
void handOver(const std::filesystem::path& folder)
{
    if (::geteuid() != 0) {
        return;
    }
    // lchown changes a symbolic link itself and not what it points to, so nothing outside the
    // folder can change hands. A failed assertion leaves this function but not the test that
    // called it; the test goes on with the failure recorded.
    ASSERT_EQ(::lchown(folder.c_str(), Nobody, Nobody), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), Nobody, Nobody), 0);
    }
}

// A site's pages reached by two hard links, through a link to a folder, and beside a folder the
// tool may not read: the report is the same for one job and for four, however the jobs' work
// interleaves.
TEST_F(CliPageModeTest, HardLinksAndLinkedFoldersGiveTheSameReportForAnyNumberOfJobs)
{
    // Builds a site with 12 pages in "a", each with a second hard link in "b", so 24 names for 12
    // files. "b/again" leads back to "a" and must add no pages. The folder "private" is handed
    // over like the rest and then loses its read permission, after which the tool can enter it but
    // not list it.
    const auto make = [&](const std::filesystem::path& site) {
        std::filesystem::create_directories(site / "a");
        std::filesystem::create_directories(site / "b");
        std::filesystem::create_directories(site / "empty");
        for (int k = 0; k < 12; ++k) {
            const std::string n = std::to_string(k);
            writeFile(site / "a" / ("p" + n + ".html"),
                      "<p>Write to jane" + n + "@example.org</p>");
            std::filesystem::create_hard_link(site / "a" / ("p" + n + ".html"),
                                              site / "b" / ("p" + n + ".html"));
        }
        std::filesystem::create_directory_symlink("../a", site / "b" / "again");
        std::filesystem::create_directories(site / "private");
        writeFile(site / "private" / "secret.html", "<p>secret@example.org</p>");
        handOver(site);
        // Passed through by a web server, not listed by the tool.
        std::filesystem::permissions(site / "private", std::filesystem::perms(0311));
    };
    // Rewrites a fresh copy of the site with the given number of jobs and returns the result with
    // the site's path replaced by SITE. Without that, reports from copies in different folders
    // could not be compared.
    const auto rewriteWith = [&](const std::string& jobs, const std::string& name) {
        const auto site = directory / name;
        make(site);
        ProcessResult result =
            runUnprivileged({"--pages", "--in-place", "--jobs=" + jobs, site.string()});
        // The folder gets its read permission back as soon as the run is over, because the removal
        // of the site, here or in TearDown, has to list it when the tests do not run as root.
        std::filesystem::permissions(site / "private", std::filesystem::perms(0755));
        for (auto at = result.standardError.find(site.string()); at != std::string::npos;
             at = result.standardError.find(site.string(), at)) {
            result.standardError.replace(at, site.string().size(), "SITE");
        }
        return result;
    };
    const ProcessResult one = rewriteWith("1", "one");
    EXPECT_EQ(one.exitStatus, 1) << one.standardError;
    // The run with one job is compared with a fixed text, so the runs below are measured against a
    // result known to be right. Each of the 24 names counts as a page read and changed, and the
    // pages of "private" are missing from the numbers. No line speaks of hard links, since both
    // names of each page lie inside the site.
    EXPECT_EQ(one.standardError,
              "quillmoor-cli: cannot read SITE/private: Permission denied\n" +
                  missingFallback("SITE") +
                  "quillmoor-cli: 24 pages read, 24 changed; 24 addresses scrambled, 0 left in "
                  "plain text\n");
    // Four rounds, each with a new copy, give the jobs several chances to meet in a different
    // order; a single round might agree by luck. Each copy is removed at once, after its
    // permissions have been restored.
    for (int run = 0; run < 4; ++run) {
        const std::string name = "four" + std::to_string(run);
        const ProcessResult four = rewriteWith("4", name);
        EXPECT_EQ(four.exitStatus, one.exitStatus);
        EXPECT_EQ(four.standardError, one.standardError);
        std::filesystem::remove_all(directory / name);
    }
}

// A folder that the tool may not list (one a web server may pass through) is named with the
// system's reason and fails the run; the walk goes on past it. Run as an unprivileged user, for
// whom the folder's mode holds.
TEST(CliWalkTest, AFolderThatCannotBeReadIsNamedAndFails)
{
    // This test has no fixture, so it makes and removes a folder of its own, with the process
    // number in its name.
    const auto site = std::filesystem::temp_directory_path() /
                      ("quillmoor-unreadable-" + std::to_string(::getpid()));
    std::filesystem::create_directories(site / "private");
    std::ofstream(site / "index.html") << "<p>Hello</p>";
    std::ofstream(site / "private" / "index.html") << "<p>secret@example.org</p>";
    namespace perms = std::filesystem;
    // Opened to everyone, so that the user "nobody" can walk the site whatever umask the tests run
    // under. The obstacle is then the inner folder alone.
    std::filesystem::permissions(site, perms::perms::all);
    // Write and enter for the owner, enter for the rest, and read for no one: 0311. This stops the
    // listing both where the tool runs as the folder's owner and where it runs as someone else. A
    // file inside could still be opened by its name.
    std::filesystem::permissions(site / "private",
                                 perms::perms::owner_write | perms::perms::owner_exec |
                                     perms::perms::group_exec | perms::perms::others_exec);
    const ProcessResult check = runUnprivileged({"--pages", "--check", site.string()});
    const ProcessResult json = runUnprivileged({"--pages", "--check", "--json", site.string()});
    // The order of these steps matters: both runs need the folder closed, the removal needs it
    // open again, and the comparisons come last so that a failure leaves nothing behind.
    std::filesystem::permissions(site / "private", perms::perms::owner_all);
    std::filesystem::remove_all(site);

    EXPECT_EQ(check.exitStatus, 1);
    // The page beside the closed folder is still read and counted. The summary finds no address,
    // so the exit status of 1 comes from the folder that could not be read.
    EXPECT_EQ(check.standardError, "quillmoor-cli: cannot read " + (site / "private").string() +
                                       ": Permission denied\nquillmoor-cli: 1 page read; 0 "
                                       "addresses stand in plain text\n");
    EXPECT_EQ(json.exitStatus, 1);
    EXPECT_EQ(json.standardOutput, "{\"file\":\"" + (site / "private").string() +
                                       "\",\"line\":1,\"column\":1,\"address\":null,"
                                       "\"action\":\"leave\",\"reason\":\"unreadable-folder\","
                                       "\"why\":\"cannot read " +
                                       (site / "private").string() + ": Permission denied\"}\n");
}

// In German the messages and the summary are German, with their plural forms; what programs read
// (the place of a finding, the JSON, the exit status) stays as it is.
TEST_F(CliPageModeTest, SpeaksTheUsersLanguageWhereAPersonReads)
{
    const auto page = directory / "page.html";
    writeFile(page, "<p>jane@example.org</p>\n<!-- old@example.com -->\n");
    // Holds to the end of the test, so every run below is a German one.
    const ScopedEnvironment german({{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}});

    // The JSON has its "why" in English, while the summary on standard error is German. The two
    // plurals in that summary differ, one page and two addresses, so both forms are needed for it
    // to read correctly.
    const ProcessResult check = runCli({"--pages", "--check", "--json", page.string()});
    EXPECT_EQ(check.exitStatus, 1);
    EXPECT_NE(check.standardOutput.find("\"reason\":\"in-comment\",\"why\":\"in a comment, "
                                        "where it cannot be scrambled; would be left as it is\""),
              std::string::npos)
        << check.standardOutput;
    EXPECT_EQ(check.standardError,
              "quillmoor-cli: 1 Seite gelesen; 2 Adressen stehen im Klartext\n");

    // A finding's place and address are for programs; its why is the reader's.
    const ProcessResult report = runCli({"--pages", "--check", page.string()});
    EXPECT_EQ(report.standardError,
              "quillmoor-cli: " + page.string() +
                  ":1:4: jane@example.org: würde zu einem Link, der sie beim Anklicken öffnet\n"
                  "quillmoor-cli: " +
                  page.string() +
                  ":2:6: old@example.com: in einem Kommentar, wo sie nicht verschleiert werden "
                  "kann; bliebe unverändert\n"
                  "quillmoor-cli: 1 Seite gelesen; 2 Adressen stehen im Klartext\n");

    const ProcessResult missing = runCli({"--pages", "--in-place", (directory / "nix").string()});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.standardError, "quillmoor-cli: " + (directory / "nix").string() +
                                         ": Datei oder Ordner nicht gefunden\n");

    const ProcessResult usage = runCli({"--bogus"});
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_EQ(usage.standardError, "quillmoor-cli: unbekannte Option „--bogus“\n"
                                   "„quillmoor-cli --help“ liefert weitere Informationen.\n");

    // The word "refused:" stays English within the German message, as it belongs to the part that
    // programs look for. The reason in brackets is translated, including the hint at its end.
    const ProcessResult refused = runCli({"jane+news@example.org"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_TRUE(refused.standardError.starts_with(
        "quillmoor-cli: refused: jane+news@example.org (außerhalb doppelter Anführungszeichen "))
        << refused.standardError;
    EXPECT_TRUE(refused.standardError.ends_with("; --rules=rfc nimmt sie an)\n"));

    // The generated text is the page's content: the same bytes in every language.
    const ProcessResult snippet = runCli({"jane.doe@example.org"});
    EXPECT_EQ(snippet.standardOutput, testing::readGolden("one-address.txt"));
    EXPECT_TRUE(runCli({"--help"}).standardOutput.starts_with("Aufruf: quillmoor-cli "));
    // As GNU programs say it: the name, the version and the copyright as they are.
    const std::string version = runCli({"--version"}).standardOutput;
    EXPECT_TRUE(version.starts_with("quillmoor-cli (Quillmoor) ")) << version;
    EXPECT_NE(version.find("\nCopyright (C) 2026 Fenwright\nLizenz MIT: "), std::string::npos);
    EXPECT_TRUE(version.ends_with("\nGeschrieben von Fenwright.\n")) << version;
}

TEST_F(CliPageModeTest, WritesOnePageToAnOutputFile)
{
    const auto page = directory / "page.html";
    writeFile(page, "<p>ok@example.org</p>");
    // The link text holds an "&", which has to be written as "&amp;" in the page. The target is a
    // file that exists, and the page that was read has to stay as it is, since the result goes
    // elsewhere.
    const ProcessResult result = runCli({"--pages", "--fallback", "/no-js.html", "--link-text",
                                         "Mail & more", "-o", target.string(), page.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(readFile(target).starts_with(
        "<p><a href=\"/no-js.html\" onclick=\"javascript:unScramble(0);return "
        "false;\">Mail &amp; more</a></p>"));
    EXPECT_EQ(readFile(page), "<p>ok@example.org</p>");
}

TEST(CliFormTest, CspFormWritesDataLinksAndLoadsTheDecoder)
{
    // The whole output is compared, which also shows what is absent: no onclick attribute and no
    // script text in the page, both of which a strict policy would block. The raw string literals
    // keep their backslashes, so these stand in the attributes as characters for the decoder to
    // read. They are separate pieces because the quotes around them need escapes.
    const ProcessResult result = runCli({"--csp", "jane@example.org"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput,
              "<!-- Links people can click to email you: -->\r\n"
              "<a href=\"/quillmoor.html\" data-quillmoor-local=\""
              R"(\152\141\156\145)"
              "\" data-quillmoor-domain=\""
              R"(\145\170\141\155\160\154\145\56\157\162\147)"
              "\">Email me!</a><br>\r\n"
              "\r\n<!-- The script that opens the links, for pages with a Content Security "
              "Policy: -->\r\n"
              "<script src=\"/quillmoor.js\" defer></script>\r\n");
}

TEST_F(CliOutputFileTest, NonceFormHoldsTheDecoderThatWriteDecoderWrites)
{
    const auto decoder = directory / "quillmoor.js";
    // Asked for alone, the decoder is written and no input is read.
    const ProcessResult written = runCli({"--write-decoder", decoder.string()}, "not an address\n");
    EXPECT_EQ(written.exitStatus, 0);
    EXPECT_EQ(written.standardOutput, "");
    EXPECT_EQ(written.standardError, "");
    const std::string script = readFile(decoder);
    EXPECT_NE(script.find("addEventListener('click'"), std::string::npos);

    // The nonce form carries its script in the page, so an address to load it from makes no sense
    // with it, and the run is a usage error. The nonce uses the signs that the option allows
    // beside letters and digits, and ends with the two "=" that are the most it may have.
    const ProcessResult result =
        runCli({"--nonce", "r4nd/0m+A_-==", "--decoder-url=/x.js", "jane@example.org"});
    EXPECT_EQ(result.exitStatus, 2);
    const ProcessResult inlineDecoder = runCli({"--nonce", "r4nd/0m+A_-==", "jane@example.org"});
    EXPECT_EQ(inlineDecoder.exitStatus, 0);
    // The script in the page has to be the written file byte for byte, between the line end after
    // the opening tag and the closing tag. The file and the inline form can therefore not drift
    // apart.
    EXPECT_NE(inlineDecoder.standardOutput.find("<script nonce=\"r4nd/0m+A_-==\">\r\n" + script +
                                                "</script>\r\n"),
              std::string::npos);
}

TEST(CliFormTest, LinkTextPerAddressAndInCommon)
{
    // The first address brings a text of its own, which wins over the common one; the second has
    // none and gets "Mail us". Angle brackets in a text have to be escaped, or they would be read
    // as a tag.
    const ProcessResult result = runCli(
        {"--link-text", "Mail us", "jane@example.org=Write <to> Jane", "\"a=b\"@example.com"});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_NE(result.standardOutput.find("unScramble(0);return false;\">Write &lt;to&gt; "
                                         "Jane</a><br>\r\n"),
              std::string::npos);
    EXPECT_NE(result.standardOutput.find("unScramble(1);return false;\">Mail us</a><br>\r\n"),
              std::string::npos);
    // The "=" inside the quotes belongs to the address.
    EXPECT_NE(result.standardOutput.find("\t\""
                                         R"(\45\62\65\62\62\141\45\62\65\63\104\142\45\62\65\62\62)"
                                         "\"\r\n"),
              std::string::npos);
}

// An escaped quote does not close a quoted local part, so the "=" after it is the address's.
TEST(CliFormTest, AnEscapedQuoteKeepsTheEqualsSignInTheAddress)
{
    // The default rules and the wider ones are both tried, because where the address ends and its
    // text begins has to be decided alike for both. Were the quote closed at the escaped one, the
    // "=" would start a link text, and the link would not say "Email me!".
    for (const std::vector<std::string>& rules :
         {std::vector<std::string>{}, std::vector<std::string>{"--rules=rfc"}}) {
        std::vector<std::string> arguments = rules;
        arguments.push_back(R"("a\"@b=c"@example.com)");
        const ProcessResult result = runCli(arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(countOf(result.standardOutput, ">Email me!</a>"), 1u);
        EXPECT_NE(result.standardOutput.find(R"(\145\170\141\155\160\154\145\56\143\157\155")"),
                  std::string::npos);
    }
}

// What the window's rules accept whole is one address, as an argument and as a line of standard
// input, though its quoted local part holds an "@" and an "=".
TEST(CliFormTest, AQuotedAtSignAndEqualsSignStayInTheAddress)
{
    const std::string address = R"("x`@"'=*"@b9bRQc.oomN)";
    // The same address once as an argument and once as a line of input, each time with the other
    // source empty. The default link text in the result shows that the "=" inside the quotes was
    // not taken for the start of a text.
    for (const auto& [arguments, input] :
         {std::pair<std::vector<std::string>, std::string>{{address}, ""}, {{}, address + "\n"}}) {
        const ProcessResult result = runCli(arguments, input);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, "");
        EXPECT_EQ(countOf(result.standardOutput, ">Email me!</a>"), 1u);
        // The domain's escapes: b9bRQc.oomN, at the end of the second half.
        EXPECT_NE(result.standardOutput.find(R"(\142\71\142\122\121\143\56\157\157\155\116")"),
                  std::string::npos);
    }
}

// The link stands once, with the text it was given first: a second text is named as dropped, and
// the exit status stays what it was.
TEST(CliFormTest, ASecondTextForTheSameAddressIsNamed)
{
    const ProcessResult result =
        runCli({"jane@example.org=One", "-"}, "bob@example.net\njane@example.org=Two\n");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(countOf(result.standardOutput, ">One</a>"), 1u);
    EXPECT_EQ(countOf(result.standardOutput, ">Two</a>"), 0u);
    EXPECT_EQ(result.standardError, "quillmoor-cli: <stdin>:2: jane@example.org=Two: the address "
                                    "was given before; this link text is dropped\n");
}

TEST(CliFormTest, AnEmptyLinkTextOnStandardInputIsRefused)
{
    // On standard input an empty text costs just its own line and gives exit status 1, whereas the
    // same mistake in an argument is a usage error with status 2. The second text consists of a
    // blank and a tab, which counts as empty too; the message puts the line in quotes and shows
    // the tab as \t.
    const ProcessResult result = runCli({}, "jane@example.org=\nbob@example.org= \t\n");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(
        result.standardError,
        "quillmoor-cli: <stdin>:1: refused: jane@example.org= (the link text after \"=\" is "
        "empty; a link needs a text that people can see and click)\n"
        "quillmoor-cli: <stdin>:2: refused: 'bob@example.org= \\t' (the link text after \"=\" "
        "is empty; a link needs a text that people can see and click)\n");
}

TEST(CliFormTest, InternetStandardsRulesTakeTodaysAddresses)
{
    // The default rules have to refuse the address first. Otherwise the run below would not show
    // that --rules=rfc made the difference.
    const ProcessResult window = runCli({"jane+news@example.org"});
    EXPECT_EQ(window.exitStatus, 1);

    // The domain is broken after \xBC because the "c" that follows would be taken for another hex
    // digit.
    const ProcessResult rfc = runCli({"--rules=rfc", "jane+news@example.org",
                                      "info@b\xC3\xBC"
                                      "cher.example"});
    EXPECT_EQ(rfc.exitStatus, 0) << rfc.standardError;
    EXPECT_NE(rfc.standardOutput.find("\t\""
                                      R"(\152\141\156\145\53\156\145\167\163)"
                                      "\",\r\n"),
              std::string::npos);
    // The escapes expected here stay below \200, so the domain is written in ASCII alone, though
    // it was typed with a letter outside it.
    EXPECT_NE(
        rfc.standardOutput.find(
            "\t\""
            R"(\170\156\55\55\142\143\150\145\162\55\153\166\141\56\145\170\141\155\160\154\145)"
            "\"\r\n"),
        std::string::npos);

    // The wider rules still have limits: a part of a domain must not begin with a hyphen. The
    // option is given here as two words, where the run above joins them with "=".
    const ProcessResult refused = runCli({"--rules", "rfc", "a@-example.org"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_NE(refused.standardError.find("each part of the domain must be 1 to 63 letters"),
              std::string::npos);
}

} // namespace
// --link-text LANG=TEXT gives the places of one language their text; a value whose part before
// "=" is no language tag is the text of every place, "=" and all.
TEST(CliTest, ALinkTextForOneLanguage)
{
    // One address for each of three languages. "de" has to reach the paragraph marked "de-AT", as
    // the tag of a language covers its regions. The English and French places are given no text
    // and fall back on the tool's own words in the language of the place.
    const std::string page =
        "<html lang=\"en\"><p>jane@example.org</p>"
        "<p lang=\"de-AT\">bob@example.org</p><p lang=\"fr\">ann@example.org</p>";
    const ProcessResult german = runCli({"--pages", "--link-text", "de=an mich", "-"}, page);
    EXPECT_EQ(german.exitStatus, 0) << german.standardError;
    EXPECT_NE(german.standardOutput.find(">this email address</a>"), std::string::npos);
    EXPECT_NE(german.standardOutput.find(">an mich</a>"), std::string::npos);
    EXPECT_NE(german.standardOutput.find(">cette adresse \xC3\xA9lectronique</a>"),
              std::string::npos)
        << german.standardOutput;
    // "Write " is no language tag, so the "=" does not split the value. The text then goes to all
    // three places, also the French one that had its own words before.
    const ProcessResult every = runCli({"--pages", "--link-text", "Write = mail", "-"}, page);
    EXPECT_EQ(every.exitStatus, 0) << every.standardError;
    EXPECT_EQ(countOf(every.standardOutput, ">Write = mail</a>"), 3u) << every.standardOutput;
}

// The page for visitors without scripts goes into a site's folder: a path that is no folder is
// named and nothing is written; a site whose pages name no language gets it in English.
TEST(CliTest, WritesTheFallbackPageOnlyIntoAFolder)
{
    const std::filesystem::path site = std::filesystem::temp_directory_path() /
                                       ("quillmoor-fallback-" + std::to_string(::getpid()));
    std::filesystem::create_directories(site);
    std::ofstream(site / "index.html") << "<p>Hello</p>";
    // The page itself is given where a folder is expected. This run comes first and must write
    // nothing, and the second run is the one that creates quillmoor.html in the folder.
    const ProcessResult notAFolder = runCli({"--write-fallback", (site / "index.html").string()});
    const ProcessResult written = runCli({"--write-fallback", site.string()});
    std::ifstream file(site / "quillmoor.html");
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    // The page has been read into memory by now, so the folder can go before anything is compared.
    std::filesystem::remove_all(site);

    EXPECT_EQ(notAFolder.exitStatus, 1);
    EXPECT_EQ(notAFolder.standardError,
              "quillmoor-cli: --write-fallback takes the folder of a site, "
              "which " +
                  (site / "index.html").string() + " is not\n");
    EXPECT_EQ(written.exitStatus, 0) << written.standardError;
    EXPECT_EQ(written.standardError, "");
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">")) << page;
    EXPECT_NE(page.find("<h1>Email addresses hidden</h1>"), std::string::npos) << page;
    // The search starts at the end of the first section, so it finds a second one if there is any.
    // A site that names no language gets one section, in English.
    EXPECT_EQ(page.find("<section", page.find("</section>")), std::string::npos) << page;
}

} // namespace quillmoor
