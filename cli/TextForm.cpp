// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TextForm.h"

#include "HtmlEscape.h"

namespace quillmoor::cli {

TextForm::TextForm(const CommandLine& commandLine)
    : falseAddresses(commandLine.falseAddresses),
      rules(commandLine.rules == "rfc" ? quillmoor::AddressRules::Rfc
                                       : quillmoor::AddressRules::Window),
      reveal(commandLine.reveal ? quillmoor::Reveal::OnClick : quillmoor::Reveal::No),
      m_fallbackHtml(commandLine.fallback ? escapeHtml(*commandLine.fallback)
                                          : std::string(SnippetOptions{}.fallbackHtml)),
      m_linkTextHtml(commandLine.linkText ? escapeHtml(*commandLine.linkText)
                                          : std::string(SnippetOptions{}.linkTextHtml)),
      m_decoderUrlHtml(commandLine.decoderUrl ? escapeHtml(*commandLine.decoderUrl)
                                              : std::string(SnippetOptions{}.decoderUrlHtml)),
      m_nonceHtml(commandLine.nonce ? std::optional<std::string>(escapeHtml(*commandLine.nonce))
                                    : std::nullopt)
{
    options.dataAttributes = commandLine.csp;
    options.fallbackHtml = m_fallbackHtml;
    options.linkTextHtml = m_linkTextHtml;
    options.decoderUrlHtml = m_decoderUrlHtml;
    if (m_nonceHtml) {
        options.nonceHtml = *m_nonceHtml;
    }
}

bool TextForm::isDefault(const AddressCollector& collector) const
{
    const SnippetOptions windowsOwn;
    return !options.dataAttributes && options.fallbackHtml == windowsOwn.fallbackHtml &&
           options.linkTextHtml == windowsOwn.linkTextHtml && collector.linkTextsHtml().empty();
}

} // namespace quillmoor::cli
