// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string_view>

// gumbo's node, which the header names without needing gumbo's headers.
struct GumboInternalNode;

namespace quillmoor::pages {

// How deep a page nests its elements, and how much looking through its stack of open elements
// the parser does for it, told from its bytes before a parse: the parser looks through that
// stack for most tags, so that its time grows with the square of the depth, and a page of a few
// hundred kilobytes could keep it busy for minutes.
struct NestingScan
{
    // The most elements open at once, html, head and body left out, as the parser opens them.
    std::size_t deepest = 0;
    // The sum of the depths at each tag: the steps the parser may take through its stack.
    std::size_t work = 0;
    // The scan stopped where the depth passed its limit or the work its own.
    bool tooDeep = false;
};

// The stack is kept as the parser keeps it, as far as its depth goes: an end tag closes the
// nearest open element of its name and every one opened after it, unless a scope's boundary (a
// table, a cell, a button) stands between; a start tag closes what the parser closes before it
// (an open <p> before a block, an <li> before the next, a table's cell before the next cell); a
// void element, and a "/>" only inside <svg> or <math>, opens nothing. Comments are passed over,
// and so is the text of raw-text elements (script, style, title...), up to an end tag of its
// name in any case. It reads each byte once, and stops once the depth passes limit or the work
// passes workLimit.
NestingScan markupNesting(std::string_view page, std::size_t limit, std::size_t workLimit);

// How deep the parsed tree is, read without recursion; it stops once the depth passes limit.
std::size_t treeDepth(const GumboInternalNode* root, std::size_t limit);

} // namespace quillmoor::pages
