// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SampleAddresses.h"

#include <array>
#include <random>
#include <string_view>

namespace quillmoor::bench {
namespace {

// Both functions pick entries by a remainder of size(), so adding, removing or reordering entries
// here or in Domains changes the addresses they give.
constexpr std::array<std::string_view, 8> FirstNames = {"jane",    "john",  "mary-ann", "li",
                                                        "O_Brien", "sales", "info",     "x9"};
constexpr std::array<std::string_view, 6> Domains = {"example.com",      "mail.example.org",
                                                     "example.co.uk",    "my-shop.example.net",
                                                     "sub.example.info", "example.de"};
// The mistakes: no top level, a dot too many, a space, a comma, a top level too long, quotes.
constexpr std::array<std::string_view, 6> Mistakes = {"@localhost",       "@example..com",
                                                      " @example.com",    "@example,com",
                                                      "@example.company", "\"@example.com"};

} // namespace

std::vector<std::string> mixedAddresses(std::size_t count)
{
    // The standard fixes the output of mt19937 for a given seed; plain remainders keep that
    // repeatable, where the results of std::uniform_int_distribution vary between libraries.
    std::mt19937 random(20261215);
    std::vector<std::string> addresses;
    addresses.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string address(FirstNames[random() % FirstNames.size()]);
        address += '.';
        address += std::to_string(random() % 1000);
        // One address in four, on average, takes a mistake, which brings its own "@" and so
        // replaces the domain too: "li.7" becomes "li.7@example..com". Either branch draws once,
        // so a shorter list is the start of a longer one.
        if (random() % 4 == 0) {
            address += Mistakes[random() % Mistakes.size()];
        } else {
            address += '@';
            address += Domains[random() % Domains.size()];
        }
        addresses.push_back(std::move(address));
    }
    return addresses;
}

std::vector<std::string> validAddresses(std::size_t count)
{
    std::vector<std::string> addresses;
    addresses.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The index in the local part keeps addresses distinct although names and domains repeat:
        // 9 gives "john.9@my-shop.example.net" (9 % 8 = 1, 9 % 6 = 3).
        addresses.push_back(std::string(FirstNames[i % FirstNames.size()]) + '.' +
                            std::to_string(i) + '@' + std::string(Domains[i % Domains.size()]));
    }
    return addresses;
}

} // namespace quillmoor::bench
