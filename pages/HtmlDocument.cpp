// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HtmlDocument.h"

namespace quillmoor::pages {
namespace {

// The parser records each parse error with a copy of its stack of open elements: a page of a
// few thousand misnested tags would cost time and memory with the square of its depth. Nothing
// here reads the errors.
GumboOptions parseOptions()
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    return options;
}

const GumboOptions ParseOptions = parseOptions();

} // namespace

HtmlDocument::HtmlDocument(std::string_view page)
    : m_output(gumbo_parse_with_options(&ParseOptions, page.data(), page.size()),
               [](GumboOutput* output) { gumbo_destroy_output(&ParseOptions, output); })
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
