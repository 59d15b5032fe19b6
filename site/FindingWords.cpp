// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "FindingWords.h"

#include "Messages.h"

#include "TranslatableText.h"

#include <array>
#include <string_view>

namespace quillmoor::site {
namespace {

namespace reason = pages::reason;
using pages::AttributePlace;
using pages::PageFinding;

// A reason's words as the rewrite says them and as an audit does; "{1}" in them stands for what
// the finding's detail names (the invisible character, the character an address runs on into,
// the depth a page may nest to).
struct Sentence
{
    // The key that why() compares with the finding's reason. Each may stand here once: the search
    // stops at the first match, so a second entry would not be reached.
    std::string_view reason;
    // English text and, at the same time, the key for its translation. It is translated only when
    // a finding is put into words, as the language is not known before.
    const char* rewrite;
    // The same finding seen by a run that changes nothing, so what the rewrite says was done is
    // here what would be done. It has to be a full sentence of its own, even where both read
    // alike, as for an address inside a link.
    const char* audit;
};

// The size must match the number of entries. One entry too many does not compile, but a size too
// large does: it leaves entries at the end with an empty reason and null sentences, which a
// finding without a reason would match. A reason that needs more than its detail filled in as it
// stands is handled in why() before this table is searched, and has no entry here.
constexpr std::array<Sentence, 28> Sentences = {{
    {reason::InScript, N_("in a script, where it cannot be scrambled; left as it was"),
     N_("in a script, where it cannot be scrambled; would be left as it is")},
    {reason::InStyle, N_("in a style sheet, where it cannot be scrambled; left as it was"),
     N_("in a style sheet, where it cannot be scrambled; would be left as it is")},
    {reason::InTextField, N_("in a text field, where it cannot be scrambled; left as it was"),
     N_("in a text field, where it cannot be scrambled; would be left as it is")},
    {reason::InTitle, N_("in the page's title, where it cannot be scrambled; left as it was"),
     N_("in the page's title, where it cannot be scrambled; would be left as it is")},
    {reason::InElementWithoutLinks,
     N_("in an element that cannot hold a link, where it cannot be scrambled; left as it was"),
     N_("in an element that cannot hold a link, where it cannot be scrambled; would be left as "
        "it is")},
    {reason::InCdata, N_("in a CDATA section, where it cannot be scrambled; left as it was"),
     N_("in a CDATA section, where it cannot be scrambled; would be left as it is")},
    {reason::InComment, N_("in a comment, where it cannot be scrambled; left as it was"),
     N_("in a comment, where it cannot be scrambled; would be left as it is")},
    {reason::InCode, N_("in code, which must stay as it is; left as it was"),
     N_("in code, which must stay as it is; would be left as it is")},
    {reason::SplitByMarkup,
     N_("split by markup that cannot be joined into one link; left as it was"),
     N_("split by markup that cannot be joined into one link; would be left as it is")},
    {reason::InsideLink, N_("inside a link, which cannot hold a link of its own"),
     N_("inside a link, which cannot hold a link of its own")},
    {reason::OwnOnclick, N_("the link has an onclick handler of its own; left as it was"),
     N_("the link has an onclick handler of its own; would be left as it is")},
    {reason::Unexplained, N_("left in plain text"), N_("would be left in plain text")},
    {reason::InvisibleCharacter,
     N_("holds an invisible character ({1}) that its readers do not see; left as it was"),
     N_("holds an invisible character ({1}) that its readers do not see; would be left as it "
        "is")},
    {reason::RunsOn,
     N_("runs on into \"{1}\" with no space, so that no reader can tell the address; left as it "
        "was"),
     N_("runs on into \"{1}\" with no space, so that no reader can tell the address; would be "
        "left as it is")},
    {reason::TooDeep,
     N_("in a page that nests its elements more than {1} deep, deeper than it can be read in "
        "good time; the page is left as it was"),
     N_("in a page that nests its elements more than {1} deep, deeper than it can be read in "
        "good time; the page would be left as it is")},
    {reason::InUrl, N_("part of a URL, not an address to write to; left as it was"),
     N_("part of a URL, not an address to write to; would be left as it is")},
    {reason::Remote,
     N_("a remote of a command (user@host:path), not an address to write to; left as it was"),
     N_("a remote of a command (user@host:path), not an address to write to; would be left as "
        "it is")},
    {reason::Pattern,
     N_("a pattern that stands for many addresses, not one to write to; left as it was"),
     N_("a pattern that stands for many addresses, not one to write to; would be left as it "
        "is")},
    {reason::MessageId,
     N_("a message ID, which names a message, not an address to write to; left as it was"),
     N_("a message ID, which names a message, not an address to write to; would be left as it "
        "is")},
    {reason::UnparsedMarkup,
     N_("in markup that the HTML parser drops (a repeated attribute, an end tag's attributes, a "
        "doctype), where it cannot be scrambled; left as it was"),
     N_("in markup that the HTML parser drops (a repeated attribute, an end tag's attributes, a "
        "doctype), where it cannot be scrambled; would be left as it is")},
    {reason::UnScrambleDefined,
     N_("a script here defines unScramble already; the page is left as it was"),
     N_("a script here defines unScramble already; the page would be left as it is")},
    {reason::UnsupportedEncoding,
     N_("the page's character encoding is neither UTF-8 nor windows-1252 (or ISO-8859-1); left "
        "as it was"),
     N_("the page's character encoding is neither UTF-8 nor windows-1252 (or ISO-8859-1); would "
        "be left as it is")},
    // What an audit would scramble, and what a rewrite that names it (the site window's) did.
    {reason::MailtoLink, N_("a mailto: link, scrambled: it opens the address when clicked"),
     N_("a mailto: link that would open it when clicked")},
    {reason::InText, N_("became a link that opens it when clicked"),
     N_("would become a link that opens it when clicked")},
    {reason::HeadLink,
     N_("a link in the page's head, which now points to the page for visitors without scripts"),
     N_("a link in the page's head, which would point to the page for visitors without scripts "
        "instead")},
    // What the rewrite of a feed or JSON data takes out.
    {reason::FeedItem, N_("in a feed's item; became a link to the item's page"),
     N_("in a feed's item; would become a link to the item's page")},
    {reason::FeedText, N_("in a feed's text; gave way to the link text"),
     N_("in a feed's text; would give way to the link text")},
    {reason::JsonString, N_("in JSON data; gave way to the link text"),
     N_("in JSON data; would give way to the link text")},
}};

} // namespace

// Both settings hold for the object's whole life and decide every sentence it gives: audit picks
// the tense, language the translation.
FindingWords::FindingWords(bool audit, Language language) : m_audit(audit), m_language(language) {}

// Builds the words in two stages. Five reasons come first, as they need something the table cannot
// give: a detail that is itself translated, a plural form, or a choice by the kind of attribute.
// All the others are looked up in Sentences, with the detail put in as it is. An unknown reason is
// returned as its bare name, so the result still tells the user something.
std::string FindingWords::why(const PageFinding& finding) const
{
    const std::string& detail = finding.detail;
    // The detail is a whole English message here, which serves as the key of its own translation.
    // The word before it is not translated, and it is the same in an audit and in a rewrite.
    if (finding.reason == reason::Refused) {
        // "refused:" stays for programs, as on every line that names a refused address.
        return "refused: " + tr(detail.c_str(), m_language);
    }
    if (finding.reason == reason::NotHtml) {
        // Two translations meet here: that of the sentence, and that of the detail that fills its
        // {1}. A detail without a translation of its own would have to stand in the sentence as
        // English.
        return fill(leftWords(N_("not an HTML page: {1}; left as it was"),
                              N_("not an HTML page: {1}; would be left as it is")),
                    {tr(detail.c_str(), m_language)});
    }
    // The detail is one of the phrases of publishedKindWords(). With "a feed", the English result
    // is "in a file that is not a page (a feed); harvesters read it; left as it is".
    if (finding.reason == reason::InFile) {
        // Such a file is never written: a rewrite leaves it as it is as much as an audit does.
        return fill(
            tr("in a file that is not a page ({1}); harvesters read it; left as it is", m_language),
            {tr(detail.c_str(), m_language)});
    }
    // The number comes from the finding's count, not from its detail, and also chooses between the
    // singular and the plural: a count of 3 takes the form with "recipients". The wording depends
    // on the audit as well, which makes four sentences. They are passed as they are, without
    // leftWords(), because that returns one finished text and not a pair of forms.
    if (finding.reason == reason::SeveralRecipients) {
        return m_audit ? trCount(finding.count,
                                 "a mailto: link with {1} recipient; would be left as it is",
                                 "a mailto: link with {1} recipients; would be left as it is",
                                 m_language)
                       : trCount(finding.count, "a mailto: link with {1} recipient; left as it was",
                                 "a mailto: link with {1} recipients; left as it was", m_language);
    }
    // Needs the finding's attribute field besides its detail, so it has a method of its own.
    if (finding.reason == reason::InAttribute) {
        return inAttribute(finding);
    }
    // A plain search from the start, which is enough for a table this short; the order of its
    // entries does not matter as long as no reason is repeated.
    for (const Sentence& sentence : Sentences) {
        if (sentence.reason == finding.reason) {
            // The detail is not translated here, unlike above: it is a character or a number, such
            // as the depth in "nests its elements more than {1} deep". It is handed over for
            // sentences without a {1} too, which have no place for it.
            return fill(leftWords(sentence.rewrite, sentence.audit), {detail});
        }
    }
    // A reason this tool has no words for yet still says which it is.
    return std::string(finding.reason);
}

// Chooses first and translates after, so both texts must be marked with N_ where they are written,
// or they would not be collected for translation. The result still holds its {1}, which the caller
// fills. Filling it before the translation would change the key, and no translation would be
// found.
std::string FindingWords::leftWords(const char* rewrite, const char* audit) const
{
    return tr(m_audit ? audit : rewrite, m_language);
}

// The detail is the attribute's name and goes in untranslated. The place selects one of three
// pairs of sentences, and leftWords() one of the two in that pair. For the name "title" on an
// ordinary element, an audit in English says "in the attribute title, where it cannot be
// scrambled; would be left as it is".
std::string FindingWords::inAttribute(const PageFinding& finding) const
{
    switch (finding.attribute) {
    case AttributePlace::Meta:
        return fill(leftWords(N_("in the attribute {1} of a <meta>, where it cannot be scrambled; "
                                 "left as it was"),
                              N_("in the attribute {1} of a <meta>, where it cannot be scrambled; "
                                 "would be left as it is")),
                    {finding.detail});
    case AttributePlace::Code:
        return fill(leftWords(N_("in the attribute {1} in code, where it cannot be scrambled; "
                                 "left as it was"),
                              N_("in the attribute {1} in code, where it cannot be scrambled; "
                                 "would be left as it is")),
                    {finding.detail});
    // Leaves the switch for the general sentence below, which also serves a value that matches no
    // case. As there is no default, a compiler can warn when AttributePlace gains a value that is
    // not dealt with here.
    case AttributePlace::Element:
        break;
    }
    return fill(leftWords(N_("in the attribute {1}, where it cannot be scrambled; left as it was"),
                          N_("in the attribute {1}, where it cannot be scrambled; would be left as "
                             "it is")),
                {finding.detail});
}

} // namespace quillmoor::site
