// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageScan.h"

#include "TranslatableText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quillmoor::pages {
namespace {

// The characters that an address, or the percent-encoding of its "@", needs and that a
// reference may stand for.
bool standsForAnAddressCharacter(std::uint32_t number)
{
    return number == '@' || number == '%';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// A numeric reference at the start of text (after its "&#"), read as the rewriter reads one.
bool numericReferenceMatters(std::string_view text)
{
    const bool hex = !text.empty() && (text[0] == 'x' || text[0] == 'X');
    std::size_t i = hex ? 1 : 0;
    std::uint32_t number = 0;
    const std::size_t first = i;
    for (; i < text.size() && (hex ? isHexDigit(text[i]) : isDigit(text[i])); ++i) {
        const std::uint32_t digit = isDigit(text[i])
                                        ? static_cast<std::uint32_t>(text[i] - '0')
                                        : static_cast<std::uint32_t>((text[i] | 0x20) - 'a' + 10);
        number = number * (hex ? 16 : 10) + digit;
        if (number > 0x110000) {
            return false;
        }
    }
    return i > first && standsForAnAddressCharacter(number);
}

// A "%" before "40", or before a reference that may spell it.
bool percentMatters(std::string_view text)
{
    return text.starts_with("40") || text.starts_with("4&") || text.starts_with("&");
}

// The bytes after a start that text may share with a file that is none: a stream's block header,
// a container's form, a version. Four bytes alone would take "BZh, said the sign" or
// "RIFF raff" for compressed data and an image.
bool bzip2Follows(std::string_view bytes)
{
    const std::string_view block = bytes.substr(std::min<std::size_t>(4, bytes.size()), 6);
    return bytes.size() >= 10 && bytes[3] >= '1' && bytes[3] <= '9' &&
           (block == "1AY&SY" || block == "\x17\x72\x45\x38\x50\x90");
}

bool riffFormFollows(std::string_view bytes)
{
    const std::string_view form = bytes.substr(std::min<std::size_t>(8, bytes.size()), 4);
    return form == "WEBP" || form == "WAVE" || form == "AVI " || form == "RMID" || form == "ACON" ||
           form == "CDXA";
}

bool pdfVersionFollows(std::string_view bytes)
{
    return bytes.size() >= 8 && isDigit(bytes[5]) && bytes[6] == '.' && isDigit(bytes[7]);
}

// How the files that are no page start, and what that start shows; where text could start so
// too, what must follow.
struct Signature
{
    std::string_view start;
    std::string_view why;
    bool compressed = false;
    bool (*follows)(std::string_view) = nullptr;
};

constexpr std::array<Signature, 12> Signatures = {{
    {"\x89PNG\r\n\x1A\n", N_("it starts as a PNG image does")},
    {"GIF87a", N_("it starts as a GIF image does")},
    {"GIF89a", N_("it starts as a GIF image does")},
    {"\xFF\xD8\xFF", N_("it starts as a JPEG image does")},
    {"%PDF-", N_("it starts as a PDF document does"), false, pdfVersionFollows},
    {"PK\x03\x04", N_("it starts as a ZIP archive does")},
    // The method byte after the magic: deflate, the only one gzip writes.
    {"\x1F\x8B\x08", N_("it starts as gzip-compressed data does"), true},
    {"BZh", N_("it starts as bzip2-compressed data does"), true, bzip2Follows},
    {"\xFD"
     "7zXZ",
     N_("it starts as xz-compressed data does"), true},
    {"\x28\xB5\x2F\xFD", N_("it starts as zstd-compressed data does"), true},
    {"\x7F"
     "ELF",
     N_("it starts as a program does")},
    {"RIFF", N_("it starts as a RIFF file (WebP, WAV, AVI) does"), false, riffFormFollows},
}};

const Signature* signatureOf(std::string_view bytes)
{
    for (const Signature& signature : Signatures) {
        if (bytes.starts_with(signature.start) &&
            (signature.follows == nullptr || signature.follows(bytes))) {
            return &signature;
        }
    }
    return nullptr;
}

} // namespace

bool referenceMatters(std::string_view text)
{
    if (text.starts_with("#")) {
        return numericReferenceMatters(text.substr(1));
    }
    return text.starts_with("commat;") || text.starts_with("percnt;");
}

bool startsAsCompressedData(std::string_view bytes)
{
    const Signature* signature = signatureOf(bytes);
    return signature != nullptr && signature->compressed;
}

std::optional<std::string_view> whyNoPage(std::string_view page)
{
    if (const Signature* signature = signatureOf(page)) {
        return signature->why;
    }
    if (page.find('\0') != std::string_view::npos) {
        return N_("it holds NUL bytes");
    }
    return std::nullopt;
}

bool mayHoldAnAddress(std::string_view page)
{
    // A page in UTF-16 is named for its encoding, and one that is no page for what it is.
    const bool utf16 = page.starts_with("\xFF\xFE") || page.starts_with("\xFE\xFF");
    if (utf16 || whyNoPage(page) || std::memchr(page.data(), '@', page.size()) != nullptr) {
        return true;
    }
    // One mark at a time: find() looks for one byte as memchr does, where find_first_of() calls
    // it for every byte of the page.
    for (const char mark : {'&', '%'}) {
        for (std::size_t at = page.find(mark); at != std::string_view::npos;
             at = page.find(mark, at + 1)) {
            const std::string_view rest = page.substr(at + 1);
            if (mark == '&' ? referenceMatters(rest) : percentMatters(rest)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace quillmoor::pages
