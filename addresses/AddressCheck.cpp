// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressCheck.h"

#include "HtmlEscape.h"
#include "InternationalDomain.h"

#include "Latin1Text.h"

namespace quillmoor {

// Prepares typed addresses for the script and matches their domains against a list. Under the Rfc
// rules scriptAddress converts the domain to ASCII and checks the lengths while the text is still
// UTF-8; under any rules it then narrows the text to Latin-1 and runs FindEmailFault on the
// result. The first step that fails sets refusal, which is otherwise left untouched. domainAtSign
// gives scriptAddress and isAtDomain the same split point.
std::size_t domainAtSign(std::string_view address)
{
    if (!address.empty() && address.front() == '"') {
        // The closing quote is the first one that no backslash escapes.
        for (std::size_t i = 1; i < address.size(); ++i) {
            // Skips the escaped character too: in "a\"@b"@c.org, quotes included, the quote at 3
            // is passed over and the result is 7, not the "@" at 4.
            if (address[i] == '\\') {
                ++i;
            } else if (address[i] == '"') {
                if (i + 1 < address.size() && address[i + 1] == '@') {
                    return i + 1;
                }
                break;
            }
        }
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
                refusal = N_("the domain has no form in ASCII that mail could use (IDNA 2008)");
                return std::nullopt;
            }
            address = std::string(utf8.substr(0, at + 1)) + *domain;
            // The limits count octets as mail carries them: the local part in UTF-8.
            if (address.size() > LongestRfcAddress) {
                refusal = describeEmailFault(EmailFault::AddressTooLong);
                return std::nullopt;
            }
            // The index of the "@" is also the local part's length in bytes. Latin-1 would count
            // "ü" as one byte, not two.
            if (at > LongestRfcLocalPart) {
                refusal = describeEmailFault(EmailFault::LocalPartTooLong);
                return std::nullopt;
            }
        }
    }
    const auto latin1 = latin1FromUtf8InPlace(address);
    if (!latin1) {
        refusal = NotLatin1Refusal;
        return std::nullopt;
    }
    // Cuts off the bytes left over when two-byte characters shrank to one.
    address.resize(latin1->size());
    if (const EmailFault fault = FindEmailFault(address, rules); fault != EmailFault::None) {
        refusal = describeEmailFault(fault);
        return std::nullopt;
    }
    return address;
}

bool isAtDomain(std::string_view address, const std::vector<std::string>& domains)
{
    const std::size_t at = domainAtSign(address);
    if (domains.empty() || at == std::string_view::npos) {
        return false;
    }
    const std::string domain = asciiLowercase(address.substr(at + 1));
    for (const std::string& kept : domains) {
        const std::string wanted = asciiLowercase(kept);
        // The dot keeps "badexample.org" from matching "example.org": index 14 - 11 - 1 = 2 holds
        // "d". The strict size test keeps that index from wrapping below zero.
        if (domain == wanted || (domain.size() > wanted.size() && domain.ends_with(wanted) &&
                                 domain[domain.size() - wanted.size() - 1] == '.')) {
            return true;
        }
    }
    return false;
}

} // namespace quillmoor
