// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "RfcEmailCheck.h"

#include <algorithm>

namespace quillmoor {
namespace {

// Checks an address against the mail standards and reports the first rule broken. The address is
// split at the "@" that ends the local part, then the local part, the labels of the domain and the
// top-level domain are checked in turn. The helpers are pure tests on views into the caller's
// text, so nothing is copied or changed.
constexpr std::size_t LongestLabel = 63;

bool isLetter(char c)
{
    // Plain ranges keep out Latin-1 letters, whatever the locale.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// RFC 5322's atext.
bool isAtomCharacter(char c)
{
    constexpr std::string_view Specials = "!#$%&'*+-/=?^_`{|}~";
    return isLetter(c) || isDigit(c) || Specials.find(c) != std::string_view::npos;
}

bool isDotAtom(std::string_view text)
{
    // Dots may only separate: "a.b" passes, while ".a", "a." and "a..b" fail. The empty test comes
    // first because front() and back() need a character.
    if (text.empty() || text.front() == '.' || text.back() == '.' ||
        text.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '.' || isAtomCharacter(c); });
}

// A quoted string: printable ASCII but the quote and the backslash, which a backslash may
// escape along with any other printable ASCII or a space; and, as RFC 6532 allows, characters
// beyond ASCII.
bool isQuotedString(std::string_view text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return false;
    }
    const std::string_view inside = text.substr(1, text.size() - 2);
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const auto c = static_cast<unsigned char>(inside[i]);
        // A backslash as the last inside character fails, since it would escape the closing quote.
        if (c == '\\') {
            // RFC 5321's quoted-pair: a backslash escapes a space or printable ASCII only.
            if (++i == inside.size() || inside[i] < 0x20 || inside[i] > 0x7E) {
                return false;
            }
            continue;
        }
        // Bytes 0x7F to 0x9F, which are control characters in Latin-1, are refused.
        const bool printable = (c >= 0x20 && c <= 0x7E && c != '"') || c == '\t' || c >= 0xA0;
        if (!printable) {
            return false;
        }
    }
    return true;
}

// Where the local part ends: at the "@" after a quoted string, or at the first "@".
std::size_t atSignPosition(std::string_view address)
{
    if (!address.empty() && address.front() == '"') {
        for (std::size_t i = 1; i < address.size(); ++i) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (address[i] == '\\') {
                ++i;
            } else if (address[i] == '"') {
                // In "a@b"@c.de, quotes included, the closing quote is at 4 and the result is 5;
                // the "@" inside is passed over.
                return i + 1 < address.size() && address[i + 1] == '@' ? i + 1
                                                                       : std::string_view::npos;
            }
        }
        return std::string_view::npos;
    }
    return address.find('@');
}

bool isLabel(std::string_view label)
{
    // The empty test guards front() and back().
    return !label.empty() && label.size() <= LongestLabel && label.front() != '-' &&
           label.back() != '-' && std::all_of(label.begin(), label.end(), [](char c) {
               return isLetter(c) || isDigit(c) || c == '-';
           });
}

bool isTopLevel(std::string_view label)
{
    // An encoded international label may hold digits and hyphens, so it follows the ordinary label
    // rule.
    if (label.size() > 4 && (label.substr(0, 4) == "xn--" || label.substr(0, 4) == "XN--")) {
        return isLabel(label);
    }
    return label.size() >= 2 && label.size() <= LongestLabel &&
           std::all_of(label.begin(), label.end(), isLetter);
}

} // namespace

EmailFault FindRfcEmailFault(std::string_view address)
{
    if (address.size() > LongestRfcAddress) {
        return EmailFault::AddressTooLong;
    }
    const std::size_t at = atSignPosition(address);
    if (at == std::string_view::npos || at == 0) {
        // An empty address stops at the find, before front() is reached. An address with an "@"
        // further on gets here only through a quote that is unclosed or not followed by "@", which
        // is a fault of the local part.
        return address.find('@') == std::string_view::npos || address.front() == '@'
                   ? EmailFault::NotExactlyOneAt
                   : EmailFault::LocalPartNotDotAtom;
    }
    const std::string_view localPart = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    if (localPart.size() > LongestRfcLocalPart) {
        return EmailFault::LocalPartTooLong;
    }
    if (!isDotAtom(localPart) && !isQuotedString(localPart)) {
        return EmailFault::LocalPartNotDotAtom;
    }
    if (domain.find('@') != std::string_view::npos) {
        return EmailFault::NotExactlyOneAt;
    }
    const auto lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos) {
        return EmailFault::DomainWithoutDot;
    }
    // Covers the labels before the last dot, so find() always succeeds. In mail.example.org
    // lastDot is 12: start goes 0, 5, 13 and the loop ends. A leading or doubled dot yields an
    // empty label, which isLabel refuses.
    for (std::size_t start = 0; start < lastDot + 1;) {
        const std::size_t end = domain.find('.', start);
        if (!isLabel(domain.substr(start, end - start))) {
            return EmailFault::DomainLabelInvalid;
        }
        start = end + 1;
    }
    // A trailing dot leaves this part empty, which is refused too.
    if (!isTopLevel(domain.substr(lastDot + 1))) {
        return EmailFault::TopLevelInvalid;
    }
    return EmailFault::None;
}

EmailFault FindEmailFault(std::string_view address, AddressRules rules)
{
    // The call with one argument picks the other overload, so this does not recurse.
    return rules == AddressRules::Rfc ? FindRfcEmailFault(address) : FindEmailFault(address);
}

} // namespace quillmoor
