// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// A random series of Add, Remove and "Scramble addresses" over the in-memory window state, with
// the list's invariants and the generated text checked after every step.

#include "AddressList.h"
#include "EmailCheck.h"
#include "InMemoryWindowState.h"
#include "SnippetGenerator.h"
#include "SnippetReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using quillmoor::InMemoryWindowState;

// Drives the commands on an InMemoryWindowState and keeps a model beside it, a plain vector of
// entries and a string for the field. Each step applies the same input to both, the model
// following the rules as written out here, and then the two are compared. After a Scramble step
// the output is also read back and matched with the entries. A broken property aborts, which the
// fuzzer reports as a crash. State, generator and model are made anew for each input.
void require(bool holds, const std::string& what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what.c_str());
        std::abort();
    }
}

// ConsumeEnum picks from 0 to kMaxValue, so the values must stay contiguous, and a step added
// after Scramble has to become the new kMaxValue.
enum class Step {
    TypeAnything,
    TypeAddress,
    TypeQuotedAddress,
    Remove,
    Scramble,
    kMaxValue = Scramble // the last step, for FuzzedDataProvider
};

// Text that looks like an address more often than random bytes do, so that many are accepted.
std::string typedAddress(FuzzedDataProvider& input)
{
    static constexpr std::array<const char*, 5> TopLevels = {"com", "org", "info", "de", "c0m"};
    std::string address = input.ConsumeRandomLengthString(24);
    address += '@';
    address += input.ConsumeRandomLengthString(16);
    address += '.';
    address += TopLevels[input.ConsumeIntegralInRange<std::size_t>(0, TopLevels.size() - 1)];
    return address;
}

// The random bytes may hold an "@" too, which puts one inside the quotes ahead of the one before
// example.com.
std::string quotedAddress(FuzzedDataProvider& input)
{
    return '"' + input.ConsumeRandomLengthString(24) + "\"@example.com";
}

// The Add command as its rules describe it, for the entries it must leave behind.
void expectAdd(std::vector<std::string>& entries, std::string& field)
{
    // Refused text stays in the field. An accepted duplicate adds nothing, yet still clears the
    // field below.
    if (field.empty() || !quillmoor::CheckEmail(field)) {
        return;
    }
    if (std::find(entries.begin(), entries.end(), field) == entries.end()) {
        entries.push_back(field);
    }
    field.clear();
}

void checkState(const InMemoryWindowState& state, const std::vector<std::string>& entries,
                const std::string& field)
{
    // Once this holds, the checks below on the model's entries are true of the window state's list
    // as well.
    require(state.entries() == entries, "the list holds what the Add and Remove rules leave");
    require(state.email() == field, "the field holds what the Add rule leaves");
    const std::set<std::string> distinct(entries.begin(), entries.end());
    require(distinct.size() == entries.size(), "no entry appears twice");
    for (const std::string& entry : entries) {
        require(quillmoor::CheckEmail(entry), "every entry passes validation");
    }
}

void checkSnippet(const InMemoryWindowState& state, bool falseAddressesWanted)
{
    const std::string& output = state.output();
    const auto& entries = state.entries();
    if (entries.empty()) {
        require(output.empty(), "an empty list gives no text");
        return;
    }
    quillmoor::fuzz::ReadSnippet snippet;
    std::string error;
    // error is passed to require by reference, so the message printed is the reason that
    // readSnippet has just written.
    require(quillmoor::fuzz::readSnippet(output, entries.size(), snippet, error), error);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // The split is at the first "@": "a@b"@example.com would give the local part "a and the
        // domain b"@example.com.
        const auto at = entries[k].find('@');
        require(snippet.localParts[k] == entries[k].substr(0, at),
                "local part " + std::to_string(k) + " reads back as it was");
        require(snippet.domains[k] == entries[k].substr(at + 1),
                "domain " + std::to_string(k) + " reads back as it was");
    }
    require(snippet.hasFalseAddressBlock == falseAddressesWanted,
            "false addresses follow exactly when the box is ticked");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    InMemoryWindowState state;
    quillmoor::SnippetGenerator generator;
    std::vector<std::string> entries;
    std::string field;

    // Text and model field are set together before the command runs; whatever an earlier step left
    // in the field is replaced.
    const auto typeAndAdd = [&](std::string text) {
        field = std::move(text);
        state.setEmail(field);
        quillmoor::AddClick(state);
        expectAdd(entries, field);
    };

    // Each round takes at least one byte to choose its step, so the loop ends when the input is
    // used up.
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeEnum<Step>()) {
        case Step::TypeAnything:
            typeAndAdd(input.ConsumeRandomLengthString(64));
            break;
        case Step::TypeAddress:
            typeAndAdd(typedAddress(input));
            break;
        case Step::TypeQuotedAddress:
            typeAndAdd(quotedAddress(input));
            break;
        case Step::Remove:
            // The check for an empty list comes first because size() - 1 would wrap around. Where
            // nothing gets selected, Remove still runs and must leave the list as it was.
            if (!entries.empty() && input.ConsumeBool()) {
                const auto index = input.ConsumeIntegralInRange<std::size_t>(0, entries.size() - 1);
                state.selectEntry(index);
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
            }
            quillmoor::Button1Click(state);
            require(!state.hasSelectedEntry(), "no entry is selected after Remove");
            break;
        case Step::Scramble: {
            const bool falseAddressesWanted = input.ConsumeBool();
            state.setFalseAddressesWanted(falseAddressesWanted);
            generator.GenerateClick(state);
            // Generate is held to the Add rule for the field. Earlier steps leave the field empty
            // or with refused text, so the model does not change here and the window state must
            // not either.
            expectAdd(entries, field);
            checkSnippet(state, falseAddressesWanted);
            break;
        }
        }
        checkState(state, entries, field);
    }
    return 0;
}
