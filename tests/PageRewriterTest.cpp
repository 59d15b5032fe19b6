// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageRewriter.h"
#include "PageScan.h"

#include "EscapeReader.h"

#include "HtmlEscape.h"
#include "SnippetComposer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillmoor::pages {
namespace {

constexpr std::string_view BlockStart =
    "\r\n<!-- The javascript that will unscramble your email: -->";
constexpr std::string_view BlockEnd = "//-->\r\n</script>\r\n";

// A link made from an address in running text.
std::string link(int index, std::string_view text = "this email address")
{
    return "<a href=\"/quillmoor.html\" onclick=\"javascript:unScramble(" + std::to_string(index) +
           ");return false;\">" + std::string(text) + "</a>";
}

std::string handler(int index)
{
    return " onclick=\"javascript:unScramble(" + std::to_string(index) + ");return false;\"";
}

// A finding, for a failing test to show.
std::string shown(const PageFinding& finding)
{
    return finding.address + " (" + std::string(finding.reason) + ")";
}

// The page without the script block, which must stand right where the block was inserted.
std::string withoutScriptBlock(const std::string& page)
{
    const auto start = page.find(BlockStart);
    if (start == std::string::npos) {
        return page;
    }
    const auto end = page.find(BlockEnd, start);
    return page.substr(0, start) + page.substr(end + BlockEnd.size());
}

// The addresses of the page's script, as a mail program reads them after a click.
std::vector<std::string> scriptAddresses(const std::string& page)
{
    const auto elements = [&](std::string_view start) {
        std::vector<std::string> read;
        auto at = page.find(start);
        if (at == std::string::npos) {
            return read;
        }
        at += start.size();
        const auto end = page.find("\r\n);", at);
        while (at < end) {
            const auto open = page.find("\t\"", at) + 2;
            const auto close = page.find('"', open);
            read.push_back(
                testing::readBackEscapes(std::string_view(page).substr(open, close - open))
                    .value_or("?"));
            at = page.find("\r\n", close) + 2;
        }
        return read;
    };
    const auto usernames = elements("var usernames = new Array(\r\n");
    const auto domains = elements("var domains = new Array(\r\n");
    std::vector<std::string> addresses;
    for (std::size_t k = 0; k < usernames.size() && k < domains.size(); ++k) {
        addresses.push_back(usernames[k] + "@" + domains[k]);
    }
    return addresses;
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

PageRewrite rewrite(std::string_view page, PageRewriter::Options options = {})
{
    SnippetComposer composer(Markup::Html5);
    return PageRewriter(std::move(options), composer).rewrite(page);
}

struct PageCase
{
    const char* name;
    std::string page;
    // The rewritten page without its script block, and the script's addresses.
    std::string rewritten;
    std::vector<std::string> addresses;
    AddressRules rules = AddressRules::Window;
};

std::ostream& operator<<(std::ostream& out, const PageCase& row)
{
    return out << row.name;
}

class PageRewriterTest : public ::testing::TestWithParam<PageCase>
{
};

PageRewriter::Options underRules(AddressRules rules)
{
    PageRewriter::Options options;
    options.rules = rules;
    return options;
}

TEST_P(PageRewriterTest, RewritesOnlyTheAddressesAndKeepsEveryOtherByte)
{
    const PageRewrite result = rewrite(GetParam().page, underRules(GetParam().rules));
    EXPECT_EQ(withoutScriptBlock(result.text), GetParam().rewritten);
    EXPECT_EQ(scriptAddresses(result.text), GetParam().addresses);
    EXPECT_EQ(result.left, 0u);
    EXPECT_TRUE(result.findings.empty()) << shown(result.findings.front());
    EXPECT_EQ(result.changed, result.text != GetParam().page);
}

// A page that the scan passes over would have given nothing to rewrite or to name.
void expectTheScanSeesWhatTheRewriteFinds(const std::string& page)
{
    const PageRewrite result = rewrite(page);
    if (result.changed || !result.findings.empty()) {
        EXPECT_TRUE(mayHoldAnAddress(page));
    }
}

TEST_P(PageRewriterTest, TheScanSeesWhatTheRewriteFinds)
{
    expectTheScanSeesWhatTheRewriteFinds(GetParam().page);
}

TEST_P(PageRewriterTest, SecondRunChangesNothing)
{
    const PageRewrite first = rewrite(GetParam().page, underRules(GetParam().rules));
    const PageRewrite second = rewrite(first.text, underRules(GetParam().rules));
    EXPECT_FALSE(second.changed);
    EXPECT_EQ(second.text, first.text);
}

const std::string Body = "<!DOCTYPE html>\r\n<html><body>\r\n";

INSTANTIATE_TEST_SUITE_P(
    Pages, PageRewriterTest,
    ::testing::Values(
        PageCase{"PlainAddressInText",
                 Body + "<p>Write to jane@example.org.</p>\r\n</body></html>",
                 Body + "<p>Write to " + link(0) + ".</p>\r\n</body></html>",
                 {"jane@example.org"}},
        PageCase{"MailtoLinkKeepsAttributesAndText",
                 Body + "<a class=x href='mailto:jane@example.org' id=y>Jane</a></body>",
                 Body + "<a class=x href=\"/quillmoor.html\"" + handler(0) +
                     " id=y>Jane</a></body>",
                 {"jane@example.org"}},
        PageCase{"LinkShowingItsAddress",
                 Body + "<a href=\"mailto:jane@example.org\">  jane@example.org </a></body>",
                 Body + "<a href=\"/quillmoor.html\"" + handler(0) +
                     ">  this email address </a></body>",
                 {"jane@example.org"}},
        PageCase{"HeaderFieldsGoWithTheDomain",
                 Body +
                     "<a href=\"mailto:jane@example.org?subject=Hi%20there&amp;body=x%26y\">J</a>",
                 Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">J</a>",
                 {"jane@example.org?subject=Hi there&body=x&y"}},
        PageCase{"CharacterReferencesDecoded",
                 Body + "<p>jane&#64;example&period;org and bob&commat;example.com</p>",
                 Body + "<p>" + link(0) + " and " + link(1) + "</p>",
                 {"jane@example.org", "bob@example.com"}},
        PageCase{"EncodedSchemeAndRecipient",
                 Body + "<a href=\"&#109;ailto:jane%40example.org\">x</a>",
                 Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">x</a>",
                 {"jane@example.org"}},
        PageCase{"SameAddressTwiceIsOneEntry",
                 Body + "<p>a@example.com</p><a href=\"MAILTO:a@example.com\">a@example.com</a>",
                 Body + "<p>" + link(0) + "</p><a href=\"/quillmoor.html\"" + handler(0) + ">" +
                     "this email address</a>",
                 {"a@example.com"}},
        PageCase{"QuotedLocalPartInALink",
                 Body + "<a href=\"mailto:%22jane%20doe%22@example.com\">x</a>",
                 Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">x</a>",
                 {"\"jane doe\"@example.com"}},
        PageCase{"WithoutBodyEndTheBlockGoesLast",
                 "<p>jane@example.org",
                 "<p>" + link(0),
                 {"jane@example.org"}},
        PageCase{"ByteOrderMarkLineEndsAndBadMarkupKept",
                 "\xEF\xBB\xBF<p>x &amp; y\n<b><i>jane@example.org</b></i>\r\n&nbsp<br/ >",
                 "\xEF\xBB\xBF<p>x &amp; y\n<b><i>" + link(0) + "</b></i>\r\n&nbsp<br/ >",
                 {"jane@example.org"}},
        PageCase{"Windows1252Page",
                 "<meta charset=windows-1252><p>Caf\xE9: jane@example.org</p>",
                 "<meta charset=windows-1252><p>Caf\xE9: " + link(0) + "</p>",
                 {"jane@example.org"}},
        PageCase{"NothingToDo",
                 Body + "<p>No address, an @ sign and logo@2x.png</p>",
                 Body + "<p>No address, an @ sign and logo@2x.png</p>",
                 {}},
        PageCase{"PackageVersionsAreNoAddresses",
                 Body + "<p>rand@0.8.5, serde@1.0.0 and name@1.4.3</p>",
                 Body + "<p>rand@0.8.5, serde@1.0.0 and name@1.4.3</p>",
                 {}},
        PageCase{"UnicodePunctuationAround",
                 Body + "<p>Mail:&nbsp;jane@example.org \xC2\xAB"
                        "bob@example.com\xC2\xBB "
                        "\xE2\x80\x94x@example.net\xE2\x80\xA6</p>",
                 Body + "<p>Mail:&nbsp;" + link(0) + " \xC2\xAB" + link(1) +
                     "\xC2\xBB \xE2\x80\x94" + link(2) + "\xE2\x80\xA6</p>",
                 {"jane@example.org", "bob@example.com", "x@example.net"}},
        PageCase{"SplitByBold",
                 Body + "<p>Write to jane<b>@</b>example.org.</p>",
                 Body + "<p>Write to " + link(0) + ".</p>",
                 {"jane@example.org"}},
        PageCase{"SplitByWordBreak",
                 Body + "<p>joe@<wbr>example.net</p>",
                 Body + "<p>" + link(0) + "</p>",
                 {"joe@example.net"}},
        PageCase{"SplitByComment",
                 Body + "<p>ann<!-- -->@example.com</p>",
                 Body + "<p>" + link(0) + "</p>",
                 {"ann@example.com"}},
        PageCase{"CloakedAsDocutilsWritesIt",
                 Body + "<p>name<span>&#64;</span>example<span>&#46;</span>org</p>",
                 Body + "<p>" + link(0) + "</p>",
                 {"name@example.org"}},
        PageCase{"CloakedLinkTextBecomesTheLinkText",
                 Body + "<a href=\"mailto:name@example.org\">name<span>&#64;</span>example"
                        "<span>&#46;</span>org</a>",
                 Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">this email address</a>",
                 {"name@example.org"}},
        PageCase{"QuotedLocalPartInText",
                 Body + "<p>Write to \"john smith\"@example.org.</p>",
                 Body + "<p>Write to " + link(0) + ".</p>",
                 {"\"john smith\"@example.org"}},
        PageCase{"NumberedInTheOrderOfThePage",
                 Body + "<p>Write to jane@example.org or <a href=\"mailto:bob@example.com\">Bob"
                        "</a>, or jane@example.org again.</p>",
                 Body + "<p>Write to " + link(0) + " or <a href=\"/quillmoor.html\"" + handler(1) +
                     ">Bob</a>, or " + link(0) + " again.</p>",
                 {"jane@example.org", "bob@example.com"}},
        PageCase{"StandardsCharactersScrambledWhole",
                 Body + "<p>Mail x!y@example.net or o'brien@example.ie.</p>",
                 Body + "<p>Mail " + link(0) + " or " + link(1) + ".</p>",
                 {"x!y@example.net", "o'brien@example.ie"},
                 AddressRules::Rfc},
        PageCase{"PercentEncodedRecipientReadOnce",
                 Body + "<a href=\"mailto:jane%2Bnews@example.org\">jane+news@example.org</a>",
                 Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">this email address</a>",
                 {"jane+news@example.org"},
                 AddressRules::Rfc}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeftCase
{
    const char* name;
    std::string page;
    std::string address;
    std::string_view reason;
    // What the reason's words name.
    std::string detail = {};
    // What the page holds where the finding points.
    std::string at = "jane";
    AttributePlace attribute = AttributePlace::Element;
};

std::ostream& operator<<(std::ostream& out, const LeftCase& row)
{
    return out << row.name;
}

class PageRewriterLeftTest : public ::testing::TestWithParam<LeftCase>
{
};

// What cannot be scrambled is reported where it stands, with why, and counted as left.
TEST_P(PageRewriterLeftTest, ReportsWhatItLeaves)
{
    const PageRewrite result = rewrite(GetParam().page);
    ASSERT_EQ(result.findings.size(), 1u);
    const PageFinding& finding = result.findings.front();
    EXPECT_EQ(finding.address, GetParam().address);
    EXPECT_EQ(finding.reason, GetParam().reason);
    EXPECT_EQ(finding.detail, GetParam().detail);
    EXPECT_EQ(finding.attribute, GetParam().attribute);
    EXPECT_FALSE(finding.scrambled);
    EXPECT_TRUE(std::string_view(GetParam().page).substr(finding.offset).starts_with(GetParam().at))
        << GetParam().page.substr(finding.offset);
    EXPECT_EQ(result.left, 1u);
    EXPECT_EQ(result.scrambled, 0u);
}

constexpr const char* OnlyLettersDigitsAnd =
    "outside double quotes only the letters A to Z, digits, \".\", \"_\", \"-\", \"~\", \"#\" and "
    "one \"@\" may stand";

INSTANTIATE_TEST_SUITE_P(
    Places, PageRewriterLeftTest,
    ::testing::Values(
        LeftCase{"Script", "<script>var a = 'jane@example.org';</script>", "jane@example.org",
                 reason::InScript},
        LeftCase{"Style", "<style>/* jane@example.org */</style>", "jane@example.org",
                 reason::InStyle},
        LeftCase{"Comment", "<!-- jane@example.org -->", "jane@example.org", reason::InComment},
        // "!" and "-" may stand in an address: the delimiters are no part of the comment's text.
        // Read through its references as a harvester reads it, and named where it starts.
        LeftCase{"CommentWithAReference", "<!-- list&#45;admin@example.org -->",
                 "list-admin@example.org", reason::InComment, "", "list&#45;"},
        LeftCase{"CommentWithoutBlanks", "<!--jane@example.org-->", "jane@example.org",
                 reason::InComment},
        LeftCase{"BogusComment", "<!jane@example.org>", "jane@example.org", reason::InComment},
        LeftCase{"CdataWithoutBlanks", "<svg><![CDATA[jane@example.org]]></svg>",
                 "jane@example.org", reason::InCdata},
        LeftCase{"Meta", "<meta name=author content=\"jane@example.org\">", "jane@example.org",
                 reason::InAttribute, "content", "jane", AttributePlace::Meta},
        LeftCase{"Title", "<title>jane@example.org</title>", "jane@example.org", reason::InTitle},
        LeftCase{"TextField", "<textarea>jane@example.org</textarea>", "jane@example.org",
                 reason::InTextField},
        LeftCase{"Option", "<select><option>jane@example.org</select>", "jane@example.org",
                 reason::InElementWithoutLinks},
        LeftCase{"TopLevelTooLong", "<p>jane@studio.photography</p>", "jane@studio.photography",
                 reason::Refused,
                 "the top-level domain must be 2 to 4 letters after a dot at the end"},
        LeftCase{"PlusIsNotAnAddressCharacter", "<p>jane+news@example.org</p>",
                 "jane+news@example.org", reason::Refused, OnlyLettersDigitsAnd},
        LeftCase{"OnclickOfItsOwn", "<a href=\"mailto:jane@example.org\" onclick=\"f()\">x</a>",
                 "jane@example.org", reason::OwnOnclick, "", "\"mailto:"},
        LeftCase{"InsideAnotherLink", "<a href=\"/contact\">jane@example.org</a>",
                 "jane@example.org", reason::InsideLink},
        LeftCase{"MailtoWithoutAnAddressIsNoAddress",
                 "<a href=\"mailto:bug-time.org\">bug-time.org</a><p>jane+x@example.org</p>",
                 "jane+x@example.org", reason::Refused, OnlyLettersDigitsAnd},
        LeftCase{"InsideAnAnchorWithoutHref", "<p><a name=top>jane@example.org</a></p>",
                 "jane@example.org", reason::InsideLink},
        LeftCase{"InCode", "<p>Run <code>mail jane@example.org</code></p>", "jane@example.org",
                 reason::InCode},
        LeftCase{"InPreMarkedAsAScreen",
                 "<pre class=screen>git send-email --to=jane@example.org</pre>",
                 "--to=jane@example.org", reason::InCode, "", "--to="},
        LeftCase{"InKbd", "<p><kbd>jane@example.org</kbd></p>", "jane@example.org", reason::InCode},
        LeftCase{"InSamp", "<p><samp>From: jane@example.org</samp></p>", "jane@example.org",
                 reason::InCode},
        LeftCase{"MailtoLinkInCode",
                 "<pre><code><a href=\"mailto:jane@example.org\">x</a></code></pre>",
                 "jane@example.org", reason::InAttribute, "href", "jane", AttributePlace::Code},
        LeftCase{"SplitAcrossALinksEdge", "<p>jane<a href=\"/at\">@example.org</a></p>",
                 "jane@example.org", reason::SplitByMarkup},
        LeftCase{"SplitByATarget", "<p>jane<span id=at>@</span>example.org</p>", "jane@example.org",
                 reason::SplitByMarkup},
        LeftCase{"SplitByBoldThatGoesOn", "<p>jane<b>@example.org and more</b></p>",
                 "jane@example.org", reason::SplitByMarkup},
        // Never a piece of it: the mailbox the page shows is refused whole.
        LeftCase{"PercentEncodedRecipientRefusedOnce",
                 "<a href=\"mailto:jane%2Bnews@example.org\">Jane</a>", "jane+news@example.org",
                 reason::Refused, OnlyLettersDigitsAnd, "\"mailto:"}),
    [](const auto& info) { return std::string(info.param.name); });

// How a page reads to its reader decides what becomes a link: only an address that stands as a
// mailbox. What reads as an address in a URL, a command or a pattern keeps every byte and is named
// as what it is; what the parser never read is named too.
struct ReadingCase
{
    const char* name;
    std::string page;
    // The rewritten page without its script block, and the addresses its links open.
    std::string rewritten;
    std::vector<std::string> opens;
    // Each address named, as "address (reason)".
    std::vector<std::string> named = {};
};

std::ostream& operator<<(std::ostream& out, const ReadingCase& row)
{
    return out << row.name;
}

class PageRewriterReadingTest : public ::testing::TestWithParam<ReadingCase>
{
};

bool isVerbatim(std::string_view why)
{
    return why == reason::InUrl || why == reason::Remote || why == reason::Pattern ||
           why == reason::MessageId;
}

TEST_P(PageRewriterReadingTest, ChangesOnlyWhatAReaderWouldWriteTo)
{
    const PageRewrite result = rewrite(GetParam().page, underRules(AddressRules::Rfc));
    EXPECT_EQ(withoutScriptBlock(result.text), GetParam().rewritten);
    EXPECT_EQ(scriptAddresses(result.text), GetParam().opens);
    std::vector<std::string> named;
    std::size_t verbatim = 0;
    for (const PageFinding& finding : result.findings) {
        named.push_back(shown(finding));
        verbatim += isVerbatim(finding.reason) ? 1 : 0;
        EXPECT_EQ(finding.verbatim, isVerbatim(finding.reason)) << shown(finding);
    }
    EXPECT_EQ(named, GetParam().named);
    EXPECT_EQ(result.verbatim, verbatim);
    EXPECT_EQ(result.left, named.size() - verbatim);
}

// An audit names each place once, as the rewrite counts it.
TEST_P(PageRewriterReadingTest, AnAuditNamesEachPlaceOnce)
{
    PageRewriter::Options audit = underRules(AddressRules::Rfc);
    audit.nameScrambled = true;
    const PageRewrite result = rewrite(GetParam().page, audit);
    EXPECT_EQ(result.findings.size(), GetParam().named.size() + result.scrambled);
}

const std::string InSentence = "<p>Write to ";

INSTANTIATE_TEST_SUITE_P(
    Readings, PageRewriterReadingTest,
    ::testing::Values(
        ReadingCase{"InAUrlsPath",
                    Body + "<p>http://www.mail-archive.com/sqlite-users@sqlite.org/msg16931.html",
                    Body + "<p>http://www.mail-archive.com/sqlite-users@sqlite.org/msg16931.html",
                    {},
                    {"sqlite-users@sqlite.org (in-url)"}},
        ReadingCase{"AnFtpUser",
                    Body + "<p>ftp://anonymous@ftp.example.com/pub/",
                    Body + "<p>ftp://anonymous@ftp.example.com/pub/",
                    {},
                    {"anonymous@ftp.example.com (in-url)"}},
        ReadingCase{"UserinfoWithAPassword",
                    Body + "<p>https://user:secret@example.com/path",
                    Body + "<p>https://user:secret@example.com/path",
                    {},
                    {"secret@example.com (in-url)"}},
        ReadingCase{"PercentEncodedInAUrl",
                    Body + "<p>See …/sqlite-users%40sqlite.org/msg27326.html",
                    Body + "<p>See …/sqlite-users%40sqlite.org/msg27326.html",
                    {},
                    {"sqlite-users@sqlite.org (in-url)"}},
        ReadingCase{"AMessageIdInALinksUrl",
                    Body + "<a href=\"https://lists.debian.org/msgid-search/"
                           "20140211193904.GX24404@rzlab.ucr.edu\">the thread</a>",
                    Body + "<a href=\"https://lists.debian.org/msgid-search/"
                           "20140211193904.GX24404@rzlab.ucr.edu\">the thread</a>",
                    {},
                    {"20140211193904.GX24404@rzlab.ucr.edu (in-url)"}},
        ReadingCase{"AGitRemote",
                    Body + "<p>git clone git@github.com:owner/repo.git",
                    Body + "<p>git clone git@github.com:owner/repo.git",
                    {},
                    {"git@github.com (remote)"}},
        ReadingCase{"ABraceExpansion",
                    Body + "<p>debian-devel-{french,italian}@lists.debian.org",
                    Body + "<p>debian-devel-{french,italian}@lists.debian.org",
                    {},
                    {"debian-devel-{french,italian}@lists.debian.org (pattern)"}},
        ReadingCase{"AnExpansionInCode",
                    Body + "<pre>{$value}fail}@hitch.fict.example</pre>",
                    Body + "<pre>{$value}fail}@hitch.fict.example</pre>",
                    {},
                    {"{$value}fail}@hitch.fict.example (pattern)"}},
        ReadingCase{"JapaneseRightAfterIt",
                    Body + "<p>メール：jane@example.orgまで</p>",
                    Body + "<p>メール：" + link(0) + "まで</p>",
                    {"jane@example.org"}},
        ReadingCase{"KoreanRightAfterIt",
                    Body + "<p>문의는 jane@example.org로 보내 주세요</p>",
                    Body + "<p>문의는 " + link(0) + "로 보내 주세요</p>",
                    {"jane@example.org"}},
        ReadingCase{"InternationalDomainsStayWhole",
                    Body + "<p>info@bücher.example, jane@例子.测试。</p>",
                    Body + "<p>" + link(0) + ", " + link(1) + "。</p>",
                    {"info@xn--bcher-kva.example", "jane@xn--fsqu00a.xn--0zwm56d"}},
        ReadingCase{"RunningOnIntoAHash",
                    Body + InSentence + "jane@example.org# now</p>",
                    Body + InSentence + "jane@example.org# now</p>",
                    {},
                    {"jane@example.org (runs-on)"}},
        ReadingCase{"ARepeatedAttribute",
                    Body + "<p title=\"x\" title=\"bob@example.org\">Hi</p>",
                    Body + "<p title=\"x\" title=\"bob@example.org\">Hi</p>",
                    {},
                    {"bob@example.org (unparsed-markup)"}},
        ReadingCase{"ASecondHref",
                    Body +
                        "<a href=\"mailto:ann@example.org\" href=\"mailto:carl@example.org\">A</a>",
                    Body + "<a href=\"/quillmoor.html\"" + handler(0) +
                        " href=\"mailto:carl@example.org\">A</a>",
                    {"ann@example.org"},
                    {"carl@example.org (unparsed-markup)"}},
        ReadingCase{"AnEndTagsAttribute",
                    Body + "<p>Hi</p title=\"dan@example.org\">",
                    Body + "<p>Hi</p title=\"dan@example.org\">",
                    {},
                    {"dan@example.org (unparsed-markup)"}},
        ReadingCase{"AnAttributesName",
                    Body + "<p data-x@example.org=1>Hi</p>",
                    Body + "<p data-x@example.org=1>Hi</p>",
                    {},
                    {"data-x@example.org (unparsed-markup)"}},
        ReadingCase{"ADoctypesIdentifier",
                    "<!DOCTYPE html PUBLIC \"-//x@example.org//DTD\"><p>Hi</p>",
                    "<!DOCTYPE html PUBLIC \"-//x@example.org//DTD\"><p>Hi</p>",
                    {},
                    {"x@example.org (unparsed-markup)"}},
        ReadingCase{"AfterBytesThatAreNoCharacter",
                    Body + "<p>\xE6\x81x@example.org</p>",
                    Body + "<p>\xE6\x81" + link(0) + "</p>",
                    {"x@example.org"}},
        // The parser reopens the link in the next paragraph: its href is still read once.
        ReadingCase{"ALinkThatTheParserReopens",
                    Body + "<p><a href=\"mailto:jane@example.org\">Jane</p><p>and more</p>",
                    Body + "<p><a href=\"/quillmoor.html\"" + handler(0) +
                        ">Jane</p><p>and more</p>",
                    {"jane@example.org"}},
        ReadingCase{"ARecipientInAToField",
                    Body + "<a href=\"mailto:?to=hidden@example.org&amp;subject=Hi\">H</a>",
                    Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">H</a>",
                    {"hidden@example.org?subject=Hi"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the markup means decides, as a reader goes by it: a message in preformatted text is text,
// a code block is code, address markup is an address, a message ID names a message; a word ends
// where its reader ends it, and a link reads in its sentence.
INSTANTIATE_TEST_SUITE_P(
    Meanings, PageRewriterReadingTest,
    ::testing::Values(
        ReadingCase{"AMessageInPreformattedText",
                    Body + "<pre>Hi all,\nwrite to bob@example.com for help.\n</pre>",
                    Body + "<pre>Hi all,\nwrite to " + link(0) + " for help.\n</pre>",
                    {"bob@example.com"}},
        ReadingCase{"PreformattedTextMarkedAsAProgramListing",
                    Body + "<pre class=\"programlisting\">mail root@example.org</pre>",
                    Body + "<pre class=\"programlisting\">mail root@example.org</pre>",
                    {},
                    {"root@example.org (in-code)"}},
        ReadingCase{"PreformattedTextInAHighlighter",
                    Body + "<div class=\"highlight-sh\"><pre><span></span>mail root@example.org"
                           "</pre></div>",
                    Body + "<div class=\"highlight-sh\"><pre><span></span>mail root@example.org"
                           "</pre></div>",
                    {},
                    {"root@example.org (in-code)"}},
        ReadingCase{"FencedCode",
                    Body + "<pre><code class=\"language-sh\">mail root@example.org</code></pre>",
                    Body + "<pre><code class=\"language-sh\">mail root@example.org</code></pre>",
                    {},
                    {"root@example.org (in-code)"}},
        ReadingCase{"ADoxygenFragment",
                    Body + "<div class=\"fragment\"><div class=\"line\">mail root@example.org"
                           "</div></div>",
                    Body + "<div class=\"fragment\"><div class=\"line\">mail root@example.org"
                           "</div></div>",
                    {},
                    {"root@example.org (in-code)"}},
        ReadingCase{"DocBooksAddressMarkup",
                    Body + "<p>Write to <code class=\"email\">&lt;<a class=\"email\" "
                           "href=\"mailto:jane@example.org\">jane@example.org</a>&gt;</code></p>",
                    Body +
                        "<p>Write to <code class=\"email\">&lt;<a class=\"email\" "
                        "href=\"/quillmoor.html\"" +
                        handler(0) + ">email</a>&gt;</code></p>",
                    {"jane@example.org"}},
        ReadingCase{"CodeHoldingOnlyALinkThatShowsItsAddress",
                    Body + "<code><a href=\"mailto:jane@example.org\">jane@example.org</a></code>",
                    Body + "<code><a href=\"/quillmoor.html\"" + handler(0) +
                        ">this email address</a></code>",
                    {"jane@example.org"}},
        ReadingCase{"CodeHoldingALinkAndACommand",
                    Body + "<code>mail <a href=\"mailto:jane@example.org\">jane@example.org</a>"
                           "</code>",
                    Body + "<code>mail <a href=\"mailto:jane@example.org\">jane@example.org</a>"
                           "</code>",
                    {},
                    {"jane@example.org (in-attribute)", "jane@example.org (in-code)"}},
        ReadingCase{"AnArchivesMessageIdComment",
                    Body + "<!--X-Message-Id: 20010203.AB12@mail.example.org -->",
                    Body + "<!--X-Message-Id: 20010203.AB12@mail.example.org -->",
                    {},
                    {"20010203.AB12@mail.example.org (message-id)"}},
        ReadingCase{"AMessageIdShownInText",
                    Body + "<pre>Message-id: &lt;20010203.AB12@mail.example.org&gt;\n</pre>",
                    Body + "<pre>Message-id: &lt;20010203.AB12@mail.example.org&gt;\n</pre>",
                    {},
                    {"20010203.AB12@mail.example.org (message-id)"}},
        ReadingCase{"AnArchivesLinksToTheMessagesItReplies",
                    Body + "<li><em>References</em>: &lt;<a href=\"msg00000.html\">"
                           "1.A@mail.example.org</a>&gt; &lt;<a href=\"msg00001.html\">"
                           "2.B@mail.example.org</a>&gt;</li>",
                    Body + "<li><em>References</em>: &lt;<a href=\"msg00000.html\">"
                           "1.A@mail.example.org</a>&gt; &lt;<a href=\"msg00001.html\">"
                           "2.B@mail.example.org</a>&gt;</li>",
                    {},
                    {"1.A@mail.example.org (message-id)", "2.B@mail.example.org (message-id)"}},
        ReadingCase{"AFieldThatNamesAMailbox",
                    Body + "<pre>Reply-To: &lt;jane@example.org&gt;\n</pre>",
                    Body + "<pre>Reply-To: &lt;" + link(0, "email") + "&gt;\n</pre>",
                    {"jane@example.org"}},
        ReadingCase{"AMessageIdFieldOnTheLineBefore",
                    Body + "<pre>Message-ID:\nWrite to jane@example.org\n</pre>",
                    Body + "<pre>Message-ID:\nWrite to " + link(0) + "\n</pre>",
                    {"jane@example.org"}},
        ReadingCase{"AMailtoLinkInThePagesHead",
                    "<html><head><link rev=\"made\" href=\"mailto:jane@example.org\"></head>"
                    "<body><p>Hi</p></body></html>",
                    "<html><head><link rev=\"made\" href=\"/quillmoor.html\"></head>"
                    "<body><p>Hi</p></body></html>",
                    {}},
        ReadingCase{"DigitsAfterChinese",
                    Body + "<p>联系12345@qq.com</p>",
                    Body + "<p>联系" + link(0) + "</p>",
                    {"12345@qq.com"}},
        ReadingCase{"DigitsAfterJapanese",
                    Body + "<p>お問い合わせは12345@example.jpまで</p>",
                    Body + "<p>お問い合わせは" + link(0) + "まで</p>",
                    {"12345@example.jp"}},
        ReadingCase{"DigitsAndLettersAfterKorean",
                    Body + "<p>문의2024info@example.kr</p>",
                    Body + "<p>문의" + link(0) + "</p>",
                    {"2024info@example.kr"}},
        ReadingCase{"DigitsAfterLatinLettersAreOneWord",
                    Body + "<p>Write to info2024@example.org</p>",
                    Body + "<p>Write to " + link(0) + "</p>",
                    {"info2024@example.org"}},
        ReadingCase{"ADomainRunningOnIntoAHyphen",
                    Body + "<p>Skriv til jane@example.org-listen</p>",
                    Body + "<p>Skriv til jane@example.org-listen</p>",
                    {},
                    {"jane@example.org (runs-on)"}},
        ReadingCase{"ABoldDomainRunningOnIntoAHyphen",
                    Body + "<p><b>jane@example.org</b>-listen</p>",
                    Body + "<p><b>jane@example.org</b>-listen</p>",
                    {},
                    {"jane@example.org (runs-on)"}},
        ReadingCase{"ADomainRunningOnIntoDigits",
                    Body + "<p>jane@example.org2 now</p>",
                    Body + "<p>jane@example.org2 now</p>",
                    {},
                    {"jane@example.org (runs-on)"}},
        ReadingCase{"AnUnderscoreInADomain",
                    Body + "<p>tony@tiremove_thisger.net</p>",
                    Body + "<p>tony@tiremove_thisger.net</p>",
                    {},
                    {"tony@tiremove_thisger.net (refused)"}},
        ReadingCase{"APrereleaseVersionIsNoAddress",
                    Body + "<p>name@1.4.3-beta and rand@0.8.5</p>",
                    Body + "<p>name@1.4.3-beta and rand@0.8.5</p>",
                    {}},
        ReadingCase{"AReferenceInACommentsDomain",
                    Body + "<!-- x@a&#45;b.example.org -->",
                    Body + "<!-- x@a&#45;b.example.org -->",
                    {},
                    {"x@a-b.example.org (in-comment)"}},
        ReadingCase{"AReferenceInACommentsLocalPart",
                    Body + "<!-- list&#45;admin@example.org -->",
                    Body + "<!-- list&#45;admin@example.org -->",
                    {},
                    {"list-admin@example.org (in-comment)"}},
        ReadingCase{"ALinkShowingItsOwnUrl",
                    Body + "<a href=\"mailto:a@example.org?subject=help\">"
                           "mailto:a@example.org?subject=help</a>",
                    Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">this email address</a>",
                    {"a@example.org?subject=help"}},
        ReadingCase{"ALinkShowingItsOwnUrlWithAnotherAddress",
                    Body + "<a href=\"mailto:a@example.org?cc=b@example.org\">"
                           "mailto:a@example.org?cc=b@example.org</a>",
                    Body + "<a href=\"/quillmoor.html\"" + handler(0) + ">this email address</a>",
                    {"a@example.org?cc=b@example.org"}},
        ReadingCase{"AnArchivesListHelpLine",
                    Body + "<li>List-help: &lt;<a href=\"mailto:a@example.org?subject=help\">"
                           "mailto:a@example.org?subject=help</a>&gt;</li>",
                    Body + "<li>List-help: &lt;<a href=\"/quillmoor.html\"" + handler(0) +
                        ">email</a>&gt;</li>",
                    {"a@example.org?subject=help"}},
        ReadingCase{"ABylineWithAName",
                    Body + "<p>By Jane Doe &lt;jane@example.org&gt;</p>",
                    Body + "<p>By Jane Doe &lt;" + link(0, "email") + "&gt;</p>",
                    {"jane@example.org"}},
        ReadingCase{"AQuotedNameInALinkedHeader",
                    Body + "<li>From: &quot;Doe, Jane&quot; &lt;<a href=\"mailto:jane%40example"
                           ".org\">jane@example.org</a>&gt;</li>",
                    Body + "<li>From: &quot;Doe, Jane&quot; &lt;<a href=\"/quillmoor.html\"" +
                        handler(0) + ">email</a>&gt;</li>",
                    {"jane@example.org"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link text goes into a UTF-8 page as its characters, and as references only into a page whose
// encoding cannot hold them.
TEST(PageRewriterTest, ALinkTextIsWrittenInThePagesEncoding)
{
    const std::string arabic = "\xD8\xA7\xD9\x84\xD8\xA8\xD8\xB1\xD9\x8A\xD8\xAF";
    const std::string escaped = escapeHtml(arabic + " & <b>");
    PageRewriter::Options options;
    options.linkTexts.setForEveryPlace(escaped);
    const PageRewrite utf8 = rewrite(Body + "<p>jane@example.org</p>", options);
    EXPECT_EQ(withoutScriptBlock(utf8.text),
              Body + "<p>" + link(0, arabic + " &amp; &lt;b&gt;") + "</p>");
    const std::string latin = "<meta charset=windows-1252><p>Caf\xE9 jane@example.org</p>";
    const PageRewrite windows1252 = rewrite(latin, options);
    EXPECT_EQ(withoutScriptBlock(windows1252.text),
              "<meta charset=windows-1252><p>Caf\xE9 " + link(0, escaped) + "</p>");
    EXPECT_NE(escaped.find("&#1575;"), std::string::npos);
}

// A link's header fields go with it when it is scrambled; where the page is left as it was after
// all, their addresses stand in it and are named too.
TEST(PageRewriterTest, HeaderFieldsOfAPageLeftWholeAreNamed)
{
    const PageRewrite result =
        rewrite("<script>function unScramble(n) {}</script>"
                "<a href=\"mailto:jane@example.org?cc=bob@example.org\">Jane</a></body>");
    EXPECT_FALSE(result.changed);
    std::vector<std::string> named;
    for (const PageFinding& finding : result.findings) {
        named.push_back(shown(finding));
    }
    EXPECT_EQ(named, (std::vector<std::string>{" (unscramble-defined)",
                                               "jane@example.org (unscramble-defined)",
                                               "bob@example.org (unscramble-defined)"}));
    EXPECT_EQ(result.left, 2u);
}

struct NestingCase
{
    const char* name;
    std::string page;
    bool leftWhole;
};

std::ostream& operator<<(std::ostream& out, const NestingCase& row)
{
    return out << row.name;
}

class PageRewriterNestingTest : public ::testing::TestWithParam<NestingCase>
{
};

std::string repeated(std::string_view text, std::size_t times)
{
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t k = 0; k < times; ++k) {
        result += text;
    }
    return result;
}

// A page nested deeper than a parser reads in good time is left as it was, its addresses named
// for that; one nested as deep as pages are, or one that leaves elements open for the parser to
// close, is rewritten.
TEST_P(PageRewriterNestingTest, ADeepPageIsNamedAndLeftWhole)
{
    const PageRewrite result = rewrite(GetParam().page);
    if (!GetParam().leftWhole) {
        EXPECT_TRUE(result.changed);
        EXPECT_EQ(scriptAddresses(result.text), std::vector<std::string>{"jane@example.org"});
        return;
    }
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.text, GetParam().page);
    std::vector<std::string> named;
    for (const PageFinding& finding : result.findings) {
        named.push_back(shown(finding));
    }
    EXPECT_EQ(named, (std::vector<std::string>{" (too-deep)", "jane@example.org (too-deep)"}));
    // Every line names the depth, the address's too.
    for (const PageFinding& finding : result.findings) {
        EXPECT_EQ(finding.detail, "2000") << shown(finding);
    }
    EXPECT_EQ(result.left, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, PageRewriterNestingTest,
    ::testing::Values(
        NestingCase{"AMillionNestedElements", repeated("<div>", 1'000'000) + "jane@example.org",
                    true},
        NestingCase{"DeeperThanTheMarkupShowsAtAGlance",
                    repeated("<span>", 3'000) + "jane@example.org", true},
        NestingCase{"ACapitalisedTitleBeforeDeepNesting",
                    "<TITLE>t</TITLE>" + repeated("<div>", 200'000) + "jane@example.org", true},
        NestingCase{"ACapitalisedScriptBeforeDeepNesting",
                    "<Script>var a = '</b>';</SCRIPT>" + repeated("<div>", 200'000) +
                        "jane@example.org",
                    true},
        NestingCase{"SelfClosingDivs", repeated("<div/>", 200'000) + "jane@example.org", true},
        NestingCase{"ManySpansAroundAParagraph",
                    repeated("<span>", 1'900) + "<p>jane@example.org" + repeated("</span>", 1'900),
                    false},
        NestingCase{"AsDeepAsAllowed",
                    repeated("<div>", 1'500) + "jane@example.org" + repeated("</div>", 1'500),
                    false},
        NestingCase{"ElementsLeftOpenForTheParserToClose",
                    "<table>" + repeated("<tr><td><font>x</td>", 10'000) +
                        "</table><p>jane@example.org",
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a site keeps a domain, a mailto: link that shows its address is one place kept.
TEST(PageRewriterTest, ALinkShowingAKeptAddressIsOnePlace)
{
    PageRewriter::Options options;
    options.keptDomains = {"example.org"};
    const PageRewrite result =
        rewrite("<a href=\"mailto:jane@example.org\">jane@example.org</a></body>", options);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.kept, 1u);
}

// The text that a refused link shows is the place its link stands in: one address, one finding,
// one count, as for a link that is scrambled.
TEST(PageRewriterTest, TextOfALinkLeftAsItWasCountsWithItsLink)
{
    const std::string page = "<a href=\"mailto:ben+debian&#37;&#52;&#48;example&#46;org\">"
                             "ben+debian<span>&#64;</span>example<span>&#46;</span>org</a>";
    const PageRewrite result = rewrite(page);
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings[0].address, "ben+debian@example.org");
    EXPECT_EQ(result.findings[0].reason, reason::Refused);
    EXPECT_EQ(result.left, 1u);
    EXPECT_FALSE(result.changed);
}

TEST_P(PageRewriterLeftTest, TheScanSeesWhatTheRewriteFinds)
{
    expectTheScanSeesWhatTheRewriteFinds(GetParam().page);
}

struct InvisibleCase
{
    const char* name;
    std::string reference;
    std::string codePoint;
};

std::ostream& operator<<(std::ostream& out, const InvisibleCase& row)
{
    return out << row.name;
}

class PageRewriterInvisibleTest : public ::testing::TestWithParam<InvisibleCase>
{
};

// A browser shows an address with a character that shows nothing as one address; scrambled
// without it the link would open another mailbox, so it is named in text and in a link alike.
TEST_P(PageRewriterInvisibleTest, AddressHoldingOneIsNamed)
{
    const std::string& reference = GetParam().reference;
    const std::string page = "<p>zw" + reference + "@example.org and wj@exa" + reference +
                             "mple.org</p><a href=\"mailto:ml" + reference +
                             "@example.org\">Mail</a>";
    const PageRewrite result = rewrite(page, underRules(AddressRules::Rfc));
    ASSERT_EQ(result.findings.size(), 3u);
    EXPECT_EQ(result.findings[0].offset, page.find("zw"));
    EXPECT_EQ(result.findings[1].offset, page.find("wj"));
    EXPECT_EQ(result.findings[2].offset, page.find("mailto:") - 1);
    for (const PageFinding& finding : result.findings) {
        EXPECT_EQ(finding.reason, reason::InvisibleCharacter);
        EXPECT_EQ(finding.detail, GetParam().codePoint);
    }
    EXPECT_EQ(result.left, 3u);
    EXPECT_FALSE(result.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, PageRewriterInvisibleTest,
    ::testing::Values(InvisibleCase{"ZeroWidthSpace", "&#8203;", "U+200B"},
                      InvisibleCase{"ZeroWidthNonJoiner", "&#x200C;", "U+200C"},
                      InvisibleCase{"ZeroWidthJoiner", "\xE2\x80\x8D", "U+200D"},
                      InvisibleCase{"WordJoiner", "&#8288;", "U+2060"},
                      InvisibleCase{"ZeroWidthNoBreakSpace", "&#xFEFF;", "U+FEFF"},
                      InvisibleCase{"SoftHyphen", "&shy;", "U+00AD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageRewriterTest, LinkWithSeveralRecipientsIsLeftAndEachNamed)
{
    const PageRewrite result = rewrite("<a href=\"mailto:a@example.com,b@example.com\">us</a>");
    ASSERT_EQ(result.findings.size(), 2u);
    for (const PageFinding& finding : result.findings) {
        EXPECT_EQ(finding.reason, reason::SeveralRecipients);
        EXPECT_EQ(finding.count, 2u);
    }
    EXPECT_EQ(result.findings[0].address, "a@example.com");
    EXPECT_EQ(result.findings[1].address, "b@example.com");
    EXPECT_EQ(result.left, 2u);
    EXPECT_FALSE(result.changed);
}

// A page whose unScramble is someone else's stays as it is, and every address that would have
// been scrambled is named where it stands, for the page's reason.
TEST(PageRewriterTest, PageThatDefinesUnScrambleIsLeftAsItWas)
{
    const std::string page = "<script>function unScramble(n) {}</script><p>jane@example.org</p>"
                             "<a href=\"mailto:bob@example.com\">bob@example.com</a>";
    const PageRewrite result = rewrite(page);
    EXPECT_EQ(result.text, page);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.left, 2u);
    ASSERT_EQ(result.findings.size(), 3u);
    EXPECT_EQ(result.findings[0].address, "");
    EXPECT_EQ(result.findings[0].offset, page.find("<script>"));
    EXPECT_EQ(result.findings[1].address, "jane@example.org");
    EXPECT_EQ(result.findings[1].offset, page.find("jane"));
    EXPECT_EQ(result.findings[2].address, "bob@example.com");
    for (const PageFinding& finding : result.findings) {
        EXPECT_EQ(finding.reason, reason::UnScrambleDefined);
        EXPECT_FALSE(finding.scrambled);
    }
}

// A page rewritten before and edited since: its block takes the new address as a new entry, the
// links that are there keep their numbers, and a second rerun changes nothing.
TEST(PageRewriterTest, ItsOwnBlockTakesNewAddresses)
{
    PageRewriter::Options options;
    options.falseAddresses = true;
    const PageRewrite first = rewrite("<p>jane@example.org</p>\r\n</body>", options);
    std::string edited = first.text;
    edited.insert(edited.find("</p>") + 4, "<p>bob@example.com, jane@example.org</p>");
    const PageRewrite second = rewrite(edited, options);
    EXPECT_TRUE(second.changed);
    EXPECT_TRUE(second.findings.empty()) << shown(second.findings.front());
    EXPECT_EQ(scriptAddresses(second.text),
              (std::vector<std::string>{"jane@example.org", "bob@example.com"}));
    EXPECT_NE(second.text.find("<p>" + link(0) + "</p><p>" + link(1) + ", " + link(0) + "</p>"),
              std::string::npos);
    EXPECT_EQ(countOf(second.text, "<script>"), 2u);
    EXPECT_EQ(countOf(second.text, std::string(FalseAddressesHeading)), 1u);
    const PageRewrite third = rewrite(second.text, options);
    EXPECT_FALSE(third.changed);
    EXPECT_EQ(third.text, second.text);
}

// Only the block as the rewrite writes it is its own: one edited by hand belongs to its editor.
TEST(PageRewriterTest, ABlockEditedByHandIsNotItsOwn)
{
    const PageRewrite first = rewrite("<p>jane@example.org</p></body>");
    std::string edited = first.text;
    edited.replace(edited.find("num = num ? num : 0;"), 20, "num = num || 0;");
    edited.insert(0, "<p>bob@example.com</p>");
    const PageRewrite second = rewrite(edited);
    EXPECT_FALSE(second.changed);
    ASSERT_EQ(second.findings.size(), 2u);
    EXPECT_EQ(second.findings[1].address, "bob@example.com");
    EXPECT_EQ(second.findings[1].reason, reason::UnScrambleDefined);
}

// A script that only calls unScramble, or names it in a comment, defines nothing.
TEST(PageRewriterTest, AScriptThatOnlyMentionsUnScrambleDefinesNothing)
{
    const PageRewrite result =
        rewrite("<script>// unScramble opens the links\nif (unScramble == null) {}</script>"
                "<p>jane@example.org</p>");
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(scriptAddresses(result.text), std::vector<std::string>{"jane@example.org"});
}

// A percent-encoded recipient is read once, decoded, for keeping as for counting.
TEST(PageRewriterTest, APercentEncodedRecipientAtAKeptDomainIsKept)
{
    PageRewriter::Options options;
    options.keptDomains = {"example.org"};
    const std::string page = "<a href=\"mailto:jane%2Bnews@example.org\">Jane</a>";
    const PageRewrite result = rewrite(page, options);
    EXPECT_FALSE(result.changed);
    EXPECT_TRUE(result.findings.empty()) << shown(result.findings.front());
    EXPECT_EQ(result.kept, 1u);
    EXPECT_EQ(result.left, 0u);
}

TEST(PageRewriterTest, FallbackLinkTextAndFalseAddressesAsAsked)
{
    PageRewriter::Options options;
    options.form.fallbackHtml = "/contact/?no-script=1&amp;x";
    options.form.linkTextHtml = "Write to Jane &amp; co";
    options.linkTexts.setForEveryPlace(std::string(options.form.linkTextHtml));
    options.falseAddresses = true;
    const PageRewrite result = rewrite("<p>jane@example.org</p></body>", options);
    EXPECT_NE(result.text.find("<a href=\"/contact/?no-script=1&amp;x\"" + handler(0) +
                               ">Write to Jane &amp; co</a>"),
              std::string::npos);
    // The false addresses are no addresses left in the page.
    EXPECT_NE(result.text.find("\r\nabSmrGukx0@f3eQdsUwMu.com\r\n"), std::string::npos);
    EXPECT_TRUE(result.text.ends_with("-->\r\n</body>") || result.text.ends_with("--></body>"));
    EXPECT_EQ(result.left, 0u);
}

// Addresses at a kept domain stay as they are wherever they stand, unreported and not left.
TEST(PageRewriterTest, KeptDomainsStayAsTheyAre)
{
    PageRewriter::Options options;
    options.keptDomains = {"Example.org"};
    const PageRewrite result =
        rewrite("<p>jane@example.org, list@lists.example.org, bob@example.com, "
                "x@notexample.org</p><a href=\"mailto:dev@EXAMPLE.org\">dev@example.org</a>"
                "<!-- old@example.org --><pre>git@example.org</pre></body>",
                options);
    EXPECT_EQ(scriptAddresses(result.text),
              (std::vector<std::string>{"bob@example.com", "x@notexample.org"}));
    EXPECT_NE(result.text.find("<p>jane@example.org, list@lists.example.org, "), std::string::npos);
    EXPECT_NE(result.text.find("<a href=\"mailto:dev@EXAMPLE.org\">dev@example.org</a>"),
              std::string::npos);
    // The link and the text that shows its address are one place.
    EXPECT_EQ(result.kept, 5u);
    EXPECT_EQ(result.left, 0u);
    EXPECT_TRUE(result.findings.empty()) << shown(result.findings.front());
}

// The parser reads the page's bytes as windows-1252, as a browser does: each address is found
// once, and places are the page's own bytes.
TEST(PageRewriterTest, Windows1252AddressesAreFoundOnceWhereTheyStand)
{
    const std::string page = "<meta charset=iso-8859-1><p>Caf\xE9 \x96 jane+news@example.org "
                             "\xAB"
                             "bob@example.com\xBB \xE9mile@example.fr</p></body>";
    const PageRewrite result = rewrite(page);
    ASSERT_EQ(result.findings.size(), 2u);
    EXPECT_EQ(result.findings[0].address, "jane+news@example.org");
    EXPECT_EQ(result.findings[0].reason, reason::Refused);
    EXPECT_EQ(result.findings[0].offset, page.find("jane"));
    EXPECT_EQ(result.findings[1].offset, page.find("\xE9mile"));
    EXPECT_EQ(result.encoding, PageEncoding::Windows1252);
    EXPECT_EQ(scriptAddresses(result.text), std::vector<std::string>{"bob@example.com"});
    EXPECT_NE(result.text.find("\xAB" + link(0) + "\xBB \xE9mile@example.fr</p>"),
              std::string::npos);
    EXPECT_EQ(result.left, 2u);
}

struct NotHtmlCase
{
    const char* name;
    std::string bytes;
    std::string why;
};

class PageRewriterNotHtmlTest : public ::testing::TestWithParam<NotHtmlCase>
{
};

TEST_P(PageRewriterNotHtmlTest, IsLeftAsItWas)
{
    const PageRewrite result = rewrite(GetParam().bytes);
    EXPECT_TRUE(result.notHtml);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.text, GetParam().bytes);
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings.front().address, "");
    EXPECT_EQ(result.findings.front().reason, reason::NotHtml);
    EXPECT_EQ(result.findings.front().detail, GetParam().why);
}

TEST_P(PageRewriterNotHtmlTest, TheScanSeesIt)
{
    EXPECT_TRUE(mayHoldAnAddress(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PageRewriterNotHtmlTest,
    ::testing::Values(NotHtmlCase{"Png",
                                  std::string("\x89PNG\r\n\x1A\n<p>jane@example.org</p>", 30),
                                  "it starts as a PNG image does"},
                      NotHtmlCase{"Gzip", "\x1F\x8B\x08<p>jane@example.org</p>",
                                  "it starts as gzip-compressed data does"},
                      NotHtmlCase{"NulBytes", std::string("<p>jane@example.org</p>\0\0", 25),
                                  "it holds NUL bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageRewriterTest, UnsupportedEncodingIsReportedAndLeft)
{
    const std::string page = "<meta charset=shift_jis><p>jane@example.org</p>";
    const PageRewrite result = rewrite(page);
    EXPECT_EQ(result.text, page);
    EXPECT_EQ(result.left, 1u);
    ASSERT_EQ(result.findings.size(), 2u);
    EXPECT_EQ(result.findings[0].reason, reason::UnsupportedEncoding);
    EXPECT_EQ(result.findings[0].address, "");
    EXPECT_EQ(result.findings[1].reason, reason::UnsupportedEncoding);
    EXPECT_EQ(result.findings[1].address, "jane@example.org");
}

} // namespace
} // namespace quillmoor::pages

namespace quillmoor::pages {
namespace {

// A place of a page and what a link made there reads: the phrase of its language (written out
// here by hand, as the table must give it), and the language the link is marked with.
struct PlaceCase
{
    const char* name;
    std::string page;
    std::string text;
    std::string markedLanguage;
};

class LinkLanguageTest : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(LinkLanguageTest, TheLinkReadsInTheLanguageOfItsPlace)
{
    const PageRewrite result = rewrite(GetParam().page);
    const std::string start = GetParam().markedLanguage.empty()
                                  ? "<a href=\"/quillmoor.html\"" + handler(0) + ">"
                                  : "<a href=\"/quillmoor.html\" lang=\"" +
                                        GetParam().markedLanguage + "\"" + handler(0) + ">";
    EXPECT_NE(result.text.find(start + GetParam().text + "</a>"), std::string::npos)
        << withoutScriptBlock(result.text);
}

std::string inLanguage(std::string_view language, std::string_view body = "jane@example.org")
{
    return "<!DOCTYPE html><html lang=\"" + std::string(language) + "\"><body><p>" +
           std::string(body) + "</p></body></html>";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LinkLanguageTest,
    ::testing::Values(
        PlaceCase{"English", inLanguage("en"), "this email address", ""},
        PlaceCase{"German", inLanguage("de"), "diese E-Mail-Adresse", ""},
        PlaceCase{"French", inLanguage("fr"), "cette adresse électronique", ""},
        PlaceCase{"Spanish", inLanguage("es"), "esta dirección de correo electrónico", ""},
        PlaceCase{"Italian", inLanguage("it"), "questo indirizzo email", ""},
        PlaceCase{"Portuguese", inLanguage("pt"), "este endereço de e-mail", ""},
        PlaceCase{"Dutch", inLanguage("nl"), "dit e-mailadres", ""},
        PlaceCase{"Polish", inLanguage("pl"), "ten adres e-mail", ""},
        PlaceCase{"Czech", inLanguage("cs"), "tuto e-mailovou adresu", ""},
        PlaceCase{"Swedish", inLanguage("sv"), "den här e-postadressen", ""},
        PlaceCase{"Danish", inLanguage("da"), "denne e-mailadresse", ""},
        PlaceCase{"Norwegian", inLanguage("no"), "denne e-postadressen", ""},
        PlaceCase{"NorwegianBokmal", inLanguage("nb-NO"), "denne e-postadressen", ""},
        PlaceCase{"Finnish", inLanguage("fi"), "tähän sähköpostiosoitteeseen", ""},
        PlaceCase{"Greek", inLanguage("el"), "αυτή τη διεύθυνση email", ""},
        PlaceCase{"Turkish", inLanguage("tr"), "bu e-posta adresine", ""},
        PlaceCase{"Russian", inLanguage("ru"), "этот адрес электронной почты", ""},
        PlaceCase{"Ukrainian", inLanguage("uk"), "цю адресу електронної пошти", ""},
        PlaceCase{"Arabic", inLanguage("ar"), "عنوان البريد الإلكتروني هذا", ""},
        PlaceCase{"Persian", inLanguage("fa"), "این نشانی ایمیل", ""},
        PlaceCase{"Hebrew", inLanguage("he"), "כתובת הדוא״ל הזו", ""},
        PlaceCase{"Hindi", inLanguage("hi"), "इस ईमेल पते", ""},
        PlaceCase{"Japanese", inLanguage("ja"), "このメールアドレス", ""},
        PlaceCase{"Korean", inLanguage("ko"), "이 이메일 주소", ""},
        PlaceCase{"ChineseSimplified", inLanguage("zh-Hans"), "此电子邮件地址", ""},
        PlaceCase{"ChineseTraditional", inLanguage("zh-Hant"), "此電子郵件地址", ""},
        PlaceCase{"ChineseOfChina", inLanguage("zh-CN"), "此电子邮件地址", ""},
        PlaceCase{"ChineseOfTaiwanWithScript", inLanguage("zh-Hant-TW"), "此電子郵件地址", ""},
        PlaceCase{"ChineseOfHongKong", inLanguage("zh-HK"), "此電子郵件地址", ""},
        PlaceCase{"PortugueseOfBrazil", inLanguage("pt-BR"), "este endereço de e-mail", ""},
        PlaceCase{"TagInCapitals", inLanguage("DE-at"), "diese E-Mail-Adresse", ""},
        PlaceCase{"BracketedGerman", inLanguage("de", "Jane Doe &lt;jane@example.org&gt;"),
                  "E-Mail", ""},
        PlaceCase{"BracketedJapanese", inLanguage("ja", "山田 &lt;jane@example.org&gt;"), "メール",
                  ""},
        PlaceCase{"NestedLangWins",
                  inLanguage("en", "<span lang=\"fr\">Écrivez à jane@example.org</span>"),
                  "cette adresse électronique", ""},
        PlaceCase{"XmlLang", inLanguage("en", "<span xml:lang=\"it\">jane@example.org</span>"),
                  "questo indirizzo email", ""},
        PlaceCase{"EmptyLangIsUnknown", inLanguage("de", "<span lang=\"\">jane@example.org</span>"),
                  "this email address", ""},
        PlaceCase{"NoLanguage", "<p>jane@example.org</p>", "this email address", ""},
        PlaceCase{"UnknownLanguageIsMarked", inLanguage("sw"), "this email address", "en"},
        PlaceCase{"EnglishOfBritainIsNotMarked", inLanguage("en-GB"), "this email address", ""},
        PlaceCase{"NotATag", inLanguage("deutsch!"), "this email address", "en"},
        PlaceCase{"ContentLanguageMeta",
                  "<meta http-equiv=\"Content-Language\" content=\"es\"><p>jane@example.org</p>",
                  "esta dirección de correo electrónico", ""},
        PlaceCase{"HtmlLangBeforeMeta",
                  "<html lang=\"nl\"><meta http-equiv=\"content-language\" content=\"es\">"
                  "<p>jane@example.org</p>",
                  "dit e-mailadres", ""},
        PlaceCase{"SeveralContentLanguagesNameNone",
                  "<meta http-equiv=\"Content-Language\" content=\"de, fr\"><p>jane@example.org",
                  "this email address", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every language of the table has every form of link text and every text of the page for
// visitors without scripts, each one that HTML needs no escape for and without an at sign, and
// the languages the page mode promises are all in it.
TEST(LinkLanguageTest, EveryLanguageHasEveryForm)
{
    for (const std::string_view language :
         {"en", "de", "fr", "es", "it", "pt", "nl", "pl", "cs", "sv", "da",      "no",     "fi",
          "el", "tr", "ru", "uk", "ar", "fa", "he", "hi", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        EXPECT_NE(linkPhrasesFor(language), nullptr) << language;
    }
    for (const LinkPhrases& phrases : linkPhrasesTable()) {
        EXPECT_EQ(linkPhrasesFor(phrases.language), &phrases) << phrases.language;
        for (const std::string_view text : {phrases.running, phrases.bracketed, phrases.pageTitle,
                                            phrases.pageText, phrases.otherWays}) {
            EXPECT_FALSE(text.empty()) << phrases.language;
            EXPECT_EQ(text.find_first_of("<>&\"@"), std::string_view::npos) << phrases.language;
            EXPECT_EQ(escapeHtml(text), withCharacterReferences(text)) << phrases.language;
        }
    }
}

// A publisher's own text: for every place, or for a language, the more particular first; in a
// page that cannot hold its characters, as references.
TEST(LinkLanguageTest, ThePublisherChooses)
{
    PageRewriter::Options options;
    options.linkTexts.setForLanguage("de", "an mich");
    options.linkTexts.setForLanguage("pt-BR", "para mim");
    const auto textIn = [&](std::string_view page) {
        const std::string written = withoutScriptBlock(rewrite(page, options).text);
        const std::size_t end = written.find("</a>");
        return written.substr(written.rfind('>', end) + 1, end - written.rfind('>', end) - 1);
    };
    EXPECT_EQ(textIn(inLanguage("de-CH")), "an mich");
    EXPECT_EQ(textIn(inLanguage("pt-BR")), "para mim");
    EXPECT_EQ(textIn(inLanguage("pt-PT")), "este endereço de e-mail");
    EXPECT_EQ(textIn(inLanguage("fr")), "cette adresse électronique");
    options.linkTexts.setForEveryPlace("Mail");
    EXPECT_EQ(textIn(inLanguage("fr")), "Mail");
    EXPECT_EQ(textIn(inLanguage("de")), "an mich");
    EXPECT_EQ(textIn("<meta charset=windows-1252><html lang=fa><p>jane@example.org"), "Mail");
    PageRewriter::Options table;
    const std::string latin1 = withoutScriptBlock(
        rewrite("<meta charset=windows-1252><html lang=fr><p>Caf\xE9 jane@example.org", table)
            .text);
    EXPECT_NE(latin1.find(">cette adresse &#233;lectronique</a>"), std::string::npos) << latin1;
}

} // namespace
} // namespace quillmoor::pages
