// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SnippetComposer.h"

#include "OctalEncoder.h"
#include "StringSink.h"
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
// The same link, piece by piece, for a page's own links.
constexpr std::string_view HrefStart = "<a href=\"";
constexpr std::string_view ClickHandlerStart = " onClick=\"javascript:unScramble(";
// HTML5 as validators read it: attribute names in lower case, no language attribute.
constexpr std::string_view Html5ClickHandlerStart = " onclick=\"javascript:unScramble(";
constexpr std::string_view Html5ScriptStart = "<script>\r\n";
// The script's function up to its arrays, cut where --reveal adds a parameter.
constexpr std::string_view UnscrambleSignature = "<!--\r\n"
                                                 "function unScramble(num";
constexpr std::string_view UnscrambleBody = ") {\r\n"
                                            "\tvar usernames = new Array(\r\n";
constexpr std::string_view ClickHandlerEnd = ");return false;\"";
constexpr std::string_view LinkTextStart = ">";
constexpr std::string_view LinkClose = "</a>";
static_assert(LinkStart.starts_with(HrefStart) && LinkStart.ends_with(ClickHandlerStart));
static_assert(LinkEnd.starts_with(ClickHandlerEnd));
constexpr std::string_view ScriptComment =
    "\r\n<!-- The javascript that will unscramble your email: -->\r\n";
constexpr std::string_view OldBrowserScript =
    "<script>\r\n"
    "function unScramble() {\r\n"
    "\talert(\"To email me you need a browser compatible with Javascript 1.1. Please update your "
    "browser\");\r\n"
    "}\r\n"
    "</script>\r\n";
constexpr std::string_view SnippetScriptStart = "<script language=\"JavaScript1.1\">\r\n";
constexpr std::string_view DomainsStart = ");\r\nvar domains = new Array(\r\n";
// After the arrays, cut before the navigation, where --reveal sets the link's text.
constexpr std::string_view UnscrambleBeforeNavigation =
    ");\r\n"
    "\r\n"
    "num = num ? num : 0;\r\n"
    "\r\n"
    "var username = unescape(usernames[num]);\r\n"
    "var domain = unescape(domains[num]);\r\n"
    "var email = username+\"@\"+domain;\r\n"
    "\r\n";
constexpr std::string_view Navigation = "document.location.href=\"mailto:\"+email";
constexpr std::string_view ScriptEnd = ";\r\n\r\n}\r\n//-->\r\n</script>\r\n";
// With Reveal::OnClick, the links pass themselves, and unScramble puts the address in the link's
// text: the address as typed, without its header fields, the percent-encoding of its special
// characters undone.
constexpr std::string_view RevealArgument = ",this";
constexpr std::string_view RevealParameter = ", link";
constexpr std::string_view RevealInLink =
    "if (link) {\r\n"
    "\tlink.textContent = decodeURIComponent(email.split(\"?\")[0]);\r\n"
    "}\r\n";
constexpr std::string_view ElementStart = "\t\"";
constexpr std::string_view ElementEnd = "\",\r\n";
constexpr std::string_view LastElementEnd = "\"\r\n";

constexpr std::string_view FalseAddressesStart =
    "\r\n<!-- Below is a list of false email addresses\r\n";
static_assert(FalseAddressesStart.substr(std::string_view("\r\n<!--").size(),
                                         FalseAddressesHeading.size()) == FalseAddressesHeading);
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
template <char* (*write)(char*, std::string_view)>
void writeEscaped(TextSink& sink, std::string_view text)
{
    const std::size_t run = std::max<std::size_t>(1, sink.largestReservation() / MaxEscapeLength);
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, run);
        sink.commit(write(sink.reserve(piece.size() * MaxEscapeLength), piece));
        text.remove_prefix(piece.size());
    }
}

void writeNumber(TextSink& sink, std::size_t number)
{
    constexpr std::size_t LongestNumber = 20; // digits of a std::size_t
    static_assert(LongestNumber <= TextSink::SmallestReservation);
    char* const digits = sink.reserve(LongestNumber);
    sink.commit(std::to_chars(digits, digits + LongestNumber, number).ptr);
}

void writeLinks(TextSink& sink, std::size_t count, Reveal reveal)
{
    for (std::size_t k = 0; k < count; ++k) {
        sink.append(LinkStart);
        writeNumber(sink, k);
        if (reveal == Reveal::OnClick) {
            sink.append(RevealArgument);
        }
        sink.append(LinkEnd);
    }
}

void writeHalf(TextSink& sink, std::string_view address, Half half)
{
    writeEscaped<writeOctal>(sink, halfOf(address, half));
}

// A link's header fields go with the domain, behind a "?" that the mailto: address reads as such.
void writeHalf(TextSink& sink, const ScriptEntry& entry, Half half)
{
    if (entry.written != nullptr) {
        sink.append(half == Half::LocalPart ? entry.written->local : entry.written->domain);
        return;
    }
    writeEscaped<writeOctal>(sink, halfOf(entry.address, half));
    if (half == Half::Domain && !entry.headerFields.empty()) {
        writeEscaped<writeOctalQuery>(sink, "?");
        writeEscaped<writeOctalQuery>(sink, entry.headerFields);
    }
}

// One element line of the usernames or the domains array per address.
template <typename Entry>
void writeArrayElements(TextSink& sink, std::span<const Entry> entries, Half half)
{
    for (std::size_t k = 0; k < entries.size(); ++k) {
        sink.append(ElementStart);
        writeHalf(sink, entries[k], half);
        sink.append(k + 1 < entries.size() ? ElementEnd : LastElementEnd);
    }
}

// The two scripts: the one for browsers without JavaScript 1.1, and unScramble with the arrays.
template <typename Entry>
void writeScriptsFor(TextSink& sink, std::span<const Entry> entries, Markup markup, Reveal reveal)
{
    sink.append(ScriptComment);
    sink.append(OldBrowserScript);
    sink.append(markup == Markup::Snippet ? SnippetScriptStart : Html5ScriptStart);
    sink.append(UnscrambleSignature);
    if (reveal == Reveal::OnClick) {
        sink.append(RevealParameter);
    }
    sink.append(UnscrambleBody);
    writeArrayElements(sink, entries, Half::LocalPart);
    sink.append(DomainsStart);
    writeArrayElements(sink, entries, Half::Domain);
    sink.append(UnscrambleBeforeNavigation);
    if (reveal == Reveal::OnClick) {
        sink.append(RevealInLink);
    }
    sink.append(Navigation);
    sink.append(ScriptEnd);
}

constexpr std::string_view LinkLineEnd = "<br>\r\n";
constexpr std::string_view DataLocalStart = " data-quillmoor-local=\"";
constexpr std::string_view DataDomainStart = "\" data-quillmoor-domain=\"";
constexpr std::string_view DataEnd = "\"";
constexpr std::string_view DataReveal = " data-quillmoor-reveal";
constexpr std::string_view DecoderComment =
    "\r\n<!-- The script that opens the links, for pages with a Content Security Policy: -->\r\n";

} // namespace

// Reads the halves as unScramble does: the octal escapes back into characters, then unescape(),
// so that the mail program gets the same address; preventDefault() keeps the page where it is.
// One listener on the document serves every link the page holds or gains later, and it is put
// there once however many snippets or copies of the file the page holds: a listener per copy
// would navigate once per copy, and the browser lets only the first through. A click with a
// modifier key, or with another button, is the browser's to handle. A link that asks for it
// (data-quillmoor-reveal) shows its address as its text after the click, set as text.
const std::string_view DecoderScript =
    "/* Opens the e-mail links that quillmoor-cli --csp writes. */\n"
    "(function () {\n"
    "  'use strict';\n"
    "  var installed = Symbol.for('quillmoor.decoder');\n"
    "  if (document[installed]) {\n"
    "    return;\n"
    "  }\n"
    "  document[installed] = true;\n"
    "  function readEscapes(text) {\n"
    "    return text.replace(/\\\\([0-7]{1,3})/g, function (escape, digits) {\n"
    "      return String.fromCharCode(parseInt(digits, 8));\n"
    "    });\n"
    "  }\n"
    "  function half(link, name) {\n"
    "    return unescape(readEscapes(link.getAttribute('data-quillmoor-' + name) || ''));\n"
    "  }\n"
    "  document.addEventListener('click', function (event) {\n"
    "    if (event.defaultPrevented || event.button !== 0 || event.ctrlKey || event.metaKey ||\n"
    "        event.shiftKey || event.altKey || !(event.target instanceof Element)) {\n"
    "      return;\n"
    "    }\n"
    "    var link = event.target.closest('a[data-quillmoor-local]');\n"
    "    if (!link) {\n"
    "      return;\n"
    "    }\n"
    "    event.preventDefault();\n"
    "    var address = half(link, 'local') + '@' + half(link, 'domain');\n"
    "    if (link.hasAttribute('data-quillmoor-reveal')) {\n"
    "      link.textContent = decodeURIComponent(address.split('?')[0]);\n"
    "    }\n"
    "    document.location.href = 'mailto:' + address;\n"
    "  });\n"
    "})();\n";

void SnippetComposer::writeSnippet(std::span<const std::string_view> addresses,
                                   TextSink& sink) const
{
    sink.append(LinksComment);
    writeLinks(sink, addresses.size(), m_reveal);
    writeScriptsFor(sink, addresses, Markup::Snippet, m_reveal);
}

void SnippetComposer::writeSnippet(std::span<const std::string_view> addresses,
                                   const SnippetOptions& options, TextSink& sink) const
{
    sink.append(LinksComment);
    for (std::size_t k = 0; k < addresses.size(); ++k) {
        const std::string_view ownText =
            k < options.linkTextsHtml.size() ? options.linkTextsHtml[k] : std::string_view{};
        const std::string_view text = ownText.empty() ? options.linkTextHtml : ownText;
        if (options.dataAttributes) {
            writeDataLink({addresses[k], {}}, options.fallbackHtml, text, sink);
        } else {
            writeLink(k, options.fallbackHtml, text, sink);
        }
        sink.append(LinkLineEnd);
    }
    if (options.dataAttributes) {
        writeDecoder(options, sink);
    } else {
        writeScriptsFor(sink, addresses, Markup::Snippet, m_reveal);
    }
}

void SnippetComposer::writeDataAttributes(const ScriptEntry& entry, TextSink& sink) const
{
    sink.append(DataLocalStart);
    writeHalf(sink, entry, Half::LocalPart);
    sink.append(DataDomainStart);
    writeHalf(sink, entry, Half::Domain);
    sink.append(DataEnd);
    if (m_reveal == Reveal::OnClick) {
        sink.append(DataReveal);
    }
}

void SnippetComposer::writeDataLink(const ScriptEntry& entry, std::string_view fallbackHtml,
                                    std::string_view linkTextHtml, TextSink& sink,
                                    std::string_view languageHtml) const
{
    writeHref(fallbackHtml, languageHtml, sink);
    writeDataAttributes(entry, sink);
    sink.append(LinkTextStart);
    sink.append(linkTextHtml);
    sink.append(LinkClose);
}

void SnippetComposer::writePlainLink(std::string_view urlHtml, std::string_view linkTextHtml,
                                     TextSink& sink, std::string_view languageHtml) const
{
    writeHref(urlHtml, languageHtml, sink);
    sink.append(LinkTextStart);
    sink.append(linkTextHtml);
    sink.append(LinkClose);
}

void SnippetComposer::writeDecoder(const SnippetOptions& options, TextSink& sink) const
{
    sink.append(DecoderComment);
    if (options.nonceHtml) {
        sink.append("<script nonce=\"");
        sink.append(*options.nonceHtml);
        sink.append("\">\r\n");
        sink.append(DecoderScript);
        sink.append("</script>\r\n");
    } else {
        sink.append("<script src=\"");
        sink.append(options.decoderUrlHtml);
        sink.append("\" defer></script>\r\n");
    }
}

void SnippetComposer::writeScripts(std::span<const ScriptEntry> entries, TextSink& sink) const
{
    writeScriptsFor(sink, entries, m_markup, m_reveal);
}

namespace {

// The elements of one of the script's arrays, from at on: each a string of escapes, the last
// without a comma. Gives where the array's elements end, or nothing where they are not as
// writeArrayElements() writes them.
std::optional<std::size_t> readArrayElements(std::string_view script, std::size_t at,
                                             std::vector<std::string>& elements)
{
    while (script.substr(at).starts_with(ElementStart)) {
        at += ElementStart.size();
        const std::size_t close = script.find('"', at);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        elements.emplace_back(script.substr(at, close - at));
        const std::string_view rest = script.substr(close);
        if (rest.starts_with(LastElementEnd)) {
            return close + LastElementEnd.size();
        }
        if (!rest.starts_with(ElementEnd)) {
            return std::nullopt;
        }
        at = close + ElementEnd.size();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<ScriptHalves>> SnippetComposer::readScriptArrays(std::string_view script)
{
    const std::size_t body = script.find(UnscrambleBody);
    if (body == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string> locals;
    std::vector<std::string> domains;
    const auto localsEnd = readArrayElements(script, body + UnscrambleBody.size(), locals);
    if (!localsEnd || !script.substr(*localsEnd).starts_with(DomainsStart) ||
        !readArrayElements(script, *localsEnd + DomainsStart.size(), domains) ||
        locals.size() != domains.size()) {
        return std::nullopt;
    }
    std::vector<ScriptHalves> halves;
    for (std::size_t k = 0; k < locals.size(); ++k) {
        halves.push_back({std::move(locals[k]), std::move(domains[k])});
    }
    return halves;
}

ScriptHalves SnippetComposer::escapedHalves(const ScriptEntry& entry) const
{
    StringSink local;
    StringSink domain;
    writeHalf(local, entry, Half::LocalPart);
    writeHalf(domain, entry, Half::Domain);
    return {local.take(), domain.take()};
}

void SnippetComposer::writeClickHandler(std::size_t index, TextSink& sink) const
{
    sink.append(m_markup == Markup::Snippet ? ClickHandlerStart : Html5ClickHandlerStart);
    writeNumber(sink, index);
    if (m_reveal == Reveal::OnClick) {
        sink.append(RevealArgument);
    }
    sink.append(ClickHandlerEnd);
}

void SnippetComposer::writeLink(std::size_t index, std::string_view fallbackHtml,
                                std::string_view linkTextHtml, TextSink& sink,
                                std::string_view languageHtml) const
{
    writeHref(fallbackHtml, languageHtml, sink);
    writeClickHandler(index, sink);
    sink.append(LinkTextStart);
    sink.append(linkTextHtml);
    sink.append(LinkClose);
}

// A link's start up to its href's closing quote, and its language where it has one.
void SnippetComposer::writeHref(std::string_view urlHtml, std::string_view languageHtml,
                                TextSink& sink)
{
    sink.append(HrefStart);
    sink.append(urlHtml);
    sink.append("\"");
    if (!languageHtml.empty()) {
        sink.append(" lang=\"");
        sink.append(languageHtml);
        sink.append("\"");
    }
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
