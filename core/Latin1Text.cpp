// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Latin1Text.h"

#include "Utf8.h"

#include <cstdint>
#include <cstring>

namespace quillmoor {
namespace {

// Eight bytes at a time: addresses are nearly always ASCII.
std::size_t asciiPrefixLength(std::span<const char> text)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & HighBits) != 0) {
            break;
        }
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    return i;
}

// U+0080 to U+00FF are the two-byte sequences led by C2 and C3; C0 and C1 would be overlong
// forms and every other lead byte starts a character beyond Latin-1.
bool isLatin1Sequence(unsigned char lead, unsigned char trail)
{
    return (lead == 0xC2 || lead == 0xC3) && (trail & 0xC0) == 0x80;
}

} // namespace

std::optional<std::string_view> latin1FromUtf8InPlace(std::span<char> utf8)
{
    const std::size_t ascii = asciiPrefixLength(utf8);
    if (ascii == utf8.size()) {
        return std::string_view(utf8.data(), utf8.size());
    }
    // Checked whole before anything is overwritten, so that refused text stays as typed.
    for (std::size_t i = ascii; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0x80) {
            if (i + 1 == utf8.size() ||
                !isLatin1Sequence(lead, static_cast<unsigned char>(utf8[i + 1]))) {
                return std::nullopt;
            }
            ++i;
        }
    }
    std::size_t out = ascii;
    for (std::size_t i = ascii; i < utf8.size(); ++i, ++out) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            utf8[out] = static_cast<char>(lead);
        } else {
            const auto trail = static_cast<unsigned char>(utf8[++i]);
            utf8[out] = static_cast<char>(((lead & 0x1F) << 6) | (trail & 0x3F));
        }
    }
    return std::string_view(utf8.data(), out);
}

std::string utf8FromLatin1(std::string_view latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        appendUtf8(utf8, static_cast<unsigned char>(c));
    }
    return utf8;
}

} // namespace quillmoor
