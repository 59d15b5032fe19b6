// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SnippetComposer.h"

#include <optional>
#include <string>

namespace quillmoor {

// The texts a user gives the composer (the link text, the fallback page, the decoder's URL, a
// nonce) as the escaped HTML that SnippetOptions views, kept for as long as the options are:
// those not given are the composer's own.
class SnippetTexts
{
public:
    SnippetTexts(const std::optional<std::string>& linkText,
                 const std::optional<std::string>& fallback,
                 const std::optional<std::string>& decoderUrl,
                 const std::optional<std::string>& nonce);
    SnippetTexts(const SnippetTexts&) = delete;
    SnippetTexts& operator=(const SnippetTexts&) = delete;

    // Points the options' texts at these.
    void applyTo(SnippetOptions& options) const;

    const std::string& linkTextHtml() const { return m_linkTextHtml; }

private:
    std::string m_linkTextHtml;
    std::string m_fallbackHtml;
    std::string m_decoderUrlHtml;
    std::optional<std::string> m_nonceHtml;
};

} // namespace quillmoor
