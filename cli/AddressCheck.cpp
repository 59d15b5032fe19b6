// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressCheck.h"

#include "InternationalDomain.h"
#include "Latin1Text.h"

namespace quillmoor::cli {

// Finds where an address's domain starts and turns a typed UTF-8 address into the 8-bit text the
// script will hold, or into a refusal. A quoted local part may hold an "@" itself: in
// "a@b"@example.org, quotes included, the closing quote is at 4, so the result is 5, not 2. Under
// the Rfc rules the domain is put into ASCII first, then the whole is converted to Latin-1, and
// FindEmailFault judges that final form.
std::size_t domainAtSign(std::string_view address)
{
    if (!address.empty() && address.front() == '"') {
        const auto closing = address.find("\"@", 1);
        return closing == std::string_view::npos ? address.find('@') : closing + 1;
    }
    return address.find('@');
}

std::optional<std::string> scriptAddress(std::string_view utf8, AddressRules rules,
                                         std::string& refusal)
{
    std::string address(utf8);
    if (rules == AddressRules::Rfc) {
        const std::size_t at = domainAtSign(utf8);
        if (at != std::string_view::npos) {
            const auto domain = asciiDomain(utf8.substr(at + 1));
            if (!domain) {
                refusal = "the domain has no form in ASCII that mail could use (IDNA 2008)";
                return std::nullopt;
            }
            address = std::string(utf8.substr(0, at + 1)) + *domain;
        }
    }
    const auto latin1 = latin1FromUtf8InPlace(address);
    if (!latin1) {
        refusal = NotLatin1Refusal;
        return std::nullopt;
    }
    // The conversion works within the string and can leave it shorter, so the bytes behind the
    // converted text are cut off before the check.
    address.resize(latin1->size());
    if (const EmailFault fault = FindEmailFault(address, rules); fault != EmailFault::None) {
        refusal = describeEmailFault(fault);
        return std::nullopt;
    }
    return address;
}

} // namespace quillmoor::cli
