// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Every message of the tool goes through translation. A pseudo-language made from the messages
// its sources mark (each one accented, about 40 % longer and put between marks) is installed
// beside a copy of the tool; wherever the tool then speaks to a person, text outside the marks
// went past translation, unless it is what stays as it is in every language.

#include "ProcessRunner.h"
#include "ScopedEnvironment.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace quillmoor {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;
using testing::ScopedEnvironment;

// Each mark is three bytes in UTF-8, so code that looks for one compares and skips size() bytes,
// not one character.
constexpr std::string_view Open = "\u27E6";
constexpr std::string_view Close = "\u27E7";

// Latin letters as the pseudo-language writes them; placeholders stay as they are.
std::string accented(std::string_view text)
{
    // The two lists run in parallel: the place of a letter in Plain is the index of its form in
    // Accented, as 'e' at 1 gives "é". A letter added to one needs its partner at the same place
    // in the other, or the lookup takes a wrong form or reads past the array.
    constexpr std::string_view Plain = "aeiouycnAEIOUYCN";
    constexpr std::string_view Accented[] = {"á", "é", "í", "ó", "ú", "ý", "ç", "ñ",
                                             "Á", "É", "Í", "Ó", "Ú", "Ý", "Ç", "Ñ"};
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A placeholder is a brace, one character and a brace, such as {0}, copied whole so that
        // the message can still be filled in. Only this length is recognised: the letters in
        // {name} would be accented. The bound on i + 2 keeps a brace near the end from being
        // looked up beyond the text.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
            result.append(text.substr(i, 3));
            i += 2;
        } else if (const auto letter = Plain.find(text[i]); letter != std::string_view::npos) {
            result.append(Accented[letter]);
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

// Each line of a message marked, accented and made longer, as a long translation would be.
std::string pseudoTranslated(std::string_view english)
{
    std::string result;
    std::size_t start = 0;
    while (start <= english.size()) {
        // On the last line find gives npos, which min turns into the size of the text, so a
        // message needs no line break at its end.
        const std::size_t end = std::min(english.find('\n', start), english.size());
        const std::string_view line = english.substr(start, end - start);
        if (!line.empty()) {
            result.append(Open).append(accented(line)).append(" ");
            // Whole-number division gives 2 tildes for a line of 5 bytes but 0 for one of 2; the
            // minimum of one keeps even the shortest line longer than its original.
            result.append(std::max<std::size_t>(1, line.size() * 2 / 5), '~').append(Close);
        }
        // Line breaks stay outside the marks and are kept one for one, because msgfmt --check
        // refuses a translation that does not begin and end with a line break where its message
        // does.
        if (end < english.size()) {
            result.push_back('\n');
        }
        start = end + 1;
    }
    return result;
}

// Reads one quoted string of a PO file back into plain text. The argument must start and end with
// its quotes, as the first and last characters are dropped without being looked at.
std::string unquoted(std::string_view quoted)
{
    std::string text;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\') {
            // The escaped character is consumed together with its backslash, so an escaped
            // backslash followed by an n stays those two characters and does not turn into a line
            // break.
            ++i;
            text.push_back(quoted[i] == 'n' ? '\n' : quoted[i] == 't' ? '\t' : quoted[i]);
        } else {
            text.push_back(quoted[i]);
        }
    }
    return text;
}

// The reverse of unquoted: line breaks, tabs, quotes and backslashes are escaped again, and the
// result is one quoted string on one line, however long the message.
std::string poString(std::string_view text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '\n') {
            result.append("\\n");
        } else if (c == '\t') {
            result.append("\\t");
        } else {
            if (c == '"' || c == '\\') {
                result.push_back('\\');
            }
            result.push_back(c);
        }
    }
    return result + "\"";
}

// The catalogue of the pseudo-language for a template of the messages: each message, and each
// form of a plural one, pseudo-translated.
std::string pseudoCatalogue(std::istream& pot)
{
    // The entry with the empty msgid is the header of a PO file. It declares UTF-8 because the
    // marks and accents are not ASCII, and two plural forms to match the msgstr[0] and msgstr[1]
    // written below: n = 1 takes form 0, while 0 and 2 take form 1.
    std::string catalogue = "msgid \"\"\nmsgstr \"\"\n\"Language: qps\\n\"\n"
                            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                            "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    std::string msgid;
    std::string plural;
    // The string that a continuation line, one starting with a quote, is added to. It is null
    // outside msgid and msgid_plural, so the continuation lines of a msgstr are passed over.
    std::string* reading = nullptr;
    // Writes the entry collected so far and makes room for the next. An empty msgid writes
    // nothing, which covers both the call before the first entry and the template's own header,
    // whose place the header above has taken.
    const auto finish = [&] {
        if (!msgid.empty()) {
            catalogue += "\nmsgid " + poString(msgid) + "\n";
            if (plural.empty()) {
                catalogue += "msgstr " + poString(pseudoTranslated(msgid)) + "\n";
            } else {
                catalogue += "msgid_plural " + poString(plural) + "\nmsgstr[0] " +
                             poString(pseudoTranslated(msgid)) + "\nmsgstr[1] " +
                             poString(pseudoTranslated(plural)) + "\n";
            }
        }
        // Both are cleared, or the plural of one message would make the next one a plural entry
        // too.
        msgid.clear();
        plural.clear();
    };
    for (std::string line; std::getline(pot, line);) {
        // The space belongs to the prefix: it tells msgid from msgid_plural, and the 6 and 13
        // characters cut off include it.
        if (line.starts_with("msgid ")) {
            finish();
            msgid = unquoted(line.substr(6));
            reading = &msgid;
        } else if (line.starts_with("msgid_plural ")) {
            plural = unquoted(line.substr(13));
            reading = &plural;
        } else if (line.starts_with("\"") && reading != nullptr) {
            *reading += unquoted(line);
        } else {
            reading = nullptr;
        }
    }
    // An entry is otherwise written when the next msgid turns up, and the last one has none after
    // it.
    finish();
    return catalogue;
}

// Writes the bytes as given into a folder that must already exist. The stream is a temporary that
// closes at the end of the statement, so the file is complete before a process started afterwards
// reads it.
void writeFile(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A page with an address for every reason the page mode gives, and one that it scrambles.
constexpr std::string_view EveryReason =
    "<!DOCTYPE html>\n<title>Contact title@example.org</title>\n"
    "<script>var a = 'script@example.org';</script>\n<style>/* style@example.org */</style>\n"
    "<meta name=author content=\"meta@example.org\">\n"
    "<textarea>field@example.org</textarea><select><option>option@example.org</select>\n"
    "<svg><![CDATA[ cdata@example.org ]]></svg><!-- comment@example.org -->\n"
    "<a href=\"https://example.net/share?to=url%40example.org\">share</a>\n"
    "<pre><a href=\"mailto:pre@example.org\">x</a></pre><code>code@example.org</code>\n"
    "<p>split<a href=\"/at\">@example.org</a> <a href=\"/contact\">inside@example.org</a>\n"
    "<a href=\"mailto:one@example.com,two@example.com\">us</a>\n"
    "<a href=\"mailto:own@example.org\" onclick=\"f()\">own</a> zw&#8203;@example.org\n"
    "a/b@example.net <a href=\"mailto:link@example.org\">link</a> text@example.org</p>\n"
    "<p title=x title=\"dropped@example.org\">git clone git@example.com:o/r.git\n"
    "{a,b}@example.org runs@example.org# now</p>\n";

// The tool with the pseudo-language's catalogue beside it, as an installation has them, and the
// files it is run on.
class CliPseudoLanguageTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        // The process number keeps test programs that run at the same time out of each other's
        // folders. Within one program the path is the same for both suites, so TearDownTestSuite
        // has to clear it before the next set-up, where copy_file would throw on a file that
        // exists.
        root = fs::temp_directory_path() / ("quillmoor-qps-" + std::to_string(::getpid()));
        fs::create_directories(root / "bin");
        // gettext looks for a catalogue under its locale folder as language/LC_MESSAGES/domain.mo,
        // so these names have to agree with the "qps" in LANGUAGE and with the name of the .mo
        // file built below.
        const fs::path messages = root / "share" / "locale" / "qps" / "LC_MESSAGES";
        fs::create_directories(messages);
        fs::copy_file(QUILLMOOR_CLI_PATH, root / "bin" / "quillmoor-cli");

        const fs::path pot = root / "quillmoor-cli.pot";
        // The template is made afresh from the sources, so a message newly marked there is in the
        // pseudo-language without a change here. If the script fails, the assertion ends the
        // set-up and shows its errors.
        const ProcessResult made = testing::runProcess(
            "/bin/bash", {QUILLMOOR_SOURCE_DIR "/po/update-catalogues.sh", "--pot", pot.string()});
        ASSERT_EQ(made.exitStatus, 0) << made.standardError;
        std::ifstream messageTemplate(pot);
        writeFile(root / "qps.po", pseudoCatalogue(messageTemplate));
        const ProcessResult built = testing::runProcess(
            "/usr/bin/msgfmt", {"--check", "-o", (messages / "quillmoor-cli.mo").string(),
                                (root / "qps.po").string()});
        ASSERT_EQ(built.exitStatus, 0) << built.standardError;

        for (const char* folder : {"site", "rewrite", "empty"}) {
            fs::create_directories(root / folder);
        }
        // Both folders get the same pages because the Rewrite scenario changes its folder in
        // place, while the audits and the JSON test go on reading an untouched "site" in whatever
        // order the tests run.
        for (const char* folder : {"site", "rewrite"}) {
            writeFile(root / folder / "every-reason.html", EveryReason);
            writeFile(root / folder / "defines.html",
                      "<script>function unScramble(n) {}</script><p>jane@example.org</p>");
            writeFile(root / folder / "shift-jis.html",
                      "<meta charset=shift_jis><p>jane@example.org</p>");
            writeFile(root / folder / "image.html", "GIF89a jane@example.org");
        }
        writeFile(root / "rewrite" / "linked.html", "<p>jane@example.org</p>");
        // The second name lies outside the folder being rewritten, so the run meets a file with a
        // link count of two.
        fs::create_hard_link(root / "rewrite" / "linked.html", root / "linked-copy.html");
        writeFile(root / "notes.txt", "jane@example.org");
    }

    static void TearDownTestSuite() { fs::remove_all(root); }

protected:
    static ProcessResult runInPseudoLanguage(const std::vector<std::string>& arguments,
                                             const std::string& input = {})
    {
        // The variables must stand while the tool runs, so this object has to live until run has
        // returned. LC_ALL overrides the other locale variables and asks for UTF-8; LANGUAGE names
        // the catalogue.
        const ScopedEnvironment pseudo({{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "qps"}});
        return run(arguments, input);
    }

    // Runs the installed copy in the environment as it stands. The arguments are taken by value
    // because a leading "ROOT/" is replaced here: the scenarios are built before set-up has chosen
    // the folder. "ROOT/site" becomes the path of "site" under root; a "ROOT/" further inside an
    // argument stays.
    static ProcessResult run(std::vector<std::string> arguments, const std::string& input = {})
    {
        for (std::string& argument : arguments) {
            if (argument.starts_with("ROOT/")) {
                argument = (root / argument.substr(5)).string();
            }
        }
        return testing::runProcess((root / "bin" / "quillmoor-cli").string(), arguments, input);
    }

    // What a line says outside the marks, once the parts that stay as they are in every language
    // are taken out: the program's name, places, addresses, paths, "refused:" and what was typed,
    // and the system's own words for an error.
    static std::string outsideTranslation(std::string line)
    {
        if (line.starts_with("quillmoor-cli: ")) {
            line.erase(0, 15);
        }
        // The system's words go before the line is split, since a text such as "No such file or
        // directory" is several words and could not be told from untranslated ones afterwards.
        for (const int error : {ENOENT, ENOTDIR, EISDIR}) {
            for (auto at = line.find(std::strerror(error)); at != std::string::npos;
                 at = line.find(std::strerror(error))) {
                line.erase(at, std::strlen(std::strerror(error)));
            }
        }
        std::string outside;
        // A count and not a flag, because a translated text may be filled into another one: after
        // the inner closing mark the rest of the outer message is still inside.
        int depth = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line.compare(i, Open.size(), Open) == 0) {
                ++depth;
                i += Open.size() - 1;
            } else if (line.compare(i, Close.size(), Close) == 0) {
                --depth;
                i += Close.size() - 1;
            } else if (depth == 0) {
                outside.push_back(line[i]);
            }
        }
        std::istringstream words(outside);
        std::string left;
        bool typed = false;
        for (std::string word; words >> word;) {
            // After "refused:" stands what was typed, as it was typed.
            const bool asItIs = typed || word.find('@') != std::string::npos ||
                                word.find(root.string()) != std::string::npos ||
                                word.starts_with("<stdin>:") || word == "refused:";
            // Set after the word has been judged, so it lets through just the one word that
            // follows: in "refused: nobody here" only "here" is left over.
            typed = word == "refused:";
            if (!asItIs) {
                left += word + " ";
            }
        }
        // Digits and punctuation alone, such as a colon between two marked texts, do not count as
        // untranslated; one ASCII letter does, and then all the words left over are returned for
        // the failure to show.
        return std::any_of(left.begin(), left.end(),
                           [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })
                   ? left
                   : std::string();
    }

    static inline fs::path root;
};

// One run of the tool. The rows below fill it by position, so a new field belongs at the end, with
// a default.
struct Scenario
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> arguments;
    std::string input = {};
    // Where a person reads the tool: standard error, or for --help and --version, standard
    // output from its line firstLine on.
    bool readsOutput = false;
    // Counted from zero: 2 passes over the first two lines.
    std::size_t firstLine = 0;
};

std::ostream& operator<<(std::ostream& out, const Scenario& row)
{
    return out << row.name;
}

// Adds the parameter to the fixture above. GoogleTest treats it as a suite of its own, so the
// installation is set up and torn down once more for it.
class CliPseudoLanguageScenarioTest : public CliPseudoLanguageTest,
                                      public ::testing::WithParamInterface<Scenario>
{
};

TEST_P(CliPseudoLanguageScenarioTest, EveryMessageGoesThroughTranslation)
{
    const ProcessResult result = runInPseudoLanguage(GetParam().arguments, GetParam().input);
    std::istringstream text(GetParam().readsOutput ? result.standardOutput : result.standardError);
    // Counts the lines that were checked. Without the expectation at the end, a run that printed
    // nothing would pass, having no line to fail on.
    std::size_t lines = 0;
    std::size_t number = 0;
    for (std::string line; std::getline(text, line); ++number) {
        if (number < GetParam().firstLine) {
            continue;
        }
        ++lines;
        EXPECT_EQ(outsideTranslation(line), "") << line;
    }
    EXPECT_GT(lines, 0u) << "nothing to read: " << result.standardOutput << result.standardError;
}

// The address with the umlaut is split into two literals after \xA4 because a hex escape takes
// every hex digit that follows, and the c of "ckerei" is one. ROOT/gone.html is never created, so
// the audit meets a path that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Messages, CliPseudoLanguageScenarioTest,
    ::testing::Values(
        Scenario{"Help", {"--help"}, {}, true},
        // The name, the version and the copyright stay as they are, as GNU programs keep them.
        Scenario{"Version", {"--version"}, {}, true, 2}, Scenario{"UnknownOption", {"--bogus"}},
        Scenario{"UnknownShortOption", {"-Z"}}, Scenario{"MissingValue", {"--output"}},
        Scenario{"MissingShortValue", {"-o"}},
        Scenario{"UnknownRules", {"--rules=strict", "jane@example.org"}},
        Scenario{"PagesWithoutPaths", {"--pages"}},
        Scenario{"JsonWithoutCheck", {"--json", "jane@example.org"}},
        Scenario{"CheckWritesNothing", {"--pages", "--check", "--in-place", "ROOT/site"}},
        Scenario{"InPlaceWithoutPages", {"--in-place", "jane@example.org"}},
        Scenario{"JobsOutOfRange", {"--pages", "--jobs=0", "ROOT/site"}},
        Scenario{"KeptDomainPattern", {"--pages", "--keep-domain=*.example.org", "ROOT/site"}},
        Scenario{"EmptyLinkText", {"--link-text=", "jane@example.org"}},
        Scenario{"ScriptFallback", {"--fallback=javascript:void(0)", "jane@example.org"}},
        Scenario{"NonceThatIsNoBase64", {"--csp", "--nonce=a!b", "jane@example.org"}},
        Scenario{"OutputThatIsAFolder", {"-o", "ROOT/empty", "jane@example.org"}},
        Scenario{"RefusedByTheWindowsRules",
                 {},
                 "jane+news@example.org\njane@@example.org\ninfo@b\xC3\xA4"
                 "ckerei.example\nnobody\n.jane@example.org\njane@studio.photography\n"
                 "jane@example.org=\nbob@example.com=Bob\nbob@example.com=Robert\n"},
        Scenario{"RefusedByTheStandardsRules",
                 {"--rules=rfc"},
                 "jane@-example.org\njane@example.org=\n"},
        Scenario{"Audit", {"--pages", "--check", "ROOT/site", "ROOT/notes.txt", "ROOT/gone.html"}},
        Scenario{"AuditOfKeptDomains",
                 {"--pages", "--check", "--keep-domain=example.com", "ROOT/site"}},
        Scenario{"Rewrite", {"--pages", "--in-place", "ROOT/rewrite"}},
        Scenario{"RewriteToStandardOutput", {"--pages", "-"}, std::string(EveryReason)},
        Scenario{"NoPageFound", {"--pages", "ROOT/empty"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What programs read is the same in every language: the generated text and the audit's JSON.
TEST_F(CliPseudoLanguageTest, WhatProgramsReadStaysAsItIs)
{
    const std::vector<std::string> audit = {"--pages", "--check", "--json", "ROOT/site"};
    const ProcessResult english = run(audit);
    const ProcessResult pseudo = runInPseudoLanguage(audit);
    // Shows that the audit found something and gave its reason in English; otherwise two empty
    // outputs would pass as equal.
    EXPECT_NE(english.standardOutput.find("\"why\":\"in a comment, where it cannot be scrambled"),
              std::string::npos);
    EXPECT_EQ(pseudo.standardOutput, english.standardOutput);
    EXPECT_EQ(pseudo.exitStatus, english.exitStatus);
    EXPECT_EQ(runInPseudoLanguage({"jane.doe@example.org"}).standardOutput,
              testing::readGolden("one-address.txt"));
}

} // namespace
} // namespace quillmoor
