// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// quillmoor-cli as a site build runs it, a whole process from an address file to a page file,
// beside the limits measured in the same run on the same bytes: cat copying the tool's output,
// and the floor writer (FloorWriter.cpp) writing that output with nothing checked.
//
// The time is the processes' CPU time (user and system), from wait4(). The counters give each
// run's figures against cat and the floor, and the tool's peak memory beyond its input. The peak
// is measured by GNU time: a child spawned from this large process would report this process's
// memory as its own peak, since Linux carries the peak over through exec().

#include "MeasuredProcess.h"
#include "WorkDirectory.h"
#include "SampleAddresses.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The tool's peak memory in bytes, as GNU time reads it for a process of its own.
double peakBytesOfTool(const fs::path& input, const fs::path& output)
{
    return quillmoor::bench::peakBytesOf({QUILLMOOR_CLI_PATH}, input, output).value_or(0);
}

// The files of one list size: its addresses, one a line, and where each program writes.
struct Workload
{
    fs::path addresses;
    fs::path toolOutput;
    fs::path catOutput;
    fs::path floorOutput;
    double inputBytes = 0;
    double peakBytes = 0;
    // The tool's peak memory for a single address: what any run of it takes.
    double startupPeakBytes = 0;
};

Workload makeWorkload(std::size_t count)
{
    const fs::path directory = quillmoor::bench::workDirectory() / std::to_string(count);
    fs::create_directories(directory);
    Workload workload{directory / "addresses.txt", directory / "tool.html", directory / "cat.html",
                      directory / "floor.html"};
    {
        std::ofstream lines(workload.addresses, std::ios::binary);
        for (const std::string& address : quillmoor::bench::validAddresses(count)) {
            lines << address << '\n';
        }
    }
    workload.inputBytes = static_cast<double>(fs::file_size(workload.addresses));

    const fs::path single = directory / "single.txt";
    std::ofstream(single, std::ios::binary) << "jane.doe@example.org\n";
    workload.startupPeakBytes = peakBytesOfTool(single, workload.toolOutput);
    workload.peakBytes = peakBytesOfTool(workload.addresses, workload.toolOutput);
    return workload;
}

void BM_CliBesideItsLimits(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const Workload workload = makeWorkload(count);

    double toolSeconds = 0;
    double catSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const auto tool = quillmoor::bench::cpuSecondsOf({QUILLMOOR_CLI_PATH}, workload.addresses,
                                                         workload.toolOutput);
        const auto cat =
            quillmoor::bench::cpuSecondsOf({"/bin/cat"}, workload.toolOutput, workload.catOutput);
        const auto floor = quillmoor::bench::cpuSecondsOf({QUILLMOOR_FLOOR_WRITER_PATH},
                                                          workload.addresses, workload.floorOutput);
        if (!tool || !cat || !floor) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(*tool);
        toolSeconds += *tool;
        catSeconds += *cat;
        floorSeconds += *floor;
    }
    if (readFile(workload.toolOutput) != readFile(workload.floorOutput)) {
        state.SkipWithError("the floor writer wrote other bytes than the tool");
    }

    const double runs = static_cast<double>(state.iterations());
    state.counters["cat_ms"] = catSeconds / runs * 1e3;
    state.counters["floor_ms"] = floorSeconds / runs * 1e3;
    state.counters["x_cat"] = toolSeconds / catSeconds;
    state.counters["x_floor"] = toolSeconds / floorSeconds;
    state.counters["ns_per_address"] = toolSeconds / runs / static_cast<double>(count) * 1e9;
    state.counters["output_MB"] = static_cast<double>(fs::file_size(workload.toolOutput)) / 1e6;
    state.counters["peak_MB"] = workload.peakBytes / 1e6;
    state.counters["B_per_address_over_input"] =
        (workload.peakBytes - workload.startupPeakBytes - workload.inputBytes) /
        static_cast<double>(count);
}
BENCHMARK(BM_CliBesideItsLimits)
    ->Name("quillmoor-cli")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The form for pages with a strict Content Security Policy beside the window's form, on the same
// 100,000 addresses in the same run.
void BM_CspFormBesideTheDefault(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const Workload workload = makeWorkload(count);
    double defaultSeconds = 0;
    double cspSeconds = 0;
    for (auto _ : state) {
        const auto csp = quillmoor::bench::cpuSecondsOf({QUILLMOOR_CLI_PATH, "--csp"},
                                                        workload.addresses, workload.catOutput);
        const auto plain = quillmoor::bench::cpuSecondsOf({QUILLMOOR_CLI_PATH}, workload.addresses,
                                                          workload.toolOutput);
        if (!csp || !plain) {
            state.SkipWithError("quillmoor-cli failed");
            break;
        }
        state.SetIterationTime(*csp);
        cspSeconds += *csp;
        defaultSeconds += *plain;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["default_ms"] = defaultSeconds / runs * 1e3;
    state.counters["x_default"] = cspSeconds / defaultSeconds;
    state.counters["output_MB"] = static_cast<double>(fs::file_size(workload.catOutput)) / 1e6;
}
BENCHMARK(BM_CspFormBesideTheDefault)
    ->Name("quillmoor-cli--csp")
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
