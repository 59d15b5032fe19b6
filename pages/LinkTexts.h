// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "HtmlText.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// A language's phrases for the links the page mode makes: one that takes an address's place in
// running text ("Write to this email address."), and one where the address stood in angle
// brackets after a name ("Jane Doe <email>"). UTF-8, with no character that HTML must escape.
struct LinkPhrases
{
    // The language's tag, as BCP 47 writes it: "de", "zh-Hant".
    std::string_view language;
    std::string_view running;
    std::string_view bracketed;
    // Written from right to left.
    bool rightToLeft = false;
    // The page for visitors without scripts, where the links lead: its title, what it tells
    // (the addresses are hidden from programs that collect them, and turning scripts on shows
    // them), and a link to the site's home page for other ways to reach its people.
    std::string_view pageTitle = {};
    std::string_view pageText = {};
    std::string_view otherWays = {};
};

// The table of languages (LinkTexts.cpp, where each phrase's source is noted).
std::span<const LinkPhrases> linkPhrasesTable();

// The table's entry for a language tag as pages write it ("de-AT", "pt-BR", "zh-TW", "ZH-hant"),
// by its primary language and, for Chinese, its script; nothing where the table has none.
const LinkPhrases* linkPhrasesFor(std::string_view languageTag);

// What a link made where an address stood reads, escaped for the page it goes into, and the
// language to mark it with, where its text is not in the language of its place.
struct LinkText
{
    std::string html;
    std::string_view markedLanguage;
};

// What links read, by the language of their place: the table's phrase, English where the table
// has none (marked lang="en" where the place's language is known), or what the publisher chose:
// one text for every place, or one for a language.
class LinkTexts
{
public:
    // Every place reads this text (escaped for HTML already), in either form of link.
    void setForEveryPlace(std::string html);
    // Places of this language (a tag: "de" covers "de-AT", "pt-BR" only Brazil's) read this
    // text (escaped for HTML already), before the one for every place.
    void setForLanguage(std::string languageTag, std::string html);

    // The text of a link in a place of language (a tag, empty where none is known), for a page in
    // encoding: characters beyond ASCII as UTF-8 in a UTF-8 page, as references in any other.
    LinkText forPlace(std::string_view language, bool bracketed, PageEncoding encoding) const;

private:
    struct Chosen
    {
        std::string language;
        std::string html;
    };
    std::vector<Chosen> m_byLanguage;
    std::string m_everyPlace;
    bool m_hasEveryPlace = false;
};

// The language a page names for all of itself: its <html>'s lang or xml:lang, else a
// Content-Language of its head; empty where it names none.
std::string documentLanguage(std::string_view page);

// Whether text is a language tag as BCP 47 shapes it: a primary language of two or three
// letters, then subtags of one to eight letters or digits, each after a "-".
bool isLanguageTag(std::string_view text);

} // namespace quillmoor::pages
