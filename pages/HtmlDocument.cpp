// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HtmlDocument.h"

namespace quillmoor::pages {

HtmlDocument::HtmlDocument(std::string_view page)
    : m_output(gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()),
               [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); })
{
}

GumboItems<GumboNode> childrenOf(const GumboNode* node)
{
    return GumboItems<GumboNode>(node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children
                                                                   : node->v.element.children);
}

GumboItems<GumboAttribute> attributesOf(const GumboElement& element)
{
    return GumboItems<GumboAttribute>(element.attributes);
}

std::string_view rawOf(const GumboStringPiece& piece)
{
    return piece.data == nullptr ? std::string_view{} : std::string_view(piece.data, piece.length);
}

} // namespace quillmoor::pages
