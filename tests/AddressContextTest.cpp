// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressFinder.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor::pages {
namespace {

std::string_view nameOf(AddressPlace place)
{
    switch (place) {
    case AddressPlace::Mailbox:
        return "mailbox";
    case AddressPlace::InUrl:
        return "in a URL";
    case AddressPlace::Remote:
        return "remote";
    case AddressPlace::Pattern:
        return "pattern";
    case AddressPlace::RunsOn:
        return "runs on";
    }
    return "?";
}

// A text with one run that reads as an address: the run as it is named, and what it is.
struct ContextCase
{
    const char* name;
    std::string text;
    std::string run;
    AddressPlace place;
    Reading reading = Reading::Text;
};

std::ostream& operator<<(std::ostream& out, const ContextCase& row)
{
    return out << row.name;
}

class AddressContextTest : public ::testing::TestWithParam<ContextCase>
{
};

TEST_P(AddressContextTest, TellsAMailboxFromWhatIsNone)
{
    const auto found = findAddresses(GetParam().text, GetParam().reading);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(GetParam().text.substr(found.front().offset, found.front().length), GetParam().run);
    EXPECT_EQ(nameOf(found.front().place), nameOf(GetParam().place));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddressContextTest,
    ::testing::Values(
        ContextCase{"InASentence", "Write to jane@example.org.", "jane@example.org",
                    AddressPlace::Mailbox},
        ContextCase{"BeforeAColonThatEndsAClause", "Write to jane@example.org: she answers.",
                    "jane@example.org", AddressPlace::Mailbox},
        ContextCase{"WrittenOutAsAMailtoUrl", "mailto:jane@example.org?subject=Hi",
                    "jane@example.org", AddressPlace::Mailbox},
        ContextCase{"InAPathOfAUrl",
                    "http://www.mail-archive.com/sqlite-users@sqlite.org/msg16931.html",
                    "sqlite-users@sqlite.org", AddressPlace::InUrl},
        ContextCase{"AsAnFtpUser", "ftp://anonymous@ftp.example.com/pub/",
                    "anonymous@ftp.example.com", AddressPlace::InUrl},
        ContextCase{"AfterAPasswordInUserinfo", "https://user:secret@example.com/path",
                    "secret@example.com", AddressPlace::InUrl},
        ContextCase{"PercentEncodedInAPath", "…/sqlite-users%40sqlite.org/msg27326.html",
                    "sqlite-users%40sqlite.org", AddressPlace::InUrl},
        ContextCase{"AMessageIdInAnArchivesUrl",
                    "https://lists.debian.org/msgid-search/20140211193904.GX24404@rzlab.ucr.edu",
                    "20140211193904.GX24404@rzlab.ucr.edu", AddressPlace::InUrl},
        ContextCase{"InAQueryWrittenInText", "https://example.org/contact?to=pat@example.org",
                    "pat@example.org", AddressPlace::InUrl},
        ContextCase{"InAQueryOfAnAttribute", "contact.php?to=pat@example.org", "pat@example.org",
                    AddressPlace::InUrl, Reading::Url},
        ContextCase{"AtTheHeadOfAPath", "jane@example.org/inbox", "jane@example.org",
                    AddressPlace::InUrl},
        ContextCase{"AGitRemote", "git clone git@github.com:owner/repo.git", "git@github.com",
                    AddressPlace::Remote},
        ContextCase{"AnScpTarget", "scp notes.txt jane@example.org:/srv/notes/", "jane@example.org",
                    AddressPlace::Remote},
        ContextCase{"AShellPrompt", "jane@host.example.org:~$ ls", "jane@host.example.org",
                    AddressPlace::Remote},
        ContextCase{"ABraceExpansion", "debian-devel-{french,italian}@lists.debian.org",
                    "debian-devel-{french,italian}@lists.debian.org", AddressPlace::Pattern},
        ContextCase{"AWildcard", "Mail *@example.org today", "*@example.org",
                    AddressPlace::Pattern},
        ContextCase{"ATemplatesExpansion", "{$value}fail}@hitch.fict.example",
                    "{$value}fail}@hitch.fict.example", AddressPlace::Pattern},
        ContextCase{"RunningOnIntoAHash", "Write to jane@example.org# now", "jane@example.org",
                    AddressPlace::RunsOn},
        ContextCase{"RunningOnIntoADollar", "jane@example.org$", "jane@example.org",
                    AddressPlace::RunsOn},
        ContextCase{"RunningOnIntoAPlus", "jane@example.org+1", "jane@example.org",
                    AddressPlace::RunsOn},
        ContextCase{"BeforeJapaneseWithoutASpace", "メール：jane@example.orgまで",
                    "jane@example.org", AddressPlace::Mailbox},
        ContextCase{"BeforeKoreanWithoutASpace", "문의는 jane@example.org로 보내 주세요",
                    "jane@example.org", AddressPlace::Mailbox},
        ContextCase{"AfterChineseWithoutASpace", "联系jane@example.org", "jane@example.org",
                    AddressPlace::Mailbox},
        ContextCase{"AnInternationalDomainInLatin", "info@bücher.example", "info@bücher.example",
                    AddressPlace::Mailbox},
        ContextCase{"AnInternationalDomainInItsOwnScript", "jane@例子.测试。", "jane@例子.测试",
                    AddressPlace::Mailbox},
        ContextCase{"AfterBytesThatAreNoCharacter", "\xE6\x81x@example.org", "x@example.org",
                    AddressPlace::Mailbox}),
    [](const auto& info) { return std::string(info.param.name); });

// A list written without spaces is as many mailboxes; the second is not read as a URL or a
// pattern for what stands before it in the word.
TEST(AddressContextTest, AListWithoutSpacesIsSeveralMailboxes)
{
    const std::string text = "jane@example.org,bob@example.net;ann@example.com";
    std::vector<std::string> runs;
    for (const AddressSpan& span : findAddresses(text)) {
        EXPECT_EQ(nameOf(span.place), nameOf(AddressPlace::Mailbox));
        runs.push_back(text.substr(span.offset, span.length));
    }
    EXPECT_EQ(runs,
              (std::vector<std::string>{"jane@example.org", "bob@example.net", "ann@example.com"}));
}

} // namespace
} // namespace quillmoor::pages
