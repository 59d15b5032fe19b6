// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "EmailCheck.h"

#include "TranslatableText.h"

#include <array>
#include <string>

namespace quillmoor {
namespace {

constexpr char At = '@';
constexpr char Dot = '.';
constexpr char Quote = '"';

constexpr bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isAddressCharacter(char c)
{
    return isLetter(c) || isDigit(c) || c == Dot || c == At || c == '_' || c == '-' || c == '~' ||
           c == '#';
}

bool startsWithDotOrAt(std::string_view address)
{
    return !address.empty() && (address.front() == Dot || address.front() == At);
}

// The text after the last at sign, or the whole address when it has none.
std::string_view domainPart(std::string_view address)
{
    const auto lastAt = address.rfind(At);
    return lastAt == std::string_view::npos ? address : address.substr(lastAt + 1);
}

// "name with spaces"@example.com: an opening quote, and a quote right before an at sign
// somewhere after it.
bool hasQuotedLocalPart(std::string_view address)
{
    return !address.empty() && address.front() == Quote &&
           address.find("\"@", 1) != std::string_view::npos;
}

bool hasOnlyAddressCharacters(std::string_view text)
{
    for (const char c : text) {
        if (!isAddressCharacter(c)) {
            return false;
        }
    }
    return true;
}

bool hasCharacterBarredFromDomain(std::string_view domain)
{
    return domain.find_first_of("_~#") != std::string_view::npos;
}

bool hasExactlyOneAt(std::string_view text)
{
    const auto firstAt = text.find(At);
    return firstAt != std::string_view::npos &&
           text.find(At, firstAt + 1) == std::string_view::npos;
}

bool hasDotBesideAtOrDoubleDot(std::string_view text)
{
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char before = text[i - 1];
        const char here = text[i];
        if ((before == Dot && (here == At || here == Dot)) || (before == At && here == Dot)) {
            return true;
        }
    }
    return false;
}

// Ends in a dot and two to four letters, in any case.
bool endsWithTopLevelDomain(std::string_view text)
{
    std::size_t letters = 0;
    while (letters < text.size() && letters <= 4 && isLetter(text[text.size() - 1 - letters])) {
        ++letters;
    }
    return letters >= 2 && letters <= 4 && letters < text.size() &&
           text[text.size() - 1 - letters] == Dot;
}

// What the one-pass check needs to know of a character. Letters, digits and "-" are Plain: they
// may stand anywhere outside a quoted local part, and most characters of an address are such.
enum CharacterClass : unsigned char {
    NotAllowed,
    Plain,
    DotCharacter,
    AtCharacter,
    BarredFromDomain,
};

constexpr std::array<unsigned char, 256> buildCharacterClasses()
{
    std::array<unsigned char, 256> classes{};
    for (unsigned c = 0; c < classes.size(); ++c) {
        if (isAddressCharacter(static_cast<char>(c))) {
            classes[c] = Plain;
        }
    }
    classes['.'] = DotCharacter;
    classes['@'] = AtCharacter;
    for (const unsigned char c : {'_', '~', '#'}) {
        classes[c] = BarredFromDomain;
    }
    return classes;
}

constexpr std::array<unsigned char, 256> CharacterClasses = buildCharacterClasses();

unsigned char classOf(char c)
{
    return CharacterClasses[static_cast<unsigned char>(c)];
}

// All the rules in one pass, for an address without a quoted local part, which is nearly every
// address typed. True only where every rule passes; anything else goes through the rules one by
// one, which say which rule failed.
bool passesEveryRuleInOnePass(std::string_view address)
{
    if (address.empty() || classOf(address.front()) == DotCharacter ||
        classOf(address.front()) == AtCharacter) {
        return false;
    }
    std::size_t atSigns = 0;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const unsigned char here = classOf(address[i]);
        if (here == Plain) [[likely]] {
            continue;
        }
        switch (here) {
        case Plain:
            break;
        case NotAllowed:
            return false;
        case DotCharacter:
            // Not the first character, which was checked above.
            if (classOf(address[i - 1]) == DotCharacter || classOf(address[i - 1]) == AtCharacter) {
                return false;
            }
            break;
        case AtCharacter:
            if (++atSigns > 1 || classOf(address[i - 1]) == DotCharacter) {
                return false;
            }
            break;
        case BarredFromDomain:
            if (atSigns != 0) {
                return false;
            }
            break;
        }
    }
    return atSigns == 1 && endsWithTopLevelDomain(address);
}

} // namespace

EmailFault FindEmailFault(std::string_view address)
{
    if (passesEveryRuleInOnePass(address)) {
        return EmailFault::None;
    }

    if (startsWithDotOrAt(address)) {
        return EmailFault::StartsWithDotOrAt;
    }
    const std::string_view domain = domainPart(address);

    // A quoted local part may hold any character; the remaining rules then see only the at sign
    // and the domain.
    std::string quotedStandIn;
    std::string_view checked = address;
    if (hasQuotedLocalPart(address)) {
        quotedStandIn.reserve(domain.size() + 1);
        quotedStandIn.push_back(At);
        quotedStandIn.append(domain);
        checked = quotedStandIn;
    }

    if (!hasOnlyAddressCharacters(checked)) {
        return EmailFault::CharacterNotAllowed;
    }
    if (hasCharacterBarredFromDomain(domain)) {
        return EmailFault::CharacterBarredFromDomain;
    }
    if (!hasExactlyOneAt(checked)) {
        return EmailFault::NotExactlyOneAt;
    }
    if (hasDotBesideAtOrDoubleDot(checked)) {
        return EmailFault::DotBesideAtOrDoubleDot;
    }
    if (!endsWithTopLevelDomain(checked)) {
        return EmailFault::NoTopLevelDomain;
    }
    return EmailFault::None;
}

bool CheckEmail(std::string_view address)
{
    return FindEmailFault(address) == EmailFault::None;
}

std::string_view describeEmailFault(EmailFault fault)
{
    switch (fault) {
    case EmailFault::None:
        break;
    case EmailFault::StartsWithDotOrAt:
        return N_("an address must not start with \".\" or \"@\"");
    case EmailFault::CharacterNotAllowed:
        return N_(
            "outside double quotes only the letters A to Z, digits, \".\", \"_\", \"-\", \"~\", "
            "\"#\" and one \"@\" may stand");
    case EmailFault::CharacterBarredFromDomain:
        return N_("the domain must not hold \"_\", \"~\" or \"#\"");
    case EmailFault::NotExactlyOneAt:
        return N_("an address needs exactly one \"@\" outside double quotes");
    case EmailFault::DotBesideAtOrDoubleDot:
        return N_("a dot must not stand next to \"@\" or to another dot");
    case EmailFault::NoTopLevelDomain:
        return N_("the top-level domain must be 2 to 4 letters after a dot at the end");
    case EmailFault::AddressTooLong:
        return N_("an address may be 254 characters long at most");
    case EmailFault::LocalPartTooLong:
        return N_("the part before the \"@\" may be 64 characters long at most");
    case EmailFault::LocalPartNotDotAtom:
        return N_("the part before the \"@\" must be words of letters, digits and "
                  "!#$%&'*+-/=?^_`{|}~ joined by single dots, or any text in double quotes");
    case EmailFault::DomainWithoutDot:
        return N_("the domain needs a dot and a top-level domain after it, as in example.org");
    case EmailFault::DomainLabelInvalid:
        return N_("each part of the domain must be 1 to 63 letters, digits and hyphens, neither "
                  "starting nor ending with a hyphen");
    case EmailFault::TopLevelInvalid:
        return N_("the top-level domain must be 2 to 63 letters, or an xn-- name");
    }
    return {};
}

} // namespace quillmoor
