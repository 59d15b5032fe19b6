// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "AddressCollector.h"
#include "CommandLine.h"

#include "RfcEmailCheck.h"
#include "SnippetComposer.h"
#include "SnippetTexts.h"

#include <string>

namespace quillmoor::cli {

// What the command line asks of the text, its HTML pieces escaped and kept here.
class TextForm
{
public:
    explicit TextForm(const CommandLine& commandLine);
    TextForm(const TextForm&) = delete;
    TextForm& operator=(const TextForm&) = delete;

    // The window's own text, which the fastest path writes.
    bool isDefault(const AddressCollector& collector) const;

    bool falseAddresses;
    quillmoor::AddressRules rules;
    quillmoor::Reveal reveal;
    // Views of the escaped HTML that this form keeps.
    quillmoor::SnippetOptions options;

private:
    SnippetTexts m_texts;
};

} // namespace quillmoor::cli
