// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SiteRun.h"

#include "SnippetTexts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor::site {

// A language's own link text: the language as a tag, the text as typed.
using LanguageLinkText = std::pair<std::string, std::string>;

// "de=an mich": German's own link text, where what stands before the first "=" is a language
// tag; nothing for any other value, which is the text of every link.
std::optional<LanguageLinkText> languageLinkText(std::string_view value);

// What the user chose for a run over a site, as typed, in the words of the tool's options.
struct RunChoices
{
    // An audit (--check), or a rewrite in place (--in-place), or of one page to outputPath
    // (--output), standard output where it has none.
    bool check = false;
    bool inPlace = false;
    std::optional<std::string> outputPath;
    std::size_t jobs = 1;
    // --link-text TEXT, and each --link-text LANG=TEXT.
    std::optional<std::string> linkText;
    std::vector<LanguageLinkText> languageLinkTexts;
    std::optional<std::string> fallback;
    // --csp, with the decoder's URL and the nonce of an inline decoder.
    bool csp = false;
    std::optional<std::string> decoderUrl;
    std::optional<std::string> nonce;
    bool reveal = false;
    bool falseAddresses = false;
    AddressRules rules = AddressRules::Rfc;
    std::vector<std::string> keptDomains;
    // Every address named, the scrambled ones too: an audit's, or the site window's list of what
    // was done.
    bool nameScrambled = false;
};

// The options of a run as the choices ask for them, with the HTML they escape to, which the
// options view, kept as long as they are.
class RunSettings
{
public:
    explicit RunSettings(const RunChoices& choices);
    RunSettings(const RunSettings&) = delete;
    RunSettings& operator=(const RunSettings&) = delete;

    const SiteOptions& options() const { return m_options; }

private:
    SnippetTexts m_texts;
    SiteOptions m_options;
};

} // namespace quillmoor::site
