// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "FindingWords.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quillmoor::site {
namespace {

namespace reason = pages::reason;
using pages::AttributePlace;
using pages::PageFinding;

// Checks the sentence that FindingWords gives for a finding, reason by reason. Each row holds the
// parts of a PageFinding, the audit flag and the exact words expected. The fixture turns the
// current row into a finding, and two tests hand it to why(), once with Language::English and once
// with Language::Readers, expecting the same text from both. A change of wording therefore has to
// be made in the row too, and it shows up as two failures for that row.
struct WordsCase
{
    // Serves both as the printed form of the row and as the end of the test's name, so it has to
    // be unique here and free of spaces and punctuation.
    const char* name;
    // A view that does not own its text: the rows point it at the constants in pages::reason,
    // which must still exist when the tests run.
    std::string_view reason;
    // Chooses between the wording for a page that was processed and the one for a page that is
    // merely examined: "left as it was" against "would be left as it is".
    bool audit;
    std::string words;
    // The variable part of the sentence, such as "href", "U+200B" or a whole clause after
    // "refused: ". The default lets rows whose words need no such part stop after the expected
    // words.
    std::string detail = {};
    // Shown in the words for several recipients: 2 gives "a mailto: link with 2 recipients". Rows
    // are filled by position, so one that sets a count must first give a detail, even an empty
    // one.
    std::size_t count = 0;
    // Tells where an attribute was found, which alters the words: href stays "the attribute href"
    // for Element but becomes "the attribute href in code" for Code. As the last field, it can be
    // set only when detail and count are written out before it.
    AttributePlace attribute = AttributePlace::Element;
};

// Keeps GoogleTest from dumping the bytes of the row when it reports a parameter.
std::ostream& operator<<(std::ostream& out, const WordsCase& row)
{
    return out << row.name;
}

class FindingWordsTest : public ::testing::TestWithParam<WordsCase>
{
protected:
    // Builds a fresh finding from the current row on each call, so the two tests share no state.
    // Inside the body the local variable hides the method of the same name.
    PageFinding finding() const
    {
        PageFinding finding;
        // The same for every row, and none of the expected sentences quotes it; the words speak of
        // the address as "it" or leave it out.
        finding.address = "jane@example.org";
        finding.reason = GetParam().reason;
        finding.detail = GetParam().detail;
        finding.count = GetParam().count;
        finding.attribute = GetParam().attribute;
        return finding;
    }
};

// JSON keeps these words in every locale: programs that show them rely on them.
TEST_P(FindingWordsTest, InEnglish)
{
    // The audit flag goes to the constructor and the rest of the row to why(), so one FindingWords
    // speaks in a single mood for whatever findings it is given.
    EXPECT_EQ(FindingWords(GetParam().audit, Language::English).why(finding()), GetParam().words);
}

// The tests run in the C locale, where the reader's words are the English ones.
TEST_P(FindingWordsTest, InTheCLocaleAsInEnglish)
{
    // Depends on the locale of the test process: under a locale with words of its own this could
    // fail while the English test still passes.
    EXPECT_EQ(FindingWords(GetParam().audit, Language::Readers).why(finding()), GetParam().words);
}

// Rows are run by both tests, so a new one adds two results. Long sentences are split into
// adjacent literals that the compiler joins, so the space at a break must stay inside one of them.
// The audit form is not always the usual ending in another tense: the rows for a link inside a
// link, a head link, a mailto: link and plain text have endings of their own, and the too-deep and
// unScramble rows speak of the whole page. For the nesting limit, the detail "2000" is what
// appears in the sentence.
INSTANTIATE_TEST_SUITE_P(
    Reasons, FindingWordsTest,
    ::testing::Values(
        WordsCase{"Script", reason::InScript, false,
                  "in a script, where it cannot be scrambled; left as it was"},
        WordsCase{"StyleInAnAudit", reason::InStyle, true,
                  "in a style sheet, where it cannot be scrambled; would be left as it is"},
        WordsCase{"TextField", reason::InTextField, false,
                  "in a text field, where it cannot be scrambled; left as it was"},
        WordsCase{"Title", reason::InTitle, false,
                  "in the page's title, where it cannot be scrambled; left as it was"},
        WordsCase{"ElementWithoutLinks", reason::InElementWithoutLinks, false,
                  "in an element that cannot hold a link, where it cannot be scrambled; left as "
                  "it was"},
        WordsCase{"Cdata", reason::InCdata, false,
                  "in a CDATA section, where it cannot be scrambled; left as it was"},
        WordsCase{"CommentInAnAudit", reason::InComment, true,
                  "in a comment, where it cannot be scrambled; would be left as it is"},
        WordsCase{"Attribute", reason::InAttribute, false,
                  "in the attribute href, where it cannot be scrambled; left as it was", "href"},
        WordsCase{"AttributeOfAMeta", reason::InAttribute, false,
                  "in the attribute content of a <meta>, where it cannot be scrambled; left as "
                  "it was",
                  "content", 0, AttributePlace::Meta},
        WordsCase{"AttributeInCodeInAnAudit", reason::InAttribute, true,
                  "in the attribute href in code, where it cannot be scrambled; would be left as "
                  "it is",
                  "href", 0, AttributePlace::Code},
        WordsCase{"Code", reason::InCode, false,
                  "in code, which must stay as it is; left as it was"},
        WordsCase{"SplitByMarkup", reason::SplitByMarkup, false,
                  "split by markup that cannot be joined into one link; left as it was"},
        WordsCase{"InsideALinkInAnAudit", reason::InsideLink, true,
                  "inside a link, which cannot hold a link of its own"},
        WordsCase{"OwnOnclick", reason::OwnOnclick, false,
                  "the link has an onclick handler of its own; left as it was"},
        WordsCase{"Refused", reason::Refused, false,
                  "refused: the top-level domain must be 2 to 4 letters after a dot at the end",
                  "the top-level domain must be 2 to 4 letters after a dot at the end"},
        WordsCase{"InvisibleCharacter", reason::InvisibleCharacter, false,
                  "holds an invisible character (U+200B) that its readers do not see; left as it "
                  "was",
                  "U+200B"},
        WordsCase{"TwoRecipients", reason::SeveralRecipients, false,
                  "a mailto: link with 2 recipients; left as it was", "", 2},
        WordsCase{"ThreeRecipientsInAnAudit", reason::SeveralRecipients, true,
                  "a mailto: link with 3 recipients; would be left as it is", "", 3},
        WordsCase{"Unexplained", reason::Unexplained, false, "left in plain text"},
        WordsCase{"UnexplainedInAnAudit", reason::Unexplained, true, "would be left in plain text"},
        WordsCase{"InAUrl", reason::InUrl, false,
                  "part of a URL, not an address to write to; left as it was"},
        WordsCase{"ARemoteInAnAudit", reason::Remote, true,
                  "a remote of a command (user@host:path), not an address to write to; would be "
                  "left as it is"},
        WordsCase{"AMessageId", reason::MessageId, false,
                  "a message ID, which names a message, not an address to write to; left as it "
                  "was"},
        WordsCase{"AHeadLinkInAnAudit", reason::HeadLink, true,
                  "a link in the page's head, which would point to the page for visitors without "
                  "scripts instead"},
        WordsCase{"APattern", reason::Pattern, false,
                  "a pattern that stands for many addresses, not one to write to; left as it was"},
        WordsCase{"RunsOn", reason::RunsOn, false,
                  "runs on into \"#\" with no space, so that no reader can tell the address; left "
                  "as it was",
                  "#"},
        WordsCase{"UnparsedMarkupInAnAudit", reason::UnparsedMarkup, true,
                  "in markup that the HTML parser drops (a repeated attribute, an end tag's "
                  "attributes, a doctype), where it cannot be scrambled; would be left as it is"},
        WordsCase{"TooDeepInAnAudit", reason::TooDeep, true,
                  "in a page that nests its elements more than 2000 deep, deeper than it can be "
                  "read in good time; the page would be left as it is",
                  "2000"},
        WordsCase{"UnScrambleDefined", reason::UnScrambleDefined, false,
                  "a script here defines unScramble already; the page is left as it was"},
        WordsCase{"UnScrambleDefinedInAnAudit", reason::UnScrambleDefined, true,
                  "a script here defines unScramble already; the page would be left as it is"},
        WordsCase{"UnsupportedEncoding", reason::UnsupportedEncoding, false,
                  "the page's character encoding is neither UTF-8 nor windows-1252 (or "
                  "ISO-8859-1); left as it was"},
        WordsCase{"NotHtmlInAnAudit", reason::NotHtml, true,
                  "not an HTML page: it starts as a PNG image does; would be left as it is",
                  "it starts as a PNG image does"},
        WordsCase{"ScrambledLinkInAnAudit", reason::MailtoLink, true,
                  "a mailto: link that would open it when clicked"},
        WordsCase{"ScrambledTextInAnAudit", reason::InText, true,
                  "would become a link that opens it when clicked"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor::site
