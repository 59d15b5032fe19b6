#include "EmailCheck.h"

#include <string>

namespace quillmoor {
namespace {

constexpr char At = '@';
constexpr char Dot = '.';
constexpr char Quote = '"';

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAddressCharacter(char c)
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

} // namespace

EmailFault FindEmailFault(std::string_view address)
{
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
        return "an address must not start with \".\" or \"@\"";
    case EmailFault::CharacterNotAllowed:
        return "outside double quotes only the letters A to Z, digits, \".\", \"_\", \"-\", \"~\", "
               "\"#\" and one \"@\" may stand";
    case EmailFault::CharacterBarredFromDomain:
        return "the domain must not hold \"_\", \"~\" or \"#\"";
    case EmailFault::NotExactlyOneAt:
        return "an address needs exactly one \"@\" outside double quotes";
    case EmailFault::DotBesideAtOrDoubleDot:
        return "a dot must not stand next to \"@\" or to another dot";
    case EmailFault::NoTopLevelDomain:
        return "the top-level domain must be 2 to 4 letters after a dot at the end";
    }
    return "";
}

} // namespace quillmoor
