// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TextForm.h"

#include "HtmlText.h"

namespace quillmoor::cli {

TextForm::TextForm(const CommandLine& commandLine)
    : falseAddresses(commandLine.falseAddresses),
      rules(commandLine.rules == "rfc" ? quillmoor::AddressRules::Rfc
                                       : quillmoor::AddressRules::Window),
      fallbackHtml(escapeHtml(commandLine.fallback.value_or("/quillmoor.html"))),
      linkTextHtml(escapeHtml(commandLine.linkText.value_or("Email me!"))),
      decoderUrlHtml(escapeHtml(commandLine.decoderUrl.value_or("/quillmoor.js"))),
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
    return !options.dataAttributes && fallbackHtml == "/quillmoor.html" &&
           linkTextHtml == "Email me!" && collector.linkTextsHtml().empty();
}

} // namespace quillmoor::cli
