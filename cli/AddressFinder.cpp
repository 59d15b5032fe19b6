// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressFinder.h"

#include "HtmlText.h"

#include <algorithm>
#include <array>
#include <string>

namespace quillmoor::cli {
namespace {

// What ends the run of an address: spaces, control characters, and punctuation that text puts
// around an address (brackets, quotes, commas, colons as in "mailto:", slashes of a URL).
bool endsRun(char c, bool apostrophes)
{
    if (c == '\'' && apostrophes) {
        return false;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) {
        return true;
    }
    constexpr std::string_view Delimiters = "<>()[]{},;:\"'`|\\/!?*=&";
    return Delimiters.find(c) != std::string_view::npos;
}

bool isSentencePunctuation(char c)
{
    return c == '.' || c == '-';
}

// Image and other file names that look like addresses: no top-level domain is spelt so.
bool isFileName(std::string_view domain)
{
    constexpr std::array<std::string_view, 16> Extensions = {
        "png", "jpg",  "jpeg", "gif", "svg",  "webp", "avif", "ico",
        "bmp", "tiff", "css",  "js",  "html", "htm",  "pdf",  "json"};
    const auto dot = domain.rfind('.');
    const std::string extension = asciiLowercase(domain.substr(dot + 1));
    return std::find(Extensions.begin(), Extensions.end(), extension) != Extensions.end();
}

} // namespace

std::vector<AddressSpan> findAddresses(std::string_view text, bool apostrophes)
{
    std::vector<AddressSpan> found;
    std::size_t searchFrom = 0;
    while (true) {
        const std::size_t at = text.find('@', searchFrom);
        if (at == std::string_view::npos) {
            return found;
        }
        std::size_t begin = at;
        while (begin > 0 && !endsRun(text[begin - 1], apostrophes)) {
            --begin;
        }
        while (begin < at && text[begin] == '\'') {
            ++begin;
        }
        std::size_t end = at + 1;
        while (end < text.size() && !endsRun(text[end], apostrophes)) {
            ++end;
        }
        while (end > at + 1 && (isSentencePunctuation(text[end - 1]) || text[end - 1] == '\'')) {
            --end;
        }
        searchFrom = end;
        // Another "@" in the run makes it one refused address, found once.
        const std::string_view domain = text.substr(at + 1, end - at - 1);
        const auto lastAt = domain.rfind('@');
        const std::string_view lastDomain =
            lastAt == std::string_view::npos ? domain : domain.substr(lastAt + 1);
        if (begin == at || lastDomain.find('.') == std::string_view::npos ||
            isFileName(lastDomain)) {
            continue;
        }
        found.push_back({begin, end - begin});
    }
}

} // namespace quillmoor::cli
