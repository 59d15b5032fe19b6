// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// CheckEmail beside the rules' patterns run by std::regex, on typed addresses and on long ones.

#include "EmailCheck.h"
#include "RegexEmailCheck.h"
#include "SampleAddresses.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using quillmoor::bench::mixedAddresses;

template <bool (*check)(std::string_view)> void BM_MixedAddresses(benchmark::State& state)
{
    const auto addresses = mixedAddresses(1000);
    for (auto _ : state) {
        for (const std::string& address : addresses) {
            benchmark::DoNotOptimize(check(address));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(addresses.size()));
}
BENCHMARK(BM_MixedAddresses<quillmoor::CheckEmail>)->Name("CheckEmail/mixed");
BENCHMARK(BM_MixedAddresses<quillmoor::testing::regexCheckEmail>)->Name("RegexCheckEmail/mixed");

// One long local part: its cost per byte shows whether a check stays linear.
template <bool (*check)(std::string_view)> void BM_LongAddress(benchmark::State& state)
{
    const std::string address(static_cast<std::size_t>(state.range(0)), 'a');
    const std::string withDomain = address + "@example.com";
    for (auto _ : state) {
        benchmark::DoNotOptimize(check(withDomain));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(withDomain.size()));
}
BENCHMARK(BM_LongAddress<quillmoor::CheckEmail>)
    ->Name("CheckEmail/long")
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond);
// Longer input than this overflows the stack of std::regex's recursive matcher.
BENCHMARK(BM_LongAddress<quillmoor::testing::regexCheckEmail>)
    ->Name("RegexCheckEmail/long")
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
