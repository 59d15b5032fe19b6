// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string_view>

// gumbo's node, which the header names without needing gumbo's headers.
struct GumboInternalNode;

namespace quillmoor::pages {

// How deep a page nests its elements, told from its bytes before a parse: the parser looks
// through its stack of open elements for most start tags, so that its time grows with the square
// of the depth, and a page of a few hundred kilobytes could keep it busy for minutes. Start tags
// of elements that close themselves or that the next of their kind closes (void elements, p, li,
// td, option, ...) and self-closing tags count nothing, end tags close one each, and comments,
// scripts, style sheets and other raw text are passed over, so that it errs on the deep side only
// where a page leaves elements open that its parser would close. It reads each byte once, and
// stops once the depth passes limit.
std::size_t markupNesting(std::string_view page, std::size_t limit);

// How deep the parsed tree is, read without recursion; it stops once the depth passes limit.
std::size_t treeDepth(const GumboInternalNode* root, std::size_t limit);

} // namespace quillmoor::pages
