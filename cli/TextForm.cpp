// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TextForm.h"

namespace quillmoor::cli {

// Turns the command line into the rules and HTML pieces for typed addresses. The options hold
// views into m_texts, so the two must live and die together.
TextForm::TextForm(const CommandLine& commandLine)
    : falseAddresses(commandLine.falseAddresses),
      rules(addressRules(commandLine, quillmoor::AddressRules::Window)),
      reveal(commandLine.reveal ? quillmoor::Reveal::OnClick : quillmoor::Reveal::No),
      m_texts(commandLine.linkText, commandLine.fallback, commandLine.decoderUrl, commandLine.nonce)
{
    options.dataAttributes = commandLine.csp;
    m_texts.applyTo(options);
}

// Reveal and false addresses are left out on purpose: writeText() handles both whichever path it
// takes.
bool TextForm::isDefault(const AddressCollector& collector) const
{
    const SnippetOptions windowsOwn;
    return !options.dataAttributes && options.fallbackHtml == windowsOwn.fallbackHtml &&
           options.linkTextHtml == windowsOwn.linkTextHtml && collector.linkTextsHtml().empty();
}

} // namespace quillmoor::cli
