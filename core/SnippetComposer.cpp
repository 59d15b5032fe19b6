// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SnippetComposer.h"

#include "OctalEncoder.h"
#include "TextSink.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace quillmoor {
namespace {

constexpr std::string_view LinksComment = "<!-- Links people can click to email you: -->\r\n";
constexpr std::string_view LinkStart =
    "<a href=\"/quillmoor.html\" onClick=\"javascript:unScramble(";
constexpr std::string_view LinkEnd = ");return false;\">Email me!</a><br>\r\n";
constexpr std::string_view ScriptComment =
    "\r\n<!-- The javascript that will unscramble your email: -->\r\n";
constexpr std::string_view OldBrowserScript =
    "<script>\r\n"
    "function unScramble() {\r\n"
    "\talert(\"To email me you need a browser compatible with Javascript 1.1. Please update your "
    "browser\");\r\n"
    "}\r\n"
    "</script>\r\n";
constexpr std::string_view UsernamesStart = "<script language=\"JavaScript1.1\">\r\n"
                                            "<!--\r\n"
                                            "function unScramble(num) {\r\n"
                                            "\tvar usernames = new Array(\r\n";
constexpr std::string_view DomainsStart = ");\r\nvar domains = new Array(\r\n";
constexpr std::string_view Unscramble = ");\r\n"
                                        "\r\n"
                                        "num = num ? num : 0;\r\n"
                                        "\r\n"
                                        "var username = unescape(usernames[num]);\r\n"
                                        "var domain = unescape(domains[num]);\r\n"
                                        "var email = username+\"@\"+domain;\r\n"
                                        "\r\n"
                                        "document.location.href=\"mailto:\"+email";
constexpr std::string_view ScriptEnd = ";\r\n\r\n}\r\n//-->\r\n</script>\r\n";
constexpr std::string_view ElementStart = "\t\"";
constexpr std::string_view ElementEnd = "\",\r\n";
constexpr std::string_view LastElementEnd = "\"\r\n";

constexpr std::string_view FalseAddressesStart =
    "\r\n<!-- Below is a list of false email addresses\r\n";
constexpr std::string_view FalseAddressesEnd = "-->";
constexpr std::string_view FalseAddressEnd = ".com\r\n";
constexpr int FalseAddressCount = 26;
constexpr std::size_t FalseAddressHalfLength = 10;
constexpr std::uint32_t FalseLocalCharCount = FalseAddressChars.size();
constexpr std::uint32_t FalseDomainCharCount = FalseLocalCharCount - 1; // all but the "_"
constexpr std::size_t FalseAddressLineLength =
    2 * FalseAddressHalfLength + 1 + FalseAddressEnd.size();
static_assert(FalseAddressLineLength <= TextSink::SmallestReservation);

enum class Half { LocalPart, Domain };

// The local part is the text before the first at sign and the domain everything after it. An
// entry without an at sign cannot pass the Add command; it would give two empty halves.
std::string_view halfOf(std::string_view address, Half half)
{
    // A plain scan: for text this short a call to memchr costs more than it saves.
    std::size_t at = 0;
    while (at < address.size() && address[at] != '@') {
        ++at;
    }
    if (at == address.size()) {
        return {};
    }
    return half == Half::LocalPart ? address.substr(0, at) : address.substr(at + 1);
}

// Escapes straight into the sink's buffer, a run of characters at a time, so that an address of
// any length fits a buffer of a fixed size.
void writeEscaped(TextSink& sink, std::string_view text)
{
    const std::size_t run = std::max<std::size_t>(1, sink.largestReservation() / MaxEscapeLength);
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, run);
        sink.commit(writeOctal(sink.reserve(piece.size() * MaxEscapeLength), piece));
        text.remove_prefix(piece.size());
    }
}

void writeLinks(TextSink& sink, std::size_t count)
{
    constexpr std::size_t LongestNumber = 20; // digits of a std::size_t
    static_assert(LongestNumber <= TextSink::SmallestReservation);
    for (std::size_t k = 0; k < count; ++k) {
        sink.append(LinkStart);
        char* const number = sink.reserve(LongestNumber);
        sink.commit(std::to_chars(number, number + LongestNumber, k).ptr);
        sink.append(LinkEnd);
    }
}

// One element line of the usernames or the domains array per address.
void writeArrayElements(TextSink& sink, std::span<const std::string_view> addresses, Half half)
{
    for (std::size_t k = 0; k < addresses.size(); ++k) {
        sink.append(ElementStart);
        writeEscaped(sink, halfOf(addresses[k], half));
        sink.append(k + 1 < addresses.size() ? ElementEnd : LastElementEnd);
    }
}

} // namespace

void SnippetComposer::writeSnippet(std::span<const std::string_view> addresses,
                                   TextSink& sink) const
{
    sink.append(LinksComment);
    writeLinks(sink, addresses.size());
    sink.append(ScriptComment);
    sink.append(OldBrowserScript);
    sink.append(UsernamesStart);
    writeArrayElements(sink, addresses, Half::LocalPart);
    sink.append(DomainsStart);
    writeArrayElements(sink, addresses, Half::Domain);
    sink.append(Unscramble);
    sink.append(ScriptEnd);
}

void SnippetComposer::writeFalseAddresses(TextSink& sink)
{
    sink.append(FalseAddressesStart);
    for (int line = 0; line < FalseAddressCount; ++line) {
        writeFalseAddress(sink);
    }
    sink.append(FalseAddressesEnd);
}

void SnippetComposer::writeFalseAddress(TextSink& sink)
{
    char* out = sink.reserve(FalseAddressLineLength);
    for (std::size_t i = 0; i < FalseAddressHalfLength; ++i) {
        *out++ = FalseAddressChars[m_random.NextRandom(FalseLocalCharCount)];
    }
    *out++ = '@';
    for (std::size_t i = 0; i < FalseAddressHalfLength; ++i) {
        *out++ = FalseAddressChars[m_random.NextRandom(FalseDomainCharCount)];
    }
    out = std::copy(FalseAddressEnd.begin(), FalseAddressEnd.end(), out);
    sink.commit(out);
}

} // namespace quillmoor
