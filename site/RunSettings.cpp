// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "RunSettings.h"

#include "LinkTexts.h"

#include "HtmlEscape.h"

namespace quillmoor::site {
namespace {

// The HTML of a text given, or the composer's own where none was.
std::string htmlOr(const std::optional<std::string>& given, std::string_view own)
{
    return given ? escapeHtml(*given) : std::string(own);
}

} // namespace

std::optional<LanguageLinkText> languageLinkText(std::string_view value)
{
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos || !pages::isLanguageTag(value.substr(0, equals))) {
        return std::nullopt;
    }
    return LanguageLinkText(value.substr(0, equals), value.substr(equals + 1));
}

RunSettings::RunSettings(const RunChoices& choices)
    : m_linkTextHtml(htmlOr(choices.linkText, SnippetOptions{}.linkTextHtml)),
      m_fallbackHtml(htmlOr(choices.fallback, SnippetOptions{}.fallbackHtml)),
      m_decoderUrlHtml(htmlOr(choices.decoderUrl, SnippetOptions{}.decoderUrlHtml)),
      m_nonceHtml(choices.nonce ? std::optional<std::string>(escapeHtml(*choices.nonce))
                                : std::nullopt)
{
    m_options.check = choices.check;
    m_options.inPlace = choices.inPlace;
    m_options.outputPath = choices.outputPath;
    m_options.jobs = choices.jobs;
    m_options.reveal = choices.reveal ? Reveal::OnClick : Reveal::No;
    SnippetOptions& form = m_options.rewrite.form;
    form.dataAttributes = choices.csp;
    form.linkTextHtml = m_linkTextHtml;
    form.fallbackHtml = m_fallbackHtml;
    form.decoderUrlHtml = m_decoderUrlHtml;
    if (m_nonceHtml) {
        form.nonceHtml = *m_nonceHtml;
    }
    // The text of every place is the one given; without one, each place reads its language's.
    if (choices.linkText) {
        m_options.rewrite.linkTexts.setForEveryPlace(m_linkTextHtml);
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
