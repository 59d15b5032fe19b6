// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TextForm.h"

#include "HtmlText.h"

namespace quillmoor::cli {

TextForm::TextForm(const CommandLine& commandLine)
    : falseAddresses(commandLine.falseAddresses),
      rules(commandLine.rules == "rfc" ? quillmoor::AddressRules::Rfc
                                       : quillmoor::AddressRules::Window),
      fallbackHtml(commandLine.fallback ? escapeHtml(*commandLine.fallback)
                                        : std::string(SnippetOptions{}.fallbackHtml)),
      linkTextHtml(commandLine.linkText ? escapeHtml(*commandLine.linkText)
                                        : std::string(SnippetOptions{}.linkTextHtml)),
      decoderUrlHtml(commandLine.decoderUrl ? escapeHtml(*commandLine.decoderUrl)
                                            : std::string(SnippetOptions{}.decoderUrlHtml)),
      nonceHtml(commandLine.nonce ? std::optional<std::string>(escapeHtml(*commandLine.nonce))
                                  : std::nullopt)
{
    options.dataAttributes = commandLine.csp;
    options.fallbackHtml = fallbackHtml;
    options.linkTextHtml = linkTextHtml;
    options.decoderUrlHtml = decoderUrlHtml;
    if (nonceHtml) {
        options.nonceHtml = *nonceHtml;
    }
}

bool TextForm::isDefault(const AddressCollector& collector) const
{
    const SnippetOptions windowsOwn;
    return !options.dataAttributes && options.fallbackHtml == windowsOwn.fallbackHtml &&
           options.linkTextHtml == windowsOwn.linkTextHtml && collector.linkTextsHtml().empty();
}

} // namespace quillmoor::cli
