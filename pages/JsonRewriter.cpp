// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "JsonRewriter.h"

#include "AddressCheck.h"
#include "AddressFinder.h"
#include "LayeredText.h"
#include "PageScan.h"
#include "PublishedFile.h"

#include "Utf8.h"

#include <cstdio>

namespace quillmoor::pages {
namespace {

// What may stand between JSON's strings: structure, numbers, true, false and null.
constexpr std::string_view BetweenStrings = " \t\r\n{}[],:0123456789+-.eEtruefalsn";

// Text as a JSON string's content: quotes, backslashes and control characters escaped, and in a
// file that is not UTF-8, every character beyond ASCII.
std::string jsonEscaped(std::string_view utf8, PageEncoding encoding)
{
    std::string escaped;
    const auto unit = [&](unsigned value) {
        char hex[12];
        std::snprintf(hex, sizeof hex, "\\u%04x", value);
        escaped += hex;
    };
    for (std::size_t position = 0; position < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[position]);
        if (byte >= 0x80 && encoding != PageEncoding::Utf8) {
            char32_t character = 0;
            position += std::max<std::size_t>(decodeUtf8(utf8.substr(position), character), 1);
            if (character >= 0x10000) {
                unit(0xD800 + ((character - 0x10000) >> 10));
                unit(0xDC00 + ((character - 0x10000) & 0x3FF));
            } else {
                unit(character);
            }
            continue;
        }
        if (byte == '"' || byte == '\\') {
            escaped += '\\';
            escaped += static_cast<char>(byte);
        } else if (byte < 0x20) {
            unit(byte);
        } else {
            escaped += static_cast<char>(byte);
        }
        ++position;
    }
    return escaped;
}

constexpr std::size_t npos = std::string_view::npos;

// Whether a string's content may spell an "@": as it stands, as a reference, or escaped as JSON
// escapes it ("\u0040", or the "&" of a reference as "\u0026"). Most strings of an index escape
// other characters ("\u003c"), and are not read further.
bool mayHoldAnAddressInJson(std::string_view content)
{
    if (mayHoldAnAddress(content)) {
        return true;
    }
    for (std::size_t at = content.find("\\u00"); at != npos; at = content.find("\\u00", at + 1)) {
        if (escapesAnAtSign(content.substr(at))) {
            return true;
        }
    }
    return false;
}

// Where the string whose content starts at begin ends: its closing quote.
std::size_t stringEnd(std::string_view json, std::size_t begin)
{
    for (std::size_t position = begin; position < json.size(); ++position) {
        if (json[position] == '\\') {
            ++position;
        } else if (json[position] == '"') {
            return position;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::optional<FileEdits> jsonEdits(std::string_view json, PageEncoding encoding,
                                   std::string_view linkText,
                                   const std::vector<std::string>& keptDomains)
{
    const std::string replacement = jsonEscaped(linkText, encoding);
    FileEdits edits;
    std::size_t position = json.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (position < json.size()) {
        const std::size_t quote = json.find('"', position);
        const std::string_view between = json.substr(position, quote - position);
        if (between.find_first_not_of(BetweenStrings) != std::string_view::npos) {
            return std::nullopt;
        }
        if (quote == std::string_view::npos) {
            break;
        }
        const std::size_t begin = quote + 1;
        const std::size_t end = stringEnd(json, begin);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        position = end + 1;
        const std::size_t next = json.find_first_not_of(" \t\r\n", position);
        const bool name = next != std::string_view::npos && json[next] == ':';
        const std::string_view content = json.substr(begin, end - begin);
        if (name || !mayHoldAnAddressInJson(content)) {
            continue;
        }
        const LayeredText text(content, encoding);
        for (const AddressSpan& span : findAddresses(text.text())) {
            std::string address = addressAt(text.text(), span);
            if (span.place != AddressPlace::Mailbox || isAtDomain(address, keptDomains)) {
                continue;
            }
            const std::size_t from = begin + text.fileOffset(span.offset);
            edits.edits.push_back(
                {from, begin + text.fileOffset(span.offset + span.length) - from, replacement});
            PageFinding& finding = edits.replaced.emplace_back();
            finding.offset = from;
            finding.address = std::move(address);
            finding.reason = reason::JsonString;
            finding.scrambled = true;
        }
    }
    return edits;
}

} // namespace quillmoor::pages
