// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "RandomSource.h"

#include <array>
#include <string>
#include <vector>
#include <optional>
#include <span>
#include <string_view>

namespace quillmoor {

class TextSink;

// An entry's two halves as a page's script holds them: escaped, the header fields with the
// domain.
struct ScriptHalves
{
    std::string local;
    std::string domain;
};

// An address for a page's script, with the header fields of its link's mailto: URL where it had
// any ("subject=Hello&body=...", without the "?"), which the click passes on; or, for an entry
// read back from a script written before, its halves as they stand there, written again as they
// are.
struct ScriptEntry
{
    std::string_view address;
    std::string_view headerFields;
    const ScriptHalves* written = nullptr;
};

// The 63 characters a false address is made of; the domain half uses the first 62 only.
inline constexpr std::array<char, 63> FalseAddressChars = {
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p',
    'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5',
    '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
    'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '_'};

// The words that open the comment of false addresses, so that a reader of a page can tell it.
inline constexpr std::string_view FalseAddressesHeading =
    " Below is a list of false email addresses";

// What the text is made of, beyond the window's own form. The defaults give the window's text
// byte for byte.
struct SnippetOptions
{
    // For pages with a strict Content Security Policy: links without an inline handler, whose
    // data attributes hold the escaped halves, opened by the decoder script (DecoderScript),
    // which the page loads from decoderUrlHtml, or holds inline under nonceHtml where given.
    bool dataAttributes = false;
    std::string_view decoderUrlHtml = "/quillmoor.js";
    std::optional<std::string_view> nonceHtml;
    // What every link reads; linkTextsHtml, where not empty, gives link k its own (an empty one
    // meaning the common text). All must be escaped for HTML already.
    std::string_view linkTextHtml = "Email me!";
    std::span<const std::string_view> linkTextsHtml;
    std::string_view fallbackHtml = "/quillmoor.html";
    // For text read by programs that run no script (a feed's items): each link a plain one to
    // fallbackHtml (there, the item's own page), with no address in it in any form, and no
    // script.
    bool plainLinks = false;
};

// The decoder of the data-attribute form: a file that a site hosts once, for every page.
extern const std::string_view DecoderScript;

// Writes the text for a web page: one "Email me!" link per address and a script that puts the
// address together from its octal-escaped halves only when it is clicked, then on request a
// comment of false addresses. The one writer of that text, for the window and the command-line
// tool alike; it writes as it goes, to any sink.
// How a page's own links and the script block are spelt: as in the window's text, or as HTML5
// validators want it (onclick in lower case, a script without the obsolete language
// attribute), for text put into existing pages. Browsers read both alike.
enum class Markup { Snippet, Html5 };

// Whether a click also shows the address in the link's place, for visitors without a mail
// program: the link's text becomes the address, set as text. The page as served holds no more
// than without it.
enum class Reveal { No, OnClick };

class SnippetComposer
{
public:
    explicit SnippetComposer(Markup markup = Markup::Snippet, Reveal reveal = Reveal::No)
        : m_markup(markup), m_reveal(reveal)
    {
    }

    // The text of the window and of the command-line tool: a link line per address, then the
    // scripts.
    void writeSnippet(std::span<const std::string_view> addresses, TextSink& sink) const;
    void writeSnippet(std::span<const std::string_view> addresses, const SnippetOptions& options,
                      TextSink& sink) const;

    // The parts of that text for a page of one's own. Link k calls unScramble(k) on a click, as
    // the snippet's links do; fallbackHtml and linkTextHtml are written as they are, so they must
    // be escaped for HTML already.
    // A link whose text is in another language than the page around it says which
    // (languageHtml: "en"); the window's links say nothing.
    void writeLink(std::size_t index, std::string_view fallbackHtml, std::string_view linkTextHtml,
                   TextSink& sink, std::string_view languageHtml = {}) const;
    void writeClickHandler(std::size_t index, TextSink& sink) const;
    void writeScripts(std::span<const ScriptEntry> entries, TextSink& sink) const;
    // An entry's halves as writeScripts() writes them into its arrays.
    ScriptHalves escapedHalves(const ScriptEntry& entry) const;
    // The halves that a script written by writeScripts() holds in its arrays, read back; nothing
    // where the arrays are not as it writes them.
    static std::optional<std::vector<ScriptHalves>> readScriptArrays(std::string_view script);

    // The same for the data-attribute form: the attributes that carry an address's halves, a
    // link that carries them, and the element that loads or holds the decoder.
    void writeDataAttributes(const ScriptEntry& entry, TextSink& sink) const;
    void writeDataLink(const ScriptEntry& entry, std::string_view fallbackHtml,
                       std::string_view linkTextHtml, TextSink& sink,
                       std::string_view languageHtml = {}) const;
    void writeDecoder(const SnippetOptions& options, TextSink& sink) const;

    // The link of the plain form: to urlHtml, reading linkTextHtml, both escaped already.
    void writePlainLink(std::string_view urlHtml, std::string_view linkTextHtml, TextSink& sink,
                        std::string_view languageHtml = {}) const;

    // The comment of 26 false addresses. Each call continues the sequence of the last.
    void writeFalseAddresses(TextSink& sink);

private:
    void writeFalseAddress(TextSink& sink);
    static void writeHref(std::string_view urlHtml, std::string_view languageHtml, TextSink& sink);

    Markup m_markup;
    Reveal m_reveal;
    RandomSource m_random;
};

} // namespace quillmoor
