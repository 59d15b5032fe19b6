// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <string_view>

namespace quillmoor::pages {

// How a text is read: as running text, or as a URL (an attribute's value), whose "/", "?", "=",
// "&" and ":" are its own punctuation, so that "//lists.example.org/bug-make@gnu.org" holds
// "bug-make@gnu.org".
enum class Reading { Text, Url };

// What a run that reads as an address is, told by what stands around it as a reader tells it.
// Only a mailbox is an address someone would write to; the rest keeps every byte.
enum class AddressPlace {
    // Bounded on both sides by what cannot continue it: a space, the punctuation that ends a
    // sentence or a clause, brackets, quotes, a change of script.
    Mailbox,
    // Part of a URL: a scheme or "//" before it in the same word, user:password@ userinfo, a
    // path or a query around it, a percent-encoded "@" ("…/sqlite-users%40sqlite.org/…").
    InUrl,
    // A remote as commands take it, user@host:path ("git@github.com:owner/repo.git").
    Remote,
    // A pattern that stands for many addresses ("{a,b}@example.org", "*@example.org").
    Pattern,
    // Runs on with no space into a character no address ends with ("jane@example.org#"): a
    // harvester still takes the address in it, but a reader cannot tell what it is.
    RunsOn,
};

// Where the address that a finder read between begin and end (its "@" at sign, signLength bytes
// long) stands. Nothing before floor is looked at: a run read before it ends there.
struct AddressContext
{
    AddressPlace place = AddressPlace::Mailbox;
    // Where the run that is named starts: a pattern is named whole, from the start of its word.
    std::size_t begin = 0;
};

// The stable name of the reason a run that is no mailbox stays as it was written ("in-url");
// nothing for a mailbox, which has reasons of its own.
std::string_view reasonOf(AddressPlace place);

AddressContext addressContext(std::string_view text, std::size_t floor, std::size_t begin,
                              std::size_t sign, std::size_t signLength, std::size_t end,
                              Reading reading);

} // namespace quillmoor::pages
