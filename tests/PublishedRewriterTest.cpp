// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PublishedRewriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {
namespace {

// Runs PublishedRewriter over whole feeds and JSON files held in strings and compares the result
// byte for byte. One parameterised test serves both tables: it checks the written text, the
// reasons and places of the addresses taken out and the counts of those left, then feeds the
// result back in to show that a second run changes nothing. Small helpers build the feeds around
// the part under test. Two separate tests cover what the tables leave at its default, the link
// text and the kept domains.
struct RewriteCase
{
    // Forms the last part of the test's name, so it must be unique within its table and hold no
    // spaces or punctuation.
    const char* name;
    std::string file;
    // The file as written; nothing where it is not rewritten at all.
    std::optional<std::string> written;
    // The reasons of the addresses taken out, in the order of their places.
    std::vector<std::string_view> replaced;
    // What a harvester still reads in the written file.
    std::size_t leftExposed = 0;
    std::size_t leftVerbatim = 0;
};

// Leaves rss and channel open for RssEnd to close. The channel's link is the page that a
// replacement leads to when an item has no link of its own.
constexpr std::string_view RssStart =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel>"
    "<link>https://tea.example/</link>";
constexpr std::string_view RssEnd = "</channel></rss>\n";

// The views are copied into strings first because the result is built with string concatenation.
std::string rss(std::string_view items)
{
    return std::string(RssStart) + std::string(items) + std::string(RssEnd);
}

// Gives the item a link that differs from the channel's, so the expected text shows which of the
// two was chosen. The part under test follows that link.
std::string item(std::string_view inside)
{
    return "<item><title>Harvest</title><link>https://tea.example/harvest/</link>" +
           std::string(inside) + "</item>";
}

// The form expected in XHTML content, where the link is real markup inside the feed.
const std::string LinkToItem = "<a href=\"https://tea.example/harvest/\">this email address</a>";
// The same link where an element carries HTML as text: the angle brackets are escaped once for
// XML, while the quotes may stay as they are in element text.
const std::string EscapedLinkToItem =
    "&lt;a href=\"https://tea.example/harvest/\"&gt;this email address&lt;/a&gt;";

// Both tables below instantiate this one fixture, so feeds and JSON files are held to the same
// checks.
class PublishedRewriterTest : public ::testing::TestWithParam<RewriteCase>
{
};

TEST_P(PublishedRewriterTest, TakesOutWhatReadersWouldShowAndKeepsEveryOtherByte)
{
    const RewriteCase& param = GetParam();
    // With the defaults, the replacement reads "this email address" and the fallback page is
    // /quillmoor.html; the expected texts in both tables depend on these two values.
    PageRewriter::Options options;
    const std::optional<PublishedRewrite> rewrite = PublishedRewriter(options).rewrite(param.file);
    // An empty result means the file was not accepted for rewriting, as with an unclosed element.
    // That differs from a result whose changed flag is false, so the row holds nullopt and not a
    // copy of the input.
    if (!param.written) {
        EXPECT_FALSE(rewrite.has_value());
        return;
    }
    // ASSERT ends the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(rewrite.has_value());
    // The text is consulted only when changed is set; otherwise the input itself stands as the
    // outcome.
    EXPECT_EQ(rewrite->changed ? rewrite->text : param.file, *param.written);
    // Catches a flag that disagrees with the expected bytes, such as a change reported for a row
    // whose guid must stay as it is.
    EXPECT_EQ(rewrite->changed, *param.written != param.file);
    std::vector<std::string_view> reasons;
    for (const PageFinding& finding : rewrite->replaced) {
        reasons.push_back(finding.reason);
        EXPECT_EQ(finding.address, "jane@example.org");
        // Its place is the address's, or the href of the link that opened it.
        EXPECT_NE(param.file.substr(finding.offset, 16).find("jane"), std::string::npos)
            << param.file.substr(finding.offset, 20);
    }
    // Comparing whole vectors checks number and order too: a link with the address in both its
    // href and its text yields two entries.
    EXPECT_EQ(reasons, param.replaced);
    EXPECT_EQ(rewrite->left.exposed, param.leftExposed);
    EXPECT_EQ(rewrite->left.verbatim, param.leftVerbatim);
    // A second run finds nothing more to take out.
    const std::optional<PublishedRewrite> again =
        PublishedRewriter(options).rewrite(rewrite->changed ? rewrite->text : param.file);
    // The output must still be accepted as a feed or JSON file, so a replacement that broke the
    // syntax would fail here.
    ASSERT_TRUE(again.has_value());
    // Addresses deliberately left in identifiers or URLs must not count as a change on this run
    // either.
    EXPECT_FALSE(again->changed);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, PublishedRewriterTest,
    ::testing::Values(
        RewriteCase{"EscapedHtmlOfAnItem",
                    rss(item("<description>&lt;p&gt;Write to jane@example.org.&lt;/p&gt;"
                             "</description>")),
                    rss(item("<description>&lt;p&gt;Write to " + EscapedLinkToItem +
                             ".&lt;/p&gt;</description>")),
                    {"feed-item"}},
        RewriteCase{"AtSignAsAReferenceInEscapedHtml",
                    rss(item("<description>Write to jane&amp;#64;example.org</description>")),
                    rss(item("<description>Write to " + EscapedLinkToItem + "</description>")),
                    {"feed-item"}},
        RewriteCase{"MailtoLinkInCdata",
                    rss(item("<content:encoded><![CDATA[<p>Ask <a href=\"mailto:jane@example.org\">"
                             "Jane</a>.</p>]]></content:encoded>")),
                    rss(item("<content:encoded><![CDATA[<p>Ask <a "
                             "href=\"https://tea.example/harvest/\">Jane</a>.</p>]]>"
                             "</content:encoded>")),
                    {"feed-item"}},
        RewriteCase{"ItemWithoutALinkLeadsToTheFeedsPage",
                    rss("<item><description>jane@example.org</description></item>"),
                    rss("<item><description>&lt;a href=\"https://tea.example/\"&gt;this email "
                        "address&lt;/a&gt;</description></item>"),
                    {"feed-item"}},
        RewriteCase{"FeedWithoutLinksLeadsToTheFallbackPage",
                    "<rss><channel><item><description>jane@example.org</description></item>"
                    "</channel></rss>",
                    "<rss><channel><item><description>&lt;a href=\"/quillmoor.html\"&gt;this "
                    "email address&lt;/a&gt;</description></item></channel></rss>",
                    {"feed-item"}},
        RewriteCase{"ScriptLinkIsNoPageToLeadTo",
                    "<rss><channel><item><link>javascript:alert(1)</link><description>"
                    "jane@example.org</description></item></channel></rss>",
                    "<rss><channel><item><link>javascript:alert(1)</link><description>&lt;a "
                    "href=\"/quillmoor.html\"&gt;this email address&lt;/a&gt;</description>"
                    "</item></channel></rss>",
                    {"feed-item"}},
        RewriteCase{"PlainTextElementGetsTheLinkText",
                    rss(item("<author>jane@example.org (Jane Doe)</author>")),
                    rss(item("<author>this email address (Jane Doe)</author>")),
                    {"feed-text"}},
        RewriteCase{"IdentifiersKeepEveryByteAndAreNamed",
                    rss(item("<guid isPermaLink=\"false\">tag:jane@example.org,2026:1</guid>")),
                    rss(item("<guid isPermaLink=\"false\">tag:jane@example.org,2026:1</guid>")),
                    {},
                    1},
        RewriteCase{"UrlsInItemsKeepEveryByte",
                    rss(item("<description>&lt;a href=\"https://lists.example.org/jane@example.org/"
                             "\"&gt;archive&lt;/a&gt;</description>")),
                    rss(item("<description>&lt;a href=\"https://lists.example.org/jane@example.org/"
                             "\"&gt;archive&lt;/a&gt;</description>")),
                    {},
                    0,
                    1},
        RewriteCase{
            "AtomXhtmlContentAndPlainEmail",
            "<feed xmlns=\"http://www.w3.org/2005/Atom\"><link href=\"https://tea.example/\"/>"
            "<entry><link rel=\"alternate\" href=\"https://tea.example/harvest/\"/>"
            "<author><name>Jane</name><email>jane@example.org</email></author>"
            "<content type=\"xhtml\"><div xmlns=\"http://www.w3.org/1999/xhtml\">Mail <b>now</b>: "
            "jane@example.org</div></content></entry></feed>",
            "<feed xmlns=\"http://www.w3.org/2005/Atom\"><link href=\"https://tea.example/\"/>"
            "<entry><link rel=\"alternate\" href=\"https://tea.example/harvest/\"/>"
            "<author><name>Jane</name><email>this email address</email></author>"
            "<content type=\"xhtml\"><div xmlns=\"http://www.w3.org/1999/xhtml\">Mail "
            "<b>now</b>: " +
                LinkToItem + "</div></content></entry></feed>",
            {"feed-text", "feed-item"}},
        RewriteCase{"AtomHtmlSummaryLinkAfterIt",
                    "<feed><entry><summary type=\"html\">jane@example.org</summary>"
                    "<link href=\"https://tea.example/harvest/\"/></entry></feed>",
                    "<feed><entry><summary type=\"html\">" + EscapedLinkToItem +
                        "</summary><link href=\"https://tea.example/harvest/\"/></entry></feed>",
                    {"feed-item"}},
        RewriteCase{"Latin1FeedKeepsItsBytes",
                    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><item>"
                    "<description>Caf\xE9 \xE0 jane@example.org</description></item></channel>"
                    "</rss>",
                    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><item>"
                    "<description>Caf\xE9 \xE0 &lt;a href=\"/quillmoor.html\"&gt;this email "
                    "address&lt;/a&gt;</description></item></channel></rss>",
                    {"feed-item"}},
        RewriteCase{"UnclosedElementIsLeftAsItIs",
                    "<rss><channel><item><description>jane@example.org</channel></rss>",
                    std::nullopt,
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// String values get the bare words and no link, even where the string holds HTML. Member names and
// URLs keep their bytes and are counted as left, and numbers and literals such as 1.5e3 must come
// back exactly as written. The last row is an expression and not JSON, so it yields no result at
// all.
INSTANTIATE_TEST_SUITE_P(
    Json, PublishedRewriterTest,
    ::testing::Values(
        RewriteCase{"SearchIndexText",
                    "{\"docs\":[{\"location\":\"\",\"text\":\"Write to jane@example.org.\"}]}",
                    "{\"docs\":[{\"location\":\"\",\"text\":\"Write to this email address.\"}]}",
                    {"json-string"}},
        RewriteCase{"EscapedAtSign",
                    "[\"jane\\u0040example.org\", 1.5e3, true, null]",
                    "[\"this email address\", 1.5e3, true, null]",
                    {"json-string"}},
        RewriteCase{"HtmlInAString",
                    "{\"c\":\"<a href=\\\"mailto:jane@example.org\\\">jane&#64;example.org</a>\"}",
                    "{\"c\":\"<a href=\\\"mailto:this email address\\\">this email address</a>\"}",
                    {"json-string", "json-string"}},
        RewriteCase{"NamesKeepEveryByteAndAreNamed",
                    "{\"jane@example.org\": 1}",
                    "{\"jane@example.org\": 1}",
                    {},
                    1},
        RewriteCase{"UrlKeepsEveryByte",
                    "{\"u\":\"https://lists.example.org/jane@example.org/\"}",
                    "{\"u\":\"https://lists.example.org/jane@example.org/\"}",
                    {},
                    0,
                    1},
        RewriteCase{"ScriptIsNoJson", "{\"t\": x + \"jane@example.org\"}", std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PublishedRewriterTest, LinkTextBeyondAsciiFitsTheFilesEncoding)
{
    PageRewriter::Options options;
    // The link text is given as HTML: &#233; is the letter é, which each file below has to express
    // in its own way.
    options.linkTexts.setForEveryPlace("cette adresse &#233;lectronique");
    // One rewriter takes all three files. No file name or type is passed, so it has to tell a feed
    // from JSON by the content.
    const PublishedRewriter rewriter(options);
    // The byte E9 followed by a space is not valid UTF-8, and the file declares no encoding. The
    // expected text keeps that byte and writes the new é as an ASCII reference, which XML reads
    // correctly in either encoding.
    const auto latin1 = rewriter.rewrite(
        "<rss><channel><item><author>Caf\xE9 jane@example.org</author></item></channel></rss>");
    ASSERT_TRUE(latin1.has_value());
    EXPECT_EQ(latin1->text, "<rss><channel><item><author>Caf\xE9 cette adresse &#233;lectronique"
                            "</author></item></channel></rss>");
    // JSON has no character references, so &#233; would be shown literally. The letter is expected
    // as C3 A9, its UTF-8 form, like the é already in the string.
    const auto utf8 = rewriter.rewrite("{\"t\":\"Caf\xC3\xA9 jane@example.org\"}");
    ASSERT_TRUE(utf8.has_value());
    EXPECT_EQ(utf8->text, "{\"t\":\"Caf\xC3\xA9 cette adresse \xC3\xA9lectronique\"}");
    // References are not decoded inside CDATA, so the section has to close before &#233; and open
    // again after it. An XML reader joins the pieces into one text.
    const auto cdata = rewriter.rewrite("<rss><channel><item><author><![CDATA[Caf\xE9 "
                                        "jane@example.org]]></author></item></channel></rss>");
    ASSERT_TRUE(cdata.has_value());
    EXPECT_EQ(cdata->text, "<rss><channel><item><author><![CDATA[Caf\xE9 cette adresse "
                           "]]>&#233;<![CDATA[lectronique]]></author></item></channel></rss>");
}

TEST(PublishedRewriterTest, AddressesAtKeptDomainsStay)
{
    PageRewriter::Options options;
    options.keptDomains = {"example.org"};
    const std::string feed = rss(item("<description>jane@example.org</description>"));
    const auto rewrite = PublishedRewriter(options).rewrite(feed);
    // The file is still read as a feed; keeping an address is not the same as declining the file.
    ASSERT_TRUE(rewrite.has_value());
    EXPECT_FALSE(rewrite->changed);
    // An address kept on purpose has its own count and does not appear among the exposed ones.
    EXPECT_EQ(rewrite->left.kept, 1U);
    EXPECT_EQ(rewrite->left.exposed, 0U);
}

} // namespace
} // namespace quillmoor::pages
