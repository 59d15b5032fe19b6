// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "NestingDepth.h"

#include "HtmlDocument.h"
#include "PageRewriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {
namespace {

constexpr std::size_t NoLimit = static_cast<std::size_t>(-1);

// Markup as pages misuse it: elements left open, closed out of order or twice, tables, lists,
// paragraphs that blocks close, raw text in any case, foreign elements closed by "/>".
std::string randomMarkup(std::mt19937& random, std::size_t tags)
{
    constexpr std::array<std::string_view, 24> Names = {
        "div",   "span", "b",  "i",  "p",      "li",     "ul", "ol",
        "table", "tr",   "td", "th", "font",   "a",      "em", "section",
        "DIV",   "Span", "dl", "dd", "select", "option", "h2", "blockquote"};
    std::string page;
    std::uniform_int_distribution<std::size_t> name(0, Names.size() - 1);
    std::uniform_int_distribution<int> kind(0, 9);
    for (std::size_t k = 0; k < tags; ++k) {
        const std::string tag(Names[name(random)]);
        switch (kind(random)) {
        case 0:
        case 1:
        case 2:
            page += "</" + tag + ">";
            break;
        case 3:
            page += "<TITLE>a</title><Script>if (a </b) {}</SCRIPT>";
            break;
        case 4:
            page += "<svg><g/><g/></svg><" + tag + "/>";
            break;
        case 5:
            page += "text";
            break;
        default:
            page += "<" + tag + ">";
            break;
        }
    }
    return page;
}

// Nowhere does the parser nest deeper than the markup's depth read before the parse shows, but
// for what the tree holds beyond the elements (the document, <html>, <body>, the text): no page
// that the depth lets through costs the parser more than it allows for. On tag soup it may err
// on the deep side.
TEST(NestingDepthTest, TheTreeIsNeverDeeperThanTheMarkupShows)
{
    std::mt19937 random(20261217);
    for (std::size_t k = 0; k < 3000; ++k) {
        const std::string page = randomMarkup(random, 10 + k % 200);
        const NestingScan scan = markupNesting(page, NoLimit, NoLimit);
        const HtmlDocument tree(page);
        ASSERT_LE(treeDepth(tree.root(), NoLimit), scan.deepest + PageRewriter::TreeBeyondMarkup)
            << page;
    }
}

// Nested elements, closed in order or left for their parent's end tag to close, are read as
// deep as the tree holds them: <html>, <body> and the text below the deepest add three.
TEST(NestingDepthTest, WellNestedMarkupIsReadAsDeepAsTheTree)
{
    constexpr std::array<std::string_view, 8> Names = {"div", "SPAN",       "section", "b",
                                                       "em",  "blockquote", "ul",      "font"};
    std::mt19937 random(17);
    std::uniform_int_distribution<std::size_t> name(0, Names.size() - 1);
    std::uniform_int_distribution<int> step(0, 2);
    for (std::size_t k = 0; k < 500; ++k) {
        std::string page;
        std::vector<std::string_view> open;
        for (std::size_t n = 0; n < 100; ++n) {
            if (step(random) == 0 && !open.empty()) {
                page += "x</" + std::string(open.back()) + ">";
                open.pop_back();
            } else {
                open.push_back(Names[name(random)]);
                page += "<" + std::string(open.back()) + ">";
            }
        }
        page += "x";
        const HtmlDocument tree(page);
        EXPECT_EQ(markupNesting(page, NoLimit, NoLimit).deepest + 3,
                  treeDepth(tree.root(), NoLimit))
            << page;
    }
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string result;
    for (std::size_t k = 0; k < times; ++k) {
        result += text;
    }
    return result;
}

struct DepthCase
{
    const char* name;
    std::string page;
    std::size_t deepest;
};

std::ostream& operator<<(std::ostream& out, const DepthCase& row)
{
    return out << row.name;
}

class NestingDepthCaseTest : public ::testing::TestWithParam<DepthCase>
{
};

TEST_P(NestingDepthCaseTest, ReadsTheDepthAsTheParserNests)
{
    EXPECT_EQ(markupNesting(GetParam().page, NoLimit, NoLimit).deepest, GetParam().deepest);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, NestingDepthCaseTest,
    ::testing::Values(
        DepthCase{"NestedDivs", repeated("<div>", 10) + repeated("</div>", 10), 10},
        DepthCase{"ARawTextEndInCapitals", "<TITLE><div><div></TITLE>" + repeated("<div>", 3), 3},
        DepthCase{"ARawTextEndThatIsLonger", "<title></titles><div></title><div>", 1},
        DepthCase{"SelfClosingDivsNest", repeated("<div/>", 5), 5},
        DepthCase{"SelfClosingInSvgCloses", "<svg>" + repeated("<g/>", 5) + "</svg>", 2},
        DepthCase{"UnclosedFontsInCells",
                  "<table><tr>" + repeated("<td><font>x</td>", 50) + "</table>", 5},
        DepthCase{"ParagraphsClosedByBlocks", repeated("<p><span>x</span>", 50) + "<div>", 2},
        DepthCase{"ListItemsCloseTheLast", "<ul>" + repeated("<li><b>x</b>", 50) + "</ul>", 3},
        DepthCase{"AnEndTagAcrossACellIsIgnored",
                  "<table><tr><td>" + repeated("<div><table><tr><td></div>", 10), 54},
        DepthCase{"ATableInATableEndsIt", repeated("<table>", 10), 1},
        DepthCase{"AnHtmlElementEndsSvg", "<svg><g><div><div>", 2},
        DepthCase{"ASelectDropsWhatItCannotHold", "<select><div><div></select><div>", 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor::pages
