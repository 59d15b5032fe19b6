// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string_view>

namespace quillmoor {

// The first rule that a typed address breaks, in the order the rules are checked.
enum class EmailFault {
    None,
    StartsWithDotOrAt,
    CharacterNotAllowed,
    CharacterBarredFromDomain,
    NotExactlyOneAt,
    DotBesideAtOrDoubleDot,
    NoTopLevelDomain,
    // The rules of the Internet standards (FindRfcEmailFault) add these.
    AddressTooLong,
    LocalPartTooLong,
    LocalPartNotDotAtom,
    DomainWithoutDot,
    DomainLabelInvalid,
    TopLevelInvalid,
};

// Whether a typed address may enter the address list. Reads nothing else and changes nothing.
// Runs in time linear in the length of the address, whatever its content.
bool CheckEmail(std::string_view address);

// CheckEmail, telling which rule refused the address.
EmailFault FindEmailFault(std::string_view address);

// The rule that was broken, in words for the person who typed the address.
std::string_view describeEmailFault(EmailFault fault);

} // namespace quillmoor
