// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "LinkTexts.h"

#include "HtmlEscape.h"

#include <algorithm>
#include <array>

namespace quillmoor::pages {
namespace {

// Each phrase is the one a contact line of the language puts after its "write to" ("Schreiben Sie
// an …", "Napište na …"), in the case that place takes, so that it reads as part of the sentence
// as "this email address" does in English; the bracketed form is the language's everyday word
// for e-mail, as a mail header's name would read. Sources, by language:
// - en: the page mode's own English text.
// - de: Duden's spelling "E-Mail-Adresse"; accusative after "an".
// - fr: "adresse électronique" and "courriel", the terms the Commission d'enrichissement de la
//   langue française recommends (Journal officiel, 2003).
// - es: the Real Academia Española's "correo electrónico"; "correo" as everyday speech shortens it.
// - it, pt, nl: the terms of the languages' mail programs ("indirizzo email", "endereço de
//   e-mail", "e-mailadres"); Dutch writes "e-mail" with a hyphen (Woordenlijst).
// - pl: "adres e-mail", accusative after "na" (the same as the nominative).
// - cs: "e-mailová adresa", accusative after "na": "tuto e-mailovou adresu".
// - sv, da, nb, nn: "e-postadress", "e-mailadresse", "e-postadresse", "e-postadresse" (Språkrådet's
//   and Dansk Sprognævn's spellings), definite as "this" asks for.
// - fi: "sähköpostiosoite", illative after "kirjoita": "tähän sähköpostiosoitteeseen".
// - el: "διεύθυνση email", accusative after "σε".
// - tr: "e-posta adresi" (Türk Dil Kurumu's "e-posta"), dative after "yazın": "bu e-posta
// adresine".
// - ru, uk: "адрес электронной почты", "адреса електронної пошти", accusative after "на".
// - ar: "عنوان البريد الإلكتروني" with the demonstrative after the idafa, as Modern Standard Arabic
//   writes it.
// - fa: "نشانی ایمیل", the everyday term (the Academy's "رایانامه" is read less widely).
// - he: "כתובת הדוא״ל", with the Academy of the Hebrew Language's abbreviation "דוא״ל".
// - hi: "ईमेल पता", oblique case before "पर": "इस ईमेल पते".
// - ja, ko: "メールアドレス", "이메일 주소", as their mail programs name the field.
// - zh-Hans, zh-Hant: "电子邮件地址", "電子郵件地址", as their mail programs name the field.
constexpr std::array<LinkPhrases, 27> Table = {{
    {"en", "this email address", "email", false},
    {"de", "diese E-Mail-Adresse", "E-Mail", false},
    {"fr", "cette adresse électronique", "courriel", false},
    {"es", "esta dirección de correo electrónico", "correo", false},
    {"it", "questo indirizzo email", "email", false},
    {"pt", "este endereço de e-mail", "e-mail", false},
    {"nl", "dit e-mailadres", "e-mail", false},
    {"pl", "ten adres e-mail", "e-mail", false},
    {"cs", "tuto e-mailovou adresu", "e-mail", false},
    {"sv", "den här e-postadressen", "e-post", false},
    {"da", "denne e-mailadresse", "e-mail", false},
    {"nb", "denne e-postadressen", "e-post", false},
    {"nn", "denne e-postadressa", "e-post", false},
    {"fi", "tähän sähköpostiosoitteeseen", "sähköposti", false},
    {"el", "αυτή τη διεύθυνση email", "email", false},
    {"tr", "bu e-posta adresine", "e-posta", false},
    {"ru", "этот адрес электронной почты", "эл. почта", false},
    {"uk", "цю адресу електронної пошти", "ел. пошта", false},
    {"ar", "عنوان البريد الإلكتروني هذا", "البريد الإلكتروني", true},
    {"fa", "این نشانی ایمیل", "ایمیل", true},
    {"he", "כתובת הדוא״ל הזו", "דוא״ל", true},
    {"hi", "इस ईमेल पते", "ईमेल", false},
    {"ja", "このメールアドレス", "メール", false},
    {"ko", "이 이메일 주소", "이메일", false},
    {"zh-Hans", "此电子邮件地址", "电子邮件", false},
    {"zh-Hant", "此電子郵件地址", "電子郵件", false},
    // Norwegian without a written standard named reads Bokmål, as most of it is written.
    {"no", "denne e-postadressen", "e-post", false},
}};

std::vector<std::string> subtagsOf(std::string_view tag)
{
    std::vector<std::string> subtags;
    const std::string lower = asciiLowercase(tag);
    std::size_t start = 0;
    while (start <= lower.size()) {
        const std::size_t end = std::min(lower.find_first_of("-_", start), lower.size());
        subtags.push_back(lower.substr(start, end - start));
        start = end + 1;
    }
    return subtags;
}

// The table's name for a tag's language: its primary language, and for Chinese its script,
// written or told by the region.
std::string tableLanguage(std::string_view tag)
{
    const std::vector<std::string> subtags = subtagsOf(trimmedHtmlSpace(tag));
    const std::string& primary = subtags.front();
    if (primary == "zh") {
        for (std::size_t k = 1; k < subtags.size(); ++k) {
            if (subtags[k] == "hant" || subtags[k] == "tw" || subtags[k] == "hk" ||
                subtags[k] == "mo") {
                return "zh-Hant";
            }
            if (subtags[k] == "hans") {
                break;
            }
        }
        return "zh-Hans";
    }
    // Hebrew's tag before 1989.
    return primary == "iw" ? "he" : primary;
}

// Whether a chosen text's tag covers a place's: the same, or a prefix of it at a subtag's end.
bool covers(std::string_view chosen, std::string_view place)
{
    const std::string a = asciiLowercase(chosen);
    const std::string b = asciiLowercase(trimmedHtmlSpace(place));
    return b == a || (b.size() > a.size() && b.starts_with(a) && (b[a.size()] == '-'));
}

std::string forEncoding(std::string_view html, PageEncoding encoding)
{
    return encoding == PageEncoding::Utf8 ? withUtf8Characters(html)
                                          : withCharacterReferences(html);
}

} // namespace

std::span<const LinkPhrases> linkPhrasesTable()
{
    return Table;
}

const LinkPhrases* linkPhrasesFor(std::string_view languageTag)
{
    if (!isLanguageTag(trimmedHtmlSpace(languageTag))) {
        return nullptr;
    }
    const std::string language = tableLanguage(languageTag);
    const auto found = std::find_if(Table.begin(), Table.end(), [&](const LinkPhrases& entry) {
        return entry.language == language;
    });
    return found == Table.end() ? nullptr : &*found;
}

void LinkTexts::setForEveryPlace(std::string html)
{
    m_everyPlace = std::move(html);
    m_hasEveryPlace = true;
}

void LinkTexts::setForLanguage(std::string languageTag, std::string html)
{
    m_byLanguage.push_back({std::move(languageTag), std::move(html)});
}

LinkText LinkTexts::forPlace(std::string_view language, bool bracketed, PageEncoding encoding) const
{
    // The most particular choice for the place: "pt-BR" before "pt".
    const Chosen* chosen = nullptr;
    for (const Chosen& choice : m_byLanguage) {
        if (covers(choice.language, language) &&
            (chosen == nullptr || choice.language.size() > chosen->language.size())) {
            chosen = &choice;
        }
    }
    if (chosen != nullptr) {
        return {forEncoding(chosen->html, encoding), {}};
    }
    if (m_hasEveryPlace) {
        return {forEncoding(m_everyPlace, encoding), {}};
    }
    const LinkPhrases* phrases = linkPhrasesFor(language);
    const bool english = phrases == nullptr;
    if (english) {
        phrases = &Table.front();
    }
    LinkText text{forEncoding(bracketed ? phrases->bracketed : phrases->running, encoding), {}};
    // Where the place's language is known and is not English, its English text says so, as a
    // screen reader needs to read it in English.
    if (english && !trimmedHtmlSpace(language).empty() && tableLanguage(language) != "en") {
        text.markedLanguage = "en";
    }
    return text;
}

bool isLanguageTag(std::string_view text)
{
    const std::vector<std::string> subtags = subtagsOf(text);
    const auto letters = [](const std::string& subtag) {
        return std::all_of(subtag.begin(), subtag.end(),
                           [](char c) { return c >= 'a' && c <= 'z'; });
    };
    if (subtags.front().size() < 2 || subtags.front().size() > 3 || !letters(subtags.front()) ||
        text.find('_') != std::string_view::npos) {
        return false;
    }
    return std::all_of(subtags.begin() + 1, subtags.end(), [](const std::string& subtag) {
        return !subtag.empty() && subtag.size() <= 8 &&
               std::all_of(subtag.begin(), subtag.end(),
                           [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
    });
}

} // namespace quillmoor::pages
