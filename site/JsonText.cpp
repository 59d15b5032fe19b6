// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "JsonText.h"

#include "Utf8.h"

#include <array>
#include <cstdio>

namespace quillmoor::site {
namespace {

// Builds JSON objects by joining strings, with each text value passed through jsonString(). That
// function copies plain ASCII as it is and decodes UTF-8 only from bytes of 0x80 up, sending
// control characters through appendEscape(). fileJsonLine() wraps its reason in a finding and
// hands it to findingJsonLine(), so both kinds of line have the same keys in the same order.
void appendEscape(std::string& json, char32_t character)
{
    // Six characters and the terminator fit in eight. Callers pass nothing above U+2029, so four
    // digits are enough; a character beyond U+FFFF would need a surrogate pair.
    std::array<char, 8> escape{};
    std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(character));
    json += escape.data();
}

} // namespace

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (std::size_t position = 0; position < text.size();) {
        const auto byte = static_cast<unsigned char>(text[position]);
        if (byte < 0x80) {
            if (byte == '"' || byte == '\\') {
                json += '\\';
                json += static_cast<char>(byte);
            } else if (byte == '\n') {
                json += "\\n";
            } else if (byte == '\t') {
                json += "\\t";
            } else if (byte < 0x20 || byte == 0x7F) {
                appendEscape(json, byte);
            } else {
                json += static_cast<char>(byte);
            }
            ++position;
            continue;
        }
        char32_t character = 0;
        const std::size_t length = decodeUtf8(text.substr(position), character);
        if (length == 0) {
            json += "\\ufffd";
            ++position;
        } else if (character <= 0x9F || character == 0x2028 || character == 0x2029) {
            appendEscape(json, character);
            position += length;
        } else {
            json.append(text.substr(position, length));
            position += length;
        }
    }
    return json + "\"";
}

std::string findingJsonLine(const std::filesystem::path& path, std::size_t line, std::size_t column,
                            const pages::PageFinding& finding, const std::string& why)
{
    const std::string file = path == "-" ? std::string("<stdin>") : path.string();
    return "{\"file\":" + jsonString(file) + ",\"line\":" + std::to_string(line) +
           ",\"column\":" + std::to_string(column) + ",\"address\":" +
           (finding.address.empty() ? std::string("null") : jsonString(finding.address)) +
           ",\"action\":" + (finding.scrambled ? "\"scramble\"" : "\"leave\"") +
           ",\"reason\":" + jsonString(finding.reason) + ",\"why\":" + jsonString(why) + "}\n";
}

std::string fileJsonLine(const std::filesystem::path& path, std::string_view reason,
                         const std::string& why)
{
    pages::PageFinding finding;
    finding.reason = reason;
    return findingJsonLine(path, 1, 1, finding, why);
}

} // namespace quillmoor::site
