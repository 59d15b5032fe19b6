// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SnippetGenerator.h"

#include "InMemoryWindowState.h"
#include "RandomSource.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace quillmoor {
namespace {

// Drives SnippetGenerator through a window state held in memory and pins the text it leaves in the
// output, against golden files or by its shape. Tests fill the list through add(), read the text
// through generate() and cut out the false addresses with falseAddressLines(). The order of calls
// matters, since each run with false addresses goes on where the last one stopped. The tests at
// the end fix the numbers that a new RandomSource draws.
constexpr std::string_view FalseBlockStart =
    "\r\n<!-- Below is a list of false email addresses\r\n";

// Gives one piece more than there are line ends, so text that closes with a line end yields an
// empty last piece: "a\r\nb\r\n" becomes "a", "b" and "".
std::vector<std::string> splitCrLf(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string_view::npos;
         end = text.find("\r\n", start)) {
        lines.emplace_back(text.substr(start, end - start));
        // Steps over both characters of the line end.
        start = end + 2;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty list and an
// unused generator.
class SnippetGeneratorTest : public ::testing::Test
{
protected:
    // Adds by the same click that generates: the click moves an accepted address from the field to
    // the list. It leaves the wish for false addresses as it stands, so a call after
    // generate(true) would also use up part of their sequence.
    void add(const std::string& address)
    {
        state.setEmail(address);
        generator.GenerateClick(state);
    }

    std::string generate(bool withFalseAddresses = false)
    {
        // Set on every call, so a plain generate() turns off what an earlier generate(true) asked
        // for.
        state.setFalseAddressesWanted(withFalseAddresses);
        generator.GenerateClick(state);
        return state.output();
    }

    // The false-address lines of a generated text, without the comment's opening and closing.
    static std::vector<std::string> falseAddressLines(const std::string& text)
    {
        const auto start = text.find(FalseBlockStart);
        // EXPECT rather than ASSERT, which can only be used in a function that returns nothing.
        EXPECT_NE(start, std::string::npos);
        EXPECT_TRUE(text.ends_with("\r\n-->"));
        const auto body = std::string_view(text).substr(start + FalseBlockStart.size());
        // Drops the three characters of "-->" but keeps the line end before them, which gives the
        // empty last piece that is checked and removed next.
        auto lines = splitCrLf(body.substr(0, body.size() - 3));
        EXPECT_EQ(lines.back(), "");
        lines.pop_back();
        return lines;
    }

    InMemoryWindowState state;
    SnippetGenerator generator;
};

TEST_F(SnippetGeneratorTest, OneAddressMatchesGoldenText)
{
    // Left in the field without add(): the generating click itself must list the address and then
    // clear the field.
    state.setEmail("jane.doe@example.org");
    EXPECT_EQ(generate(), testing::readGolden("one-address.txt"));
    EXPECT_EQ(state.entryCount(), 1u);
    EXPECT_EQ(state.email(), "");
}

TEST_F(SnippetGeneratorTest, ThreeAddressesWithFalseAddressesMatchGoldenText)
{
    add("abc@example.com");
    add("Mixed_Case-9@sub.example.co.uk");
    add("a~#@c.com");
    EXPECT_EQ(generate(true), testing::readGolden("three-addresses-with-false-addresses.txt"));
}

TEST_F(SnippetGeneratorTest, NothingToGenerateLeavesOutputEmpty)
{
    // Old output must go even when there is nothing to replace it, and an empty list gets no false
    // addresses although they are wanted.
    state.setOutput("old text");
    EXPECT_EQ(generate(true), "");
}

TEST_F(SnippetGeneratorTest, RefusedAddressInFieldStaysThereAndIsLeftOut)
{
    state.setEmail("not valid");
    EXPECT_EQ(generate(), "");
    EXPECT_EQ(state.email(), "not valid");

    // Overwrites the refused text in the field, so the list holds this address alone and the
    // golden text for one address fits.
    add("jane.doe@example.org");
    state.setEmail("still not valid");
    EXPECT_EQ(generate(), testing::readGolden("one-address.txt"));
    EXPECT_EQ(state.email(), "still not valid");
}

TEST_F(SnippetGeneratorTest, QuotedLocalPartIsSplitAtFirstAtSignAndFullyEscaped)
{
    // The first @ lies inside the quotes, so the halves are "</script> and x"@example.com, and the
    // second half keeps the real @.
    add("\"</script>@x\"@example.com");
    const std::string text = generate();
    EXPECT_NE(text.find("\t\""
                        R"(\45\62\65\62\62\45\62\65\63\103\45\62\65\62\106)"
                        R"(\163\143\162\151\160\164\45\62\65\63\105)"
                        "\"\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\t\""
                        R"(\170\45\62\65\62\62\100\145\170\141\155\160\154\145\56\143\157\155)"
                        "\"\r\n"),
              std::string::npos);
    // Written out plainly, this would end the script element in the middle of the array.
    EXPECT_EQ(text.find("</script>@"), std::string::npos);
}

TEST_F(SnippetGeneratorTest, WithoutFalseAddressesTextEndsWithScript)
{
    add("abc@example.com");
    EXPECT_TRUE(generate().ends_with("</script>\r\n"));
}

TEST_F(SnippetGeneratorTest, FalseAddressBlockHasTwentySixLinesOfTheRightShape)
{
    add("abc@example.com");
    const auto lines = falseAddressLines(generate(true));
    // Stops here on a wrong count, as front() on an empty list is undefined.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_TRUE(lines.front().starts_with("abSmrGukx0@"));
    for (const std::string& line : lines) {
        // 10 characters, "@", 10 more and ".com" make 25, which gives the offsets 10, 11 and 21
        // below. A shorter line must stop the test, since substr() throws when it starts past the
        // end.
        ASSERT_EQ(line.size(), 25u) << line;
        EXPECT_EQ(line.substr(10, 1), "@") << line;
        EXPECT_EQ(line.substr(21), ".com") << line;
        // An underscore may stand before the @ but not in the domain.
        EXPECT_EQ(line.substr(11, 10).find('_'), std::string::npos) << line;
        for (const char c : line.substr(0, 10) + line.substr(11, 10)) {
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << line;
        }
    }
}

TEST_F(SnippetGeneratorTest, SecondRunRepeatsLinksAndContinuesFalseAddresses)
{
    add("abc@example.com");
    const std::string first = generate(true);
    const std::string second = generate(true);
    const auto linksEnd = first.find(FalseBlockStart);
    // The links must not depend on how many runs went before; only the false addresses move on.
    EXPECT_EQ(second.substr(0, linksEnd), first.substr(0, linksEnd));

    const auto firstBlock = falseAddressLines(first);
    const auto secondBlock = falseAddressLines(second);
    ASSERT_EQ(firstBlock.size(), 26u);
    ASSERT_EQ(secondBlock.size(), 26u);
    EXPECT_EQ(firstBlock.front(), "abSmrGukx0@f3eQdsUwMu.com");
    EXPECT_EQ(firstBlock.back(), "aCAMmUPE4N@KlxU6SJsAg.com");
    // The 27th address of the sequence, where the first block stopped.
    EXPECT_EQ(secondBlock.front(), "vw0AVGK_wf@yrVoye657n.com");
    EXPECT_EQ(secondBlock.back(), "adeptMyOKZ@wMmWwVrxV7.com");
}

TEST_F(SnippetGeneratorTest, EntryWithoutAtSignGivesTwoEmptyHalves)
{
    // Only a list filled past the Add command can hold one.
    state.appendEntry("no-at-sign");
    // The text without an @ goes into neither array, yet each gets an empty entry, so the two stay
    // equally long.
    const std::string text = generate();
    EXPECT_NE(text.find("\tvar usernames = new Array(\r\n\t\"\"\r\n);\r\n"
                        "var domains = new Array(\r\n\t\"\"\r\n);"),
              std::string::npos);
}

TEST(RandomSourceTest, FirstDrawsAfterStartAreFixed)
{
    // A new source starts from the same point each time, which is what lets the draws be written
    // out here.
    RandomSource random;
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(random.NextRandom(63));
    }
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 1, 54, 12, 17, 42, 20, 10, 23, 26}));
}

TEST(RandomSourceTest, LaterDrawsAreFixed)
{
    RandomSource random;
    // Passes over the first 1,000 draws, so the values compared are the 1,001st to the 1,008th.
    for (int i = 0; i < 1000; ++i) {
        random.NextRandom(62);
    }
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(random.NextRandom(62));
    }
    // The widest bound shows every bit of the upper half of the product.
    for (int i = 0; i < 3; ++i) {
        draws.push_back(random.NextRandom(0xFFFFFFFFu));
    }
    EXPECT_EQ(draws,
              (std::vector<std::uint32_t>{33, 51, 6, 3, 39, 760187289, 38868994, 3020882959}));
}

} // namespace
} // namespace quillmoor
