// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressCollector.h"

#include "Diagnostics.h"
#include "Latin1Text.h"

#include "EmailCheck.h"

#include <algorithm>
#include <optional>

namespace quillmoor::cli {
namespace {

constexpr std::string_view NotLatin1 =
    "only Latin-1 characters can be scrambled, and this holds another character or bytes that "
    "are not UTF-8";

} // namespace

AddressCollector::AddressCollector(std::size_t expected)
{
    m_list.reserve(expected);
}

bool AddressCollector::add(std::span<char> typed, std::size_t line)
{
    if (typed.empty()) {
        return true;
    }
    ++m_typedCount;
    const std::optional<std::string_view> text = latin1FromUtf8InPlace(typed);
    if (!text) {
        reportRefused(line, {typed.data(), typed.size()}, NotLatin1);
        return false;
    }
    const EmailFault fault = FindEmailFault(*text);
    if (fault != EmailFault::None) {
        reportRefused(line, utf8FromLatin1(*text), describeEmailFault(fault));
        return false;
    }
    m_list.insertSoon(*text);
    return true;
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
