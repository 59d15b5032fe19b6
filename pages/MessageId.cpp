// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "MessageId.h"

#include "HtmlEscape.h"

#include <algorithm>
#include <array>

namespace quillmoor::pages {
namespace {

// The header fields whose values are message IDs (RFC 5322's and RFC 2392's, and the ones list
// archives write into their pages), lower case.
constexpr std::array<std::string_view, 10> MessageIdFields = {
    "message-id", "in-reply-to", "references",   "resent-message-id", "original-message-id",
    "supersedes", "content-id",  "x-message-id", "x-reference",       "x-original-message-id"};

// How far back the field's name is looked for: farther than a line of references, and a bound,
// so that a page of IDs without a field is read in time linear in its size.
constexpr std::size_t LongestFieldLine = 4096;

bool isFieldNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

bool isLabelledMessageId(std::string_view text, std::size_t begin)
{
    const std::size_t floor = begin > LongestFieldLine ? begin - LongestFieldLine : 0;
    std::size_t at = begin;
    if (at > floor && text[at - 1] == '<') {
        --at;
    }
    // Back over the IDs before it: "<a@example.org> <b@example.org>", or with commas.
    for (;;) {
        while (at > floor && (isBlank(text[at - 1]) || text[at - 1] == ',')) {
            --at;
        }
        if (at == floor || text[at - 1] != '>') {
            break;
        }
        const auto open = text.substr(floor, at - floor).rfind('<');
        if (open == std::string_view::npos ||
            text.substr(floor + open, at - floor - open).find('\n') != std::string_view::npos) {
            return false;
        }
        at = floor + open;
    }
    if (at == floor || text[at - 1] != ':') {
        return false;
    }
    const std::size_t nameEnd = --at;
    while (at > floor && isFieldNameCharacter(text[at - 1])) {
        --at;
    }
    if (at > 0 && !isBlank(text[at - 1]) && text[at - 1] != '\n' && text[at - 1] != '\r' &&
        text[at - 1] != '>' && text[at - 1] != '(') {
        return false;
    }
    const std::string name = asciiLowercase(text.substr(at, nameEnd - at));
    return std::find(MessageIdFields.begin(), MessageIdFields.end(), name) != MessageIdFields.end();
}

} // namespace quillmoor::pages
