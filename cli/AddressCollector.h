// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "AddressIndex.h"

#include <span>
#include <string>
#include <string_view>

namespace quillmoor::cli {

// The list that typed addresses go into, as into the window's list by its Add command: each is
// checked, a refused one is named on standard error with the rule it broke, and a duplicate is
// dropped. The addresses stay where they were read, converted to 8-bit text in place; the list
// holds views of them.
class AddressCollector
{
public:
    explicit AddressCollector(std::size_t expected);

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

private:
    AddressIndex m_list;
    std::size_t m_typedCount = 0;
};

} // namespace quillmoor::cli
