// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ElementKinds.h"

#include "PageRewriter.h"

namespace quillmoor::pages {

std::optional<std::string_view> rawTextReason(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
        return reason::InScript;
    case GUMBO_TAG_STYLE:
        return reason::InStyle;
    case GUMBO_TAG_TEXTAREA:
        return reason::InTextField;
    case GUMBO_TAG_TITLE:
        return reason::InTitle;
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_OPTION:
        return reason::InElementWithoutLinks;
    default:
        return std::nullopt;
    }
}

std::string_view commentText(std::string_view comment)
{
    for (const std::string_view start : {"<!--", "<!", "</", "<"}) {
        if (comment.starts_with(start)) {
            comment.remove_prefix(start.size());
            break;
        }
    }
    for (const std::string_view end : {"--!>", "-->", ">"}) {
        if (comment.ends_with(end)) {
            comment.remove_suffix(end.size());
            break;
        }
    }
    return comment;
}

bool definesUnScramble(std::string_view script)
{
    constexpr std::string_view Name = "unScramble";
    for (auto at = script.find(Name); at != std::string_view::npos;
         at = script.find(Name, at + Name.size())) {
        std::string_view before = script.substr(0, at);
        while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) {
            before.remove_suffix(1);
        }
        std::string_view after = script.substr(at + Name.size());
        while (!after.empty() && (after.front() == ' ' || after.front() == '\t')) {
            after.remove_prefix(1);
        }
        const bool declared = before.ends_with("function");
        const bool assigned = after.starts_with("=") && !after.starts_with("==");
        if (declared || assigned) {
            return true;
        }
    }
    return false;
}

bool continuesRun(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_ABBR:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BDI:
    case GUMBO_TAG_BDO:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_DATA:
    case GUMBO_TAG_DEL:
    case GUMBO_TAG_DFN:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INS:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_LABEL:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_Q:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_TIME:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
    case GUMBO_TAG_VAR:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

bool isPresentational(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

bool holdsCode(GumboTag tag)
{
    return tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_CODE || tag == GUMBO_TAG_KBD ||
           tag == GUMBO_TAG_SAMP || tag == GUMBO_TAG_LISTING;
}

} // namespace quillmoor::pages
