// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressCollector.h"

#include "Diagnostics.h"
#include "Messages.h"
#include "TerminalText.h"

#include "AddressCheck.h"

#include "EmailCheck.h"
#include "HtmlEscape.h"
#include "Latin1Text.h"

#include <algorithm>
#include <optional>

namespace quillmoor::cli {

using site::fill;
using site::Language;
using site::tr;
using site::trCount;

namespace {

// Why the window's rules refuse an address, with the hint that the standards' rules take it
// where they do: jane+news@example.org, hello@studio.photography, info@bäckerei.example.
std::string windowRefusal(const std::string& utf8, EmailFault fault)
{
    const std::size_t at = domainAtSign(utf8);
    const bool letterBeyondAscii =
        at != std::string::npos &&
        std::any_of(utf8.begin() + static_cast<std::ptrdiff_t>(at), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const std::string reason = fault == EmailFault::CharacterNotAllowed && letterBeyondAscii
                                   ? tr("the domain holds a letter beyond A to Z, which an "
                                        "international domain has")
                                   : tr(describeEmailFault(fault).data());
    std::string refusal;
    if (scriptAddress(utf8, AddressRules::Rfc, refusal)) {
        return fill(tr("{1}; --rules=rfc accepts it"), {reason});
    }
    return reason;
}

} // namespace

// A quoted local part may hold an "@" and an "=" of its own: what the rules accept whole is one
// address, never an address and a text, and the text starts at the first "=" before which the
// rules accept the address. Where they accept none, there is no text: the line is refused whole,
// as it was typed.
std::size_t linkTextSeparator(std::string_view typed, AddressRules rules)
{
    const std::size_t at = domainAtSign(typed);
    const std::size_t first = at == std::string_view::npos ? at : typed.find('=', at);
    if (first == std::string_view::npos) {
        return first;
    }
    std::string refusal;
    if (scriptAddress(typed, rules, refusal)) {
        return std::string_view::npos;
    }
    for (std::size_t equals = first; equals != std::string_view::npos;
         equals = typed.find('=', equals + 1)) {
        if (scriptAddress(typed.substr(0, equals), rules, refusal)) {
            return equals;
        }
    }
    return std::string_view::npos;
}

AddressCollector::AddressCollector(std::size_t expected, AddressRules rules) : m_rules(rules)
{
    m_list.reserve(expected);
}

bool AddressCollector::add(std::span<char> typed, std::size_t line)
{
    // An empty line of standard input is a gap between addresses; an empty argument is a
    // mistake of the command that gave it (an unset variable, say).
    if (typed.empty()) {
        if (line == 0) {
            reportRefused(line, {}, tr("an empty argument is no address"));
            return false;
        }
        return true;
    }
    ++m_typedCount;
    const std::string_view whole(typed.data(), typed.size());
    const std::size_t separator = linkTextSeparator(whole, m_rules);
    std::span<char> address = typed;
    std::string_view linkText;
    if (separator != std::string_view::npos) {
        address = typed.first(separator);
        linkText = whole.substr(separator + 1);
        if (trimmedHtmlSpace(linkText).empty()) {
            reportRefused(line, whole,
                          tr("the link text after \"=\" is empty; a link needs a text that people "
                             "can see and click"));
            return false;
        }
    }
    const std::optional<std::string_view> text = checked(address, line);
    if (!text) {
        return false;
    }
    if (linkText.empty()) {
        m_list.insertSoon(*text);
        return true;
    }
    m_list.finishInserting();
    if (m_list.insert(*text)) {
        m_linkTexts.resize(m_list.size());
        m_linkTexts.back() = m_made.emplace_back(escapeHtml(linkText));
    } else {
        // The link stands once, with the text it was given first: this one is lost, so say so.
        reportLine((line != 0 ? "<stdin>:" + std::to_string(line) + ": " : std::string()) +
                   shownBriefly(whole) + ": " +
                   tr("the address was given before; this link text is dropped"));
    }
    return true;
}

// The address as the script will hold it, or nothing, with a report, when it is refused. Under
// the window's rules, nearly always, the address is converted where it stands.
std::optional<std::string_view> AddressCollector::checked(std::span<char> typed, std::size_t line)
{
    const std::string_view asTyped(typed.data(), typed.size());
    if (m_rules == AddressRules::Rfc) {
        std::string refusal;
        const auto address = scriptAddress(asTyped, m_rules, refusal);
        if (!address) {
            reportRefused(line, asTyped, tr(refusal.c_str()));
            return std::nullopt;
        }
        return m_made.emplace_back(*address);
    }
    const std::optional<std::string_view> text = latin1FromUtf8InPlace(typed);
    if (!text) {
        reportRefused(line, asTyped, tr(NotLatin1Refusal.data()));
        return std::nullopt;
    }
    if (const EmailFault fault = FindEmailFault(*text); fault != EmailFault::None) {
        const std::string utf8 = utf8FromLatin1(*text);
        reportRefused(line, utf8, windowRefusal(utf8, fault));
        return std::nullopt;
    }
    return text;
}

bool AddressCollector::addLines(std::string& text)
{
    bool allAccepted = true;
    std::span<char> rest(text);
    for (std::size_t number = 1; !rest.empty(); ++number) {
        const auto end = std::find(rest.begin(), rest.end(), '\n');
        std::span<char> line(rest.begin(), end);
        if (!line.empty() && line.back() == '\r') {
            line = line.first(line.size() - 1);
        }
        allAccepted = add(line, number) && allAccepted;
        rest = end == rest.end() ? std::span<char>{} : std::span<char>(end + 1, rest.end());
    }
    return allAccepted;
}

std::span<const std::string_view> AddressCollector::addresses()
{
    m_list.finishInserting();
    return m_list.addresses();
}

} // namespace quillmoor::cli
