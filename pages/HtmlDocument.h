// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <gumbo.h>

#include <memory>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// A page parsed by gumbo, an HTML5 parser that keeps every node's place in the page's bytes.
// The page must outlive the document: the nodes point into it.
class HtmlDocument
{
public:
    explicit HtmlDocument(std::string_view page);

    const GumboNode* root() const { return m_output->document; }

private:
    std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> m_output;
};

std::vector<const GumboNode*> childrenOf(const GumboNode* node);
std::vector<const GumboAttribute*> attributesOf(const GumboElement& element);
// The bytes a piece of the page stands for; empty for what the parser inserted.
std::string_view rawOf(const GumboStringPiece& piece);

} // namespace quillmoor::pages
