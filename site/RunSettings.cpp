// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "RunSettings.h"

#include "LinkTexts.h"

#include "HtmlEscape.h"

namespace quillmoor::site {

std::optional<LanguageLinkText> languageLinkText(std::string_view value)
{
    const std::size_t equals = value.find('=');
    // The missing "=" has to be tested first: with npos, substr would take the whole value as the
    // tag, and equals + 1 would wrap to 0.
    if (equals == std::string_view::npos || !pages::isLanguageTag(value.substr(0, equals))) {
        return std::nullopt;
    }
    // Splits at the first "=" only, so "de=a=b" gives the tag "de" and the text "a=b". Both are
    // copied out of value.
    return LanguageLinkText(value.substr(0, equals), value.substr(equals + 1));
}

// m_texts is declared before m_options, so it is built first and destroyed last, as the views in
// the options need. A copied object's options would still view the texts of the first.
RunSettings::RunSettings(const RunChoices& choices)
    : m_texts(choices.linkText, choices.fallback, choices.decoderUrl, choices.nonce)
{
    m_options.check = choices.check;
    m_options.inPlace = choices.inPlace;
    m_options.outputPath = choices.outputPath;
    m_options.jobs = choices.jobs;
    m_options.reveal = choices.reveal ? Reveal::OnClick : Reveal::No;
    SnippetOptions& form = m_options.rewrite.form;
    form.dataAttributes = choices.csp;
    m_texts.applyTo(form);
    // The text of every place is the one given; without one, each place reads its language's.
    if (choices.linkText) {
        m_options.rewrite.linkTexts.setForEveryPlace(m_texts.linkTextHtml());
    }
    for (const auto& [language, text] : choices.languageLinkTexts) {
        m_options.rewrite.linkTexts.setForLanguage(language, escapeHtml(text));
    }
    m_options.rewrite.falseAddresses = choices.falseAddresses;
    m_options.rewrite.rules = choices.rules;
    m_options.rewrite.keptDomains = choices.keptDomains;
    m_options.rewrite.nameScrambled = choices.nameScrambled;
}

} // namespace quillmoor::site
