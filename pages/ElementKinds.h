// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <gumbo.h>

#include <optional>
#include <string_view>

namespace quillmoor::pages {

// What the walk of a page needs to know of its elements and comments: where text runs on, where a
// link may go, where an address must stay.

// Elements whose text a link cannot be put into, with why an address in it stays.
std::optional<std::string_view> rawTextReason(GumboTag tag);

// Elements that text runs on through, as a browser lays them out: phrasing elements, whose text
// reads on from the text before them.
bool continuesRun(GumboTag tag);

// Markup that only changes how text looks, which a link may take the place of where it splits an
// address ("jane<b>@</b>example.org", "name<span>&#64;</span>example<span>&#46;</span>org").
bool isPresentational(GumboTag tag);

// Examples, which a page's scripts may rebuild (highlighters, code editors): a link there would
// change the example or vanish with the rebuild. Code is told by what the markup says, not by
// the element's name alone: <code>, <kbd>, <samp> and <listing>, and any element with a class
// that generators and highlighters give code ("highlight", "programlisting", "language-c"...).
// A <pre> without such a class is preformatted text: a mail archive's message, a poem, an
// address. Address markup is no code: DocBook's <code class="email">, or any code element whose
// only content is a mailto: link, stands for the address it links to.
bool holdsCode(const GumboNode* element);

// The language an element gives its contents: its xml:lang, or its lang (an empty one meaning that
// the language is unknown); nothing where it gives none, and its contents read its parent's.
std::optional<std::string_view> languageOf(const GumboElement& element);

// The language a page's head gives the whole page with <meta http-equiv="Content-Language">,
// where it names one: browsers take it only where the page's markup gives none.
std::optional<std::string_view> declaredLanguage(const GumboNode* root);

// The href of a link that opens a mail (<a href="mailto:...">, or <link href="mailto:..."> in a
// page's head), if the element is one.
const GumboAttribute* mailtoHref(const GumboElement& element);

// A comment's text as it stands between its delimiters: "<!--" and "-->" (or "--!>"), or those
// of a bogus comment ("<!", "</" or "<" before a "?", and ">"). The delimiters are no part of
// an address, though "!" and "-" may stand in one: "<!--jane@example.org-->" holds
// "jane@example.org".
std::string_view commentText(std::string_view comment);

// Whether a script defines a function named unScramble, as the script block does: a script that
// only calls it, or names it in a comment, defines nothing.
bool definesUnScramble(std::string_view script);

} // namespace quillmoor::pages
