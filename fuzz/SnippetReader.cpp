// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SnippetReader.h"

#include "EscapeReader.h"

#include <cctype>

namespace quillmoor::fuzz {
namespace {

// Checks a generated text strictly from front to back, with a cursor that consumes each expected
// piece and so never skips a byte. readSnippet sets the order: heading, one link per entry, script
// with its two arrays, then perhaps the false addresses. The fixed pieces are compared byte for
// byte, line ends included, while array elements and false addresses are checked by shape and
// handed back. The first mismatch ends the reading with a reason.
constexpr std::string_view Head = "<!-- Links people can click to email you: -->\r\n";
// The link's index is read between this piece and LinkEnd, so the first link calls unScramble(0)
// and the next unScramble(1).
constexpr std::string_view LinkStart =
    "<a href=\"/quillmoor.html\" onClick=\"javascript:unScramble(";
constexpr std::string_view LinkEnd = ");return false;\">Email me!</a><br>\r\n";
constexpr std::string_view ScriptsStart =
    "\r\n<!-- The javascript that will unscramble your email: -->\r\n"
    "<script>\r\nfunction unScramble() {\r\n\talert(\"To email me you need a browser compatible "
    "with Javascript 1.1. Please update your browser\");\r\n}\r\n</script>\r\n"
    "<script language=\"JavaScript1.1\">\r\n<!--\r\nfunction unScramble(num) {\r\n"
    "\tvar usernames = new Array(\r\n";
constexpr std::string_view BetweenArrays = ");\r\nvar domains = new Array(\r\n";
constexpr std::string_view ScriptEnd =
    ");\r\n\r\nnum = num ? num : 0;\r\n\r\nvar username = unescape(usernames[num]);\r\n"
    "var domain = unescape(domains[num]);\r\nvar email = username+\"@\"+domain;\r\n\r\n"
    "document.location.href=\"mailto:\"+email;\r\n\r\n}\r\n//-->\r\n</script>\r\n";
constexpr std::string_view FalseAddressesStart =
    "\r\n<!-- Below is a list of false email addresses\r\n";
// No line end follows, because the text must stop right after these three characters.
constexpr std::string_view FalseAddressesEnd = "-->";
constexpr std::size_t FalseAddressCount = 26;

// Holds what is still unread as a view, so the text must outlive the cursor. take and
// takeFalseAddress move on only when they succeed; takeElement may fail with its opening already
// consumed, so a failure is final and not a point to try something else from.
class Cursor
{
public:
    explicit Cursor(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }

    bool take(std::string_view expected)
    {
        if (!m_rest.starts_with(expected)) {
            return false;
        }
        m_rest.remove_prefix(expected.size());
        return true;
    }

    // One array element: a TAB, a quoted run of octal escapes, and the line end.
    bool takeElement(bool last, std::string& decoded)
    {
        if (!take("\t\"")) {
            return false;
        }
        const auto closingQuote = m_rest.find('"');
        if (closingQuote == std::string_view::npos) {
            return false;
        }
        // The run ends at the first quote, so a quote that belongs to the address has to be
        // written as an escape.
        const auto readBack = testing::readBackEscapes(m_rest.substr(0, closingQuote));
        if (!readBack) {
            return false;
        }
        decoded = *readBack;
        // The closing quote is left in place so that one take checks it together with the comma
        // and line end. The last element has no comma.
        m_rest.remove_prefix(closingQuote);
        return take(last ? "\"\r\n" : "\",\r\n");
    }

    bool takeFalseAddress(std::string& address)
    {
        // 27 bytes: ten of local part, "@", ten of domain, ".com" and the line end. The "@" is
        // thus at index 10, the domain at 11 to 20 and ".com" from 21; the address handed back is
        // the first 25 bytes.
        constexpr std::size_t Length = 10 + 1 + 10 + 4 + 2;
        if (m_rest.size() < Length) {
            return false;
        }
        const std::string_view line = m_rest.substr(0, Length);
        for (std::size_t i = 0; i < 10; ++i) {
            const char local = line[i];
            const char domain = line[11 + i];
            // The casts matter: std::isalnum is undefined for negative values, which a byte above
            // 127 can be as a plain char. An underscore is allowed in the local part only.
            if (!(std::isalnum(static_cast<unsigned char>(local)) || local == '_') ||
                !std::isalnum(static_cast<unsigned char>(domain))) {
                return false;
            }
        }
        if (line[10] != '@' || line.substr(21) != ".com\r\n") {
            return false;
        }
        address = line.substr(0, 21 + 4);
        m_rest.remove_prefix(Length);
        return true;
    }

private:
    std::string_view m_rest;
};

// Returns false whatever the reason, so that a caller can record it and leave in one statement.
bool fail(std::string& error, std::string reason)
{
    error = std::move(reason);
    return false;
}

} // namespace

// Fills snippet as it goes, so after a failure it may be partly filled. The false address flag is
// never reset here; pass a fresh ReadSnippet for each text.
bool readSnippet(std::string_view text, std::size_t entryCount, ReadSnippet& snippet,
                 std::string& error)
{
    Cursor cursor(text);
    if (!cursor.take(Head)) {
        return fail(error, "no heading comment");
    }
    for (std::size_t k = 0; k < entryCount; ++k) {
        if (!cursor.take(LinkStart) || !cursor.take(std::to_string(k)) || !cursor.take(LinkEnd)) {
            return fail(error, "link " + std::to_string(k) + " is not as it should be");
        }
    }
    if (!cursor.take(ScriptsStart)) {
        return fail(error, "the scripts do not start as they should");
    }
    snippet.localParts.resize(entryCount);
    for (std::size_t k = 0; k < entryCount; ++k) {
        // With three entries, k = 2 is the last, and only that element must end without a comma.
        if (!cursor.takeElement(k + 1 == entryCount, snippet.localParts[k])) {
            return fail(error, "local part " + std::to_string(k) + " is not a run of escapes");
        }
    }
    if (!cursor.take(BetweenArrays)) {
        return fail(error, "no domain array");
    }
    snippet.domains.resize(entryCount);
    for (std::size_t k = 0; k < entryCount; ++k) {
        if (!cursor.takeElement(k + 1 == entryCount, snippet.domains[k])) {
            return fail(error, "domain " + std::to_string(k) + " is not a run of escapes");
        }
    }
    if (!cursor.take(ScriptEnd)) {
        return fail(error, "the script does not end as it should");
    }
    // The false addresses are optional: a text that ends with the script is complete, and the flag
    // keeps its default of false.
    if (cursor.atEnd()) {
        return true;
    }

    snippet.hasFalseAddressBlock = true;
    if (!cursor.take(FalseAddressesStart)) {
        return fail(error, "text after the script that is not the false addresses");
    }
    snippet.falseAddresses.resize(FalseAddressCount);
    for (std::string& address : snippet.falseAddresses) {
        if (!cursor.takeFalseAddress(address)) {
            return fail(error, "a false address line of the wrong shape");
        }
    }
    // Both halves are needed: the end mark alone would let extra bytes follow it.
    if (!cursor.take(FalseAddressesEnd) || !cursor.atEnd()) {
        return fail(error, "the false addresses do not end with \"-->\" and nothing after it");
    }
    return true;
}

} // namespace quillmoor::fuzz
