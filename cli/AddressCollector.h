// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "AddressIndex.h"
#include "RfcEmailCheck.h"

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::cli {

using quillmoor::AddressRules;

// The list that typed addresses go into, as into the window's list by its Add command: each is
// checked, a refused one is named on standard error with the rule it broke, and a duplicate is
// dropped. The addresses stay where they were read, converted to 8-bit text in place; the list
// holds views of them.
//
// A typed address may carry its link's text after an "=" behind the domain, as in
// "jane@example.org=Write to Jane": a domain holds no "=", and the first "@" outside the
// quotes of a quoted local part marks where the domain starts. What the rules accept whole is an
// address without a text.
class AddressCollector
{
public:
    AddressCollector(std::size_t expected, AddressRules rules);

    // An empty address is passed over. Returns false when the address was refused; line is its
    // line on standard input, or 0 for an argument.
    bool add(std::span<char> typed, std::size_t line);

    // Every line of text, numbered from 1, without its line end. Returns false when any address
    // was refused.
    bool addLines(std::string& text);

    // How many addresses were typed, empty ones not counted.
    std::size_t typedCount() const { return m_typedCount; }

    // The accepted addresses, each once, in the order they were typed.
    std::span<const std::string_view> addresses();

    // The texts given with them, escaped for HTML: entry k for address k, empty where none
    // was given; shorter than the list where the last addresses have none.
    std::span<const std::string_view> linkTextsHtml() const { return m_linkTexts; }

private:
    std::optional<std::string_view> checked(std::span<char> address, std::size_t line);

    AddressRules m_rules;
    AddressIndex m_list;
    std::size_t m_typedCount = 0;
    // Text that does not stand in the input as it is used: addresses with their domain in its
    // ASCII form, and escaped link texts.
    std::deque<std::string> m_made;
    std::vector<std::string_view> m_linkTexts;
};

// Where a typed address ends and its link's text starts, or npos where it has none.
std::size_t linkTextSeparator(std::string_view typed, AddressRules rules);

} // namespace quillmoor::cli
