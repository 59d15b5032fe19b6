// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// quillmoor-cli --pages --in-place on a folder of generated pages (20 to 100 kB, a few addresses
// each), beside two measures taken in the same run on the same pages: parsing them with gumbo
// alone (GumboParseOnly.cpp) and copying the folder with cp -r. The time is the processes' CPU
// time; each run of the tool gets a fresh copy of the pages, made outside the time.

#include "MeasuredProcess.h"
#include "WorkDirectory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 12> Words = {"bread", "rye",   "sourdough", "loaf",
                                                    "oven",  "flour", "water",     "salt",
                                                    "crust", "crumb", "morning",   "market"};

std::string pageText(std::size_t number, std::mt19937& random)
{
    const std::size_t size = 20'000 + random() % 80'001;
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<title>Page " +
                       std::to_string(number) + "</title></head>\n<body>\n";
    for (std::size_t paragraph = 0; page.size() < size; ++paragraph) {
        page += "<p class=\"text\">";
        for (int word = 0; word < 60; ++word) {
            page += Words[random() % Words.size()];
            page += ' ';
        }
        if (paragraph % 40 == 7) {
            page += "Write to <a href=\"mailto:shop" + std::to_string(number) +
                    "@example.com?subject=Order\">the shop</a>.";
        } else if (paragraph % 40 == 23) {
            page += "Or mail baker" + std::to_string(paragraph) + "@example.org today.";
        }
        page += "</p>\n";
    }
    return page + "</body></html>\n";
}

// A folder of count pages, ten to a subfolder as a site has them; its size in bytes.
double makeSite(const fs::path& site, std::size_t count)
{
    std::mt19937 random(20261215);
    double bytes = 0;
    for (std::size_t number = 0; number < count; ++number) {
        const fs::path folder = site / ("section" + std::to_string(number / 10));
        fs::create_directories(folder);
        const std::string page = pageText(number, random);
        std::ofstream(folder / ("page" + std::to_string(number) + ".html"), std::ios::binary)
            << page;
        bytes += static_cast<double>(page.size());
    }
    return bytes;
}

void BM_PagesBesideGumbo(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path directory = quillmoor::bench::workDirectory() / std::to_string(count);
    const fs::path site = directory / "site";
    const fs::path rewritten = directory / "rewritten";
    const fs::path copied = directory / "copied";
    const double bytes = makeSite(site, count);

    double toolSeconds = 0;
    double gumboSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        fs::remove_all(rewritten);
        fs::remove_all(copied);
        fs::copy(site, rewritten, fs::copy_options::recursive);
        const auto tool = quillmoor::bench::cpuSecondsOf(
            {QUILLMOOR_CLI_PATH, "--pages", "--in-place", rewritten.string()}, "/dev/null",
            "/dev/null");
        const auto gumbo = quillmoor::bench::cpuSecondsOf(
            {QUILLMOOR_GUMBO_PARSE_ONLY_PATH, site.string()}, "/dev/null", "/dev/null");
        const auto copy = quillmoor::bench::cpuSecondsOf(
            {"/bin/cp", "-r", site.string(), copied.string()}, "/dev/null", "/dev/null");
        if (!tool || !gumbo || !copy) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(*tool);
        toolSeconds += *tool;
        gumboSeconds += *gumbo;
        copySeconds += *copy;
    }
    fs::remove_all(directory);

    const double runs = static_cast<double>(state.iterations());
    state.counters["MB"] = bytes / 1e6;
    state.counters["tool_MB_per_s"] = bytes * runs / toolSeconds / 1e6;
    state.counters["gumbo_MB_per_s"] = bytes * runs / gumboSeconds / 1e6;
    state.counters["cp_MB_per_s"] = bytes * runs / copySeconds / 1e6;
    state.counters["x_gumbo_throughput"] = gumboSeconds / toolSeconds;
}
BENCHMARK(BM_PagesBesideGumbo)
    ->Name("quillmoor-cli--pages")
    ->Arg(10)
    ->Arg(1'000)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

constexpr int ExitSomethingLeft = 1;

// One page of count addresses in one paragraph, each refused (a "+", which the window's rules do
// not take) or each accepted.
std::string denseAddresses(std::size_t count, bool refused)
{
    std::string page = "<!DOCTYPE html>\n<html><body><p>";
    for (std::size_t number = 0; number < count; ++number) {
        page += refused ? "jane+" : "jane";
        page += std::to_string(number) + "@example.org ";
    }
    return page + "</p></body></html>\n";
}

// The tool's time on one page beside its time on another, with the same options, in the same
// run: the first's time is the benchmark's, and the counter named holds the ratio. The first page
// leaves something (exit status 1), the second nothing.
void toolBeside(benchmark::State& state, const std::vector<std::string>& options,
                const fs::path& measured, const fs::path& baseline, const std::string& ratio)
{
    const auto onPage = [&](const fs::path& page) {
        std::vector<std::string> command = {QUILLMOOR_CLI_PATH, "--pages"};
        command.insert(command.end(), options.begin(), options.end());
        command.push_back(page.string());
        return command;
    };
    double measuredSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto first = quillmoor::bench::cpuSecondsOf(onPage(measured), "/dev/null",
                                                          "/dev/null", ExitSomethingLeft);
        const auto second =
            quillmoor::bench::cpuSecondsOf(onPage(baseline), "/dev/null", "/dev/null");
        if (!first || !second) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(*first);
        measuredSeconds += *first;
        baselineSeconds += *second;
    }
    state.counters[ratio] = measuredSeconds / baselineSeconds;
}

// Naming what is left costs what scrambling costs: the tool on a page whose addresses are all
// refused, beside the same page with all of them accepted, in the same run. The window's rules
// refuse the "+"; the page mode's own take it.
void BM_ReportsBesideScrambling(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path directory =
        quillmoor::bench::workDirectory() / ("reports" + std::to_string(count));
    fs::create_directories(directory);
    const fs::path refused = directory / "refused.html";
    const fs::path accepted = directory / "accepted.html";
    std::ofstream(refused, std::ios::binary) << denseAddresses(count, true);
    std::ofstream(accepted, std::ios::binary) << denseAddresses(count, false);
    toolBeside(state, {"--rules=window"}, refused, accepted, "x_scrambling_time");
    fs::remove_all(directory);
}
BENCHMARK(BM_ReportsBesideScrambling)
    ->Name("quillmoor-cli--pages/refused-addresses")
    ->Arg(1'000)
    ->Arg(16'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A page of count elements around one address: nested each in the one before, or side by side.
std::string elementsAround(std::size_t count, bool nested)
{
    std::string page;
    page.reserve(count * 12 + 32);
    for (std::size_t number = 0; number < count; ++number) {
        page += nested ? "<div>" : "<div></div>";
    }
    page += "jane@example.org";
    if (nested) {
        page.append(count * 6, ' ');
    }
    return page;
}

// A page nested as deeply as count elements costs no more than a flat page of the same size:
// the tool on both, in the same run. The deep page is named and left as it was.
void BM_NestedBesideFlat(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path directory =
        quillmoor::bench::workDirectory() / ("nested" + std::to_string(count));
    fs::create_directories(directory);
    const fs::path nested = directory / "nested.html";
    const fs::path flat = directory / "flat.html";
    std::ofstream(nested, std::ios::binary) << elementsAround(count, true);
    std::ofstream(flat, std::ios::binary) << elementsAround(count, false);
    state.counters["MB"] = static_cast<double>(fs::file_size(nested)) / 1e6;
    toolBeside(state, {}, nested, flat, "x_flat_time");
    fs::remove_all(directory);
}
BENCHMARK(BM_NestedBesideFlat)
    ->Name("quillmoor-cli--pages/nested-elements")
    ->Arg(30'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A page's peak memory beside its size and beside gumbo's own peak on the same page, in the
// same run: a page of megabytes of text on one line, an address every megabyte.
void BM_LargePageMemory(benchmark::State& state)
{
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const fs::path directory =
        quillmoor::bench::workDirectory() / ("large-page" + std::to_string(megabytes));
    fs::create_directories(directory / "site");
    const fs::path page = directory / "site" / "page.html";
    {
        std::ofstream out(page, std::ios::binary);
        out << "<p>";
        const std::string words(1024 * 1024 - 32, 'w');
        for (std::size_t k = 0; k < megabytes; ++k) {
            out << words << " jane@example.org ";
        }
        out << "</p>";
    }
    double toolPeak = 0;
    double gumboPeak = 0;
    for (auto _ : state) {
        const auto tool = quillmoor::bench::peakBytesOf({QUILLMOOR_CLI_PATH, "--pages", "-"}, page,
                                                        directory / "out");
        const auto gumbo = quillmoor::bench::peakBytesOf(
            {QUILLMOOR_GUMBO_PARSE_ONLY_PATH, (directory / "site").string()}, "/dev/null",
            directory / "gumbo-out");
        if (!tool || !gumbo) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(1);
        toolPeak = *tool;
        gumboPeak = *gumbo;
    }
    const auto size = static_cast<double>(fs::file_size(page));
    state.counters["page_MB"] = size / 1e6;
    state.counters["peak_MB"] = toolPeak / 1e6;
    state.counters["gumbo_peak_MB"] = gumboPeak / 1e6;
    state.counters["x_page_beyond_gumbo"] = (toolPeak - gumboPeak) / size;
    fs::remove_all(directory);
}
BENCHMARK(BM_LargePageMemory)
    ->Name("quillmoor-cli--pages/large-page-memory")
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
