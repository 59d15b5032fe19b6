#include "OctalEncoder.h"

#include <cstdint>

namespace quillmoor {
namespace {

struct Escape
{
    std::array<char, 3> digits{};
    std::uint8_t length = 0;
};

constexpr Escape octalEscapeOf(unsigned byte)
{
    Escape escape;
    std::array<char, 3> reversed{};
    do {
        reversed[escape.length++] = static_cast<char>('0' + byte % 8);
        byte /= 8;
    } while (byte != 0);
    for (std::uint8_t i = 0; i < escape.length; ++i) {
        escape.digits[i] = reversed[escape.length - 1 - i];
    }
    return escape;
}

constexpr Escape escapeFromCode(std::string_view code)
{
    Escape escape;
    for (const char digit : code) {
        escape.digits[escape.length++] = digit;
    }
    return escape;
}

// The table characters take their codes from EscapeCodes. A character outside the table can
// only come from a quoted local part (a space, a quote, "<", a Latin-1 letter, ...); it is
// escaped all the same, so that no character of an address ever stands in the page as it is.
constexpr std::array<Escape, 256> buildEscapes()
{
    std::array<Escape, 256> escapes{};
    for (unsigned byte = 0; byte < escapes.size(); ++byte) {
        escapes[byte] = octalEscapeOf(byte);
    }
    for (std::size_t i = 0; i < EscapeChars.size(); ++i) {
        escapes[static_cast<unsigned char>(EscapeChars[i])] = escapeFromCode(EscapeCodes[i]);
    }
    return escapes;
}

constexpr std::array<Escape, 256> Escapes = buildEscapes();

} // namespace

std::string EncodeOctal(std::string_view text)
{
    std::string encoded;
    encoded.reserve(text.size() * 4);
    for (const char c : text) {
        const Escape& escape = Escapes[static_cast<unsigned char>(c)];
        encoded.push_back('\\');
        encoded.append(escape.digits.data(), escape.length);
    }
    return encoded;
}

} // namespace quillmoor
