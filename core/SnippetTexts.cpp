// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SnippetTexts.h"

#include "HtmlEscape.h"

namespace quillmoor {
namespace {

// Only a text not given falls back to own, which is copied as it is and so must be escaped
// already; a given but empty one does not.
std::string htmlOr(const std::optional<std::string>& given, std::string_view own)
{
    return given ? escapeHtml(*given) : std::string(own);
}

} // namespace

SnippetTexts::SnippetTexts(const std::optional<std::string>& linkText,
                           const std::optional<std::string>& fallback,
                           const std::optional<std::string>& decoderUrl,
                           const std::optional<std::string>& nonce)
    : m_linkTextHtml(htmlOr(linkText, SnippetOptions{}.linkTextHtml)),
      m_fallbackHtml(htmlOr(fallback, SnippetOptions{}.fallbackHtml)),
      m_decoderUrlHtml(htmlOr(decoderUrl, SnippetOptions{}.decoderUrlHtml)),
      m_nonceHtml(nonce ? std::optional<std::string>(escapeHtml(*nonce)) : std::nullopt)
{
}

void SnippetTexts::applyTo(SnippetOptions& options) const
{
    // The options get views of these strings, not copies, which dangle once this object is
    // destroyed.
    options.linkTextHtml = m_linkTextHtml;
    options.fallbackHtml = m_fallbackHtml;
    options.decoderUrlHtml = m_decoderUrlHtml;
    // A nonce, even an empty one, makes writeDecoder() put the script inline; without one, options
    // keeps the nonceHtml it came with.
    if (m_nonceHtml) {
        options.nonceHtml = *m_nonceHtml;
    }
}

} // namespace quillmoor
