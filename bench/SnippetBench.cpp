// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The encoder, "Scramble addresses" and the Add command, each by the cost of one unit of work.

#include "AddressList.h"
#include "InMemoryWindowState.h"
#include "OctalEncoder.h"
#include "SampleAddresses.h"
#include "SnippetGenerator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using quillmoor::bench::validAddresses;

// Times three pieces of work with Google Benchmark: encoding a text, generating a snippet for a
// filled list, and filling a list through the Add command. Each function prepares its addresses
// before the timed loop and afterwards tells the state how many bytes or items it went through, so
// that the report gives a rate beside the time. Lists are filled one address at a time, by
// setEmail and then AddClick.
void BM_EncodeOctal(benchmark::State& state)
{
    std::string text;
    for (const std::string& address : validAddresses(2000)) {
        text += address;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(quillmoor::EncodeOctal(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_EncodeOctal)->Name("EncodeOctal");

quillmoor::InMemoryWindowState listOf(std::size_t count)
{
    quillmoor::InMemoryWindowState window;
    for (const std::string& address : validAddresses(count)) {
        window.setEmail(address);
        quillmoor::AddClick(window);
    }
    return window;
}

// Items are addresses: a flat rate across the sizes means the cost per address stays the same.
void BM_GenerateClick(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    // The list is filled before the timed loop, so that the cost of adding is no part of this
    // figure.
    quillmoor::InMemoryWindowState window = listOf(count);
    window.setFalseAddressesWanted(true);
    quillmoor::SnippetGenerator generator;
    for (auto _ : state) {
        generator.GenerateClick(window);
        benchmark::DoNotOptimize(window.output().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_GenerateClick)
    ->Name("GenerateClick")
    ->Arg(10)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

void BM_AddOneByOne(benchmark::State& state)
{
    const auto addresses = validAddresses(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // A new window for each iteration: one kept outside the loop would already hold the
        // addresses from the second pass on, and the passes would no longer do the same work.
        quillmoor::InMemoryWindowState window;
        for (const std::string& address : addresses) {
            window.setEmail(address);
            quillmoor::AddClick(window);
        }
        benchmark::DoNotOptimize(window.entryCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(addresses.size()));
}
BENCHMARK(BM_AddOneByOne)
    ->Name("AddClick/one-by-one")
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
