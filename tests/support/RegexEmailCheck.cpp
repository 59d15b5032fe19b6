// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "RegexEmailCheck.h"

#include <iterator>
#include <regex>
#include <string>

namespace quillmoor::testing {
namespace {

// ECMAScript's "." stops at line ends, where the rules' "." matches any character.
const std::regex StartsWithDotOrAt(R"(^\.|^@)");
// Greedy, so the domain starts after the last @: "a@b"@c.com gives c.com.
const std::regex DomainPart(R"(^[\s\S]*@([\s\S]*))");
const std::regex QuotedLocalPart(R"(^"[\s\S]*"@)");
const std::regex AddressCharacter(R"([A-Z]|[a-z]|[0-9]|\.|@|_|-|~|#)");
const std::regex BarredFromDomain("_|~|#");
const std::regex AtSign("@");
const std::regex DotBesideAtOrDoubleDot(R"(\.@|@\.|\.\.)");
// Two to four letters in either case, so ".museum" is refused.
const std::regex TopLevelDomain(R"(\.[a-z]{2,4}$)", std::regex::ECMAScript | std::regex::icase);

} // namespace

bool regexCheckEmail(std::string_view view)
{
    const std::string address(view);
    // Looks at the address itself, because the shortened form made below starts with an @ of its
    // own.
    if (std::regex_search(address, StartsWithDotOrAt)) {
        return false;
    }

    // Without an @ nothing matches and the whole address stays.
    const std::string domain = std::regex_replace(address, DomainPart, "$1");

    // A quoted local part is left out of the checks that follow: "a b"@c.com is judged as @c.com.
    const std::string checked =
        std::regex_search(address, QuotedLocalPart) ? "@" + domain : address;
    // Takes away all permitted characters; whatever remains is barred.
    if (!std::regex_replace(checked, AddressCharacter, "").empty()) {
        return false;
    }
    // These three pass the check above but may stand only before the @.
    if (std::regex_search(domain, BarredFromDomain)) {
        return false;
    }
    // The distance between the two iterators is the number of matches.
    const auto atSigns = std::distance(std::sregex_iterator(checked.begin(), checked.end(), AtSign),
                                       std::sregex_iterator());
    if (atSigns != 1) {
        return false;
    }
    if (std::regex_search(checked, DotBesideAtOrDoubleDot)) {
        return false;
    }
    return std::regex_search(checked, TopLevelDomain);
}

} // namespace quillmoor::testing
