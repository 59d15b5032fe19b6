// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HtmlDocument.h"

namespace quillmoor::pages {

HtmlDocument::HtmlDocument(std::string_view page)
    : m_output(gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()),
               [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); })
{
}

std::vector<const GumboNode*> childrenOf(const GumboNode* node)
{
    const GumboVector& children =
        node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
    std::vector<const GumboNode*> nodes;
    for (unsigned i = 0; i < children.length; ++i) {
        nodes.push_back(static_cast<const GumboNode*>(children.data[i]));
    }
    return nodes;
}

std::vector<const GumboAttribute*> attributesOf(const GumboElement& element)
{
    std::vector<const GumboAttribute*> attributes;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        attributes.push_back(static_cast<const GumboAttribute*>(element.attributes.data[i]));
    }
    return attributes;
}

std::string_view rawOf(const GumboStringPiece& piece)
{
    return piece.data == nullptr ? std::string_view{} : std::string_view(piece.data, piece.length);
}

} // namespace quillmoor::pages
