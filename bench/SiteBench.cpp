// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// quillmoor-cli --pages --in-place on whole sites, each beside a baseline measured in the same
// run on the same files:
// - a documentation-like site (pages of 25 to 75 kB: headings, prose, code with references,
//   tables), in which one page in a hundred holds addresses (plain, as a mailto: link, as a
//   reference), beside cat reading every page with the page cache warm;
// - an address-dense site, in which every page holds several, beside gumbo parsing the same
//   pages and doing nothing else (GumboParseOnly.cpp), and beside the tool itself with one job
//   where it runs with two; what two cores give at all is measured beside it, as two gumbo
//   processes at once against one.
// - the documentation-like site with what a generator publishes beside its pages (a search
//   index with every page's text, a feed, a sitemap, images), audited with --check and
//   rewritten with --in-place (feed and index too), each beside cat reading every file, and its
//   pages alone beside cat reading them;
// - a site like the real pages of a machine that hold addresses, whose first page is one of 8.4 MB
//   (a manual on one page), with the tool run with one job and with two: the pages and reports
//   of the two runs must be the same.
// Times are CPU time, except for the comparison of jobs, which is time on the clock. Every run
// of the tool gets a fresh copy of the site, made outside the time. The peak memory of one run
// is GNU time's reading, for sites of different numbers of pages.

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

constexpr std::array<std::string_view, 16> Words = {
    "the",    "buffer", "returns", "a",     "value",    "when",  "called", "with",
    "option", "file",   "stream",  "error", "function", "given", "module", "each"};

void appendProse(std::string& page, std::mt19937& random, int words)
{
    for (int word = 0; word < words; ++word) {
        page += Words[random() % Words.size()];
        page += ' ';
    }
}

// A page as documentation generators write them, of about size bytes, with no "@" in any form
// unless asked for.
std::string documentationPage(std::size_t number, std::mt19937& random, int addresses,
                              std::size_t size)
{
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<title>Module " +
                       std::to_string(number) +
                       " &#8212; Manual</title><link rel=\"stylesheet\" href=\"../style.css\">"
                       "</head>\n<body>\n<nav><a href=\"../index.html\">Home</a> &raquo; "
                       "<a href=\"index.html\">Section</a></nav>\n";
    for (std::size_t block = 0; page.size() < size; ++block) {
        page += "<h2 id=\"s" + std::to_string(block) + "\">Section " + std::to_string(block) +
                "</h2>\n<p>";
        appendProse(page, random, 80);
        if (addresses > 0 && block % 3 == 1) {
            const std::string who = "dev" + std::to_string(number) + "-" + std::to_string(block);
            page += " Write to " + who + "@example.org, to <a href=\"mailto:" + who +
                    "@example.com?subject=Docs\">the list</a> or to " + who + "&#64;example.net.";
            --addresses;
        }
        page += "</p>\n<pre><code>if (a &lt; b &amp;&amp; c &gt; 0) { return 100% &#8230; }"
                "</code></pre>\n<table><tr><td>";
        appendProse(page, random, 12);
        page += "</td><td>&nbsp;</td></tr></table>\n";
    }
    return page + "</body></html>\n";
}

struct Site
{
    std::vector<std::string> pages;
    double bytes = 0;
};

// count pages, ten to a folder as a site has them; every hundredth holds addresses, or every
// page does where dense.
Site makeSite(const fs::path& root, std::size_t count, bool dense)
{
    std::mt19937 random(20261215);
    Site site;
    for (std::size_t number = 0; number < count; ++number) {
        const fs::path folder = root / ("section" + std::to_string(number / 10));
        fs::create_directories(folder);
        const int addresses = dense ? 6 : (number % 100 == 50 ? 3 : 0);
        const std::size_t size = 25'000 + random() % 50'001;
        const std::string page = documentationPage(number, random, addresses, size);
        const fs::path path = folder / ("page" + std::to_string(number) + ".html");
        std::ofstream(path, std::ios::binary) << page;
        site.pages.push_back(path.string());
        site.bytes += static_cast<double>(page.size());
    }
    return site;
}

std::vector<std::string> pageMode(const fs::path& site, int jobs)
{
    return {QUILLMOOR_CLI_PATH, "--pages", "--in-place", "-j", std::to_string(jobs), site.string()};
}

void freshCopy(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

double peakMegabytes(const fs::path& site, const fs::path& copy, const fs::path& directory)
{
    freshCopy(site, copy);
    return quillmoor::bench::peakBytesOf(pageMode(copy, 1), "/dev/null", directory / "out")
               .value_or(0) /
           1e6;
}

void BM_DocumentationSite(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path directory = quillmoor::bench::workDirectory() / ("docs" + std::to_string(count));
    const fs::path original = directory / "site";
    const fs::path copy = directory / "copy";
    const Site site = makeSite(original, count, false);
    std::vector<std::string> cat = {"/bin/cat"};
    cat.insert(cat.end(), site.pages.begin(), site.pages.end());
    quillmoor::bench::cpuSecondsOf(cat, "/dev/null", "/dev/null");

    double toolSeconds = 0;
    double catSeconds = 0;
    for (auto _ : state) {
        freshCopy(original, copy);
        const auto tool =
            quillmoor::bench::cpuSecondsOf(pageMode(copy, 1), "/dev/null", "/dev/null");
        const auto reading = quillmoor::bench::cpuSecondsOf(cat, "/dev/null", "/dev/null");
        if (!tool || !reading) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(*tool);
        toolSeconds += *tool;
        catSeconds += *reading;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["MB"] = site.bytes / 1e6;
    state.counters["tool_MB_per_s"] = site.bytes * runs / toolSeconds / 1e6;
    state.counters["cat_MB_per_s"] = site.bytes * runs / catSeconds / 1e6;
    state.counters["x_cat_throughput"] = catSeconds / toolSeconds;
    state.counters["peak_MB"] = peakMegabytes(original, copy, directory);
    fs::remove_all(directory);
}
BENCHMARK(BM_DocumentationSite)
    ->Name("quillmoor-cli--pages/documentation-site")
    ->Arg(250)
    ->Arg(2'500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_AddressDenseSite(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path directory =
        quillmoor::bench::workDirectory() / ("dense" + std::to_string(count));
    const fs::path original = directory / "site";
    const fs::path copy = directory / "copy";
    const Site site = makeSite(original, count, true);

    double oneJobSeconds = 0;
    double gumboSeconds = 0;
    double oneJobWall = 0;
    double twoJobsWall = 0;
    double oneGumboWall = 0;
    double twoGumbosWall = 0;
    const std::string gumboOnSite =
        std::string(QUILLMOOR_GUMBO_PARSE_ONLY_PATH) + " '" + original.string() + "'";
    for (auto _ : state) {
        freshCopy(original, copy);
        const auto oneJob =
            quillmoor::bench::cpuSecondsOf(pageMode(copy, 1), "/dev/null", "/dev/null");
        freshCopy(original, copy);
        const auto oneJobOnTheClock =
            quillmoor::bench::wallSecondsOf(pageMode(copy, 1), "/dev/null", "/dev/null");
        freshCopy(original, copy);
        const auto twoJobsOnTheClock =
            quillmoor::bench::wallSecondsOf(pageMode(copy, 2), "/dev/null", "/dev/null");
        const auto gumbo = quillmoor::bench::cpuSecondsOf(
            {QUILLMOOR_GUMBO_PARSE_ONLY_PATH, original.string()}, "/dev/null", "/dev/null");
        const auto oneGumbo = quillmoor::bench::wallSecondsOf(
            {QUILLMOOR_GUMBO_PARSE_ONLY_PATH, original.string()}, "/dev/null", "/dev/null");
        const auto twoGumbos = quillmoor::bench::wallSecondsOf(
            {"/bin/sh", "-c", gumboOnSite + " & " + gumboOnSite + " && wait $!"}, "/dev/null",
            "/dev/null");
        if (!oneJob || !oneJobOnTheClock || !twoJobsOnTheClock || !gumbo || !oneGumbo ||
            !twoGumbos) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(*oneJob);
        oneJobSeconds += *oneJob;
        gumboSeconds += *gumbo;
        oneJobWall += *oneJobOnTheClock;
        twoJobsWall += *twoJobsOnTheClock;
        oneGumboWall += *oneGumbo;
        twoGumbosWall += *twoGumbos;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["MB"] = site.bytes / 1e6;
    state.counters["tool_MB_per_s"] = site.bytes * runs / oneJobSeconds / 1e6;
    state.counters["gumbo_MB_per_s"] = site.bytes * runs / gumboSeconds / 1e6;
    state.counters["x_gumbo_throughput"] = gumboSeconds / oneJobSeconds;
    state.counters["x_two_jobs"] = oneJobWall / twoJobsWall;
    state.counters["x_two_gumbos"] = 2 * oneGumboWall / twoGumbosWall;
    state.counters["peak_MB"] = peakMegabytes(original, copy, directory);
    fs::remove_all(directory);
}
BENCHMARK(BM_AddressDenseSite)
    ->Name("quillmoor-cli--pages/address-dense-site")
    ->Arg(100)
    ->Arg(1'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The files a documentation generator writes beside the pages: a search index holding every
// page's text as JSON (its addresses and markup escaped as JSON escapes them), a feed of the last
// twenty pages with their text escaped as markup in XML, a sitemap, a style sheet and images.
// Gives the paths of the files it wrote and adds their bytes.
std::vector<std::string> addPublishedFiles(const fs::path& root, Site& site)
{
    std::mt19937 random(20261216);
    std::string index = "{\"config\":{\"lang\":[\"en\"]},\"docs\":[";
    std::string feed = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel>"
                       "<title>Manual</title>\n";
    std::string sitemap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (std::size_t number = 0; number < site.pages.size(); ++number) {
        std::string text;
        appendProse(text, random, 1500);
        if (number % 100 == 50) {
            text += "Write to dev" + std::to_string(number) + "\\u0040example.org. ";
        }
        if (number > 0) {
            index += ',';
        }
        index += "{\"location\":\"section" + std::to_string(number / 10) + "/page" +
                 std::to_string(number) + ".html\",\"title\":\"Module\",\"text\":\"" +
                 "\\u003cp\\u003e" + text + "\\u003c/p\\u003e\"}";
        if (number + 20 >= site.pages.size()) {
            feed += "<item><title>Module " + std::to_string(number) +
                    "</title><description>&lt;p&gt;" + text.substr(0, 4000) +
                    " &amp;amp; more&lt;/p&gt;</description></item>\n";
        }
        sitemap += "<url><loc>https://docs.example.org/section" + std::to_string(number / 10) +
                   "/page" + std::to_string(number) + ".html</loc></url>\n";
    }
    const std::vector<std::pair<fs::path, std::string>> files = {
        {root / "search" / "search_index.json", index + "]}"},
        {root / "feed.xml", feed + "</channel></rss>\n"},
        {root / "sitemap.xml", sitemap + "</urlset>\n"},
        {root / "style.css", std::string(20'000, ' ') + "body { margin: 0 }\n"},
        {root / "images" / "logo.png",
         std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(200'000, '\x7F')},
    };
    std::vector<std::string> written;
    for (const auto& [path, bytes] : files) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        written.push_back(path.string());
        site.bytes += static_cast<double>(bytes.size());
    }
    return written;
}

// An audit and a rewrite of a documentation site and of every file it publishes, beside cat
// reading the same files; for the audit, its pages alone (the other files left out) and its other
// files alone (beside one empty page) are measured too, each beside cat reading them, so that each
// shows apart.
void BM_DocumentationSiteAudit(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const fs::path directory =
        quillmoor::bench::workDirectory() / ("audit" + std::to_string(count));
    const fs::path root = directory / "site";
    Site site = makeSite(root, count, false);
    const double pageBytes = site.bytes;
    const std::vector<std::string> others = addPublishedFiles(root, site);
    const fs::path othersRoot = directory / "other-files";
    for (const std::string& file : others) {
        fs::create_directories((othersRoot / fs::relative(file, root)).parent_path());
        fs::copy_file(file, othersRoot / fs::relative(file, root));
    }
    std::ofstream(othersRoot / "index.html") << "<!DOCTYPE html>\n";

    const auto withCat = [](const std::vector<std::string>& files) {
        std::vector<std::string> command = {"/bin/cat"};
        command.insert(command.end(), files.begin(), files.end());
        return command;
    };
    std::vector<std::string> allFiles = site.pages;
    allFiles.insert(allFiles.end(), others.begin(), others.end());
    std::vector<std::string> otherFiles;
    for (const std::string& file : others) {
        otherFiles.push_back((othersRoot / fs::relative(file, root)).string());
    }
    const auto audit = [](const fs::path& folder, std::vector<std::string> excludes = {}) {
        std::vector<std::string> command = {QUILLMOOR_CLI_PATH, "--pages", "--check", "-j", "1"};
        command.insert(command.end(), excludes.begin(), excludes.end());
        command.push_back(folder.string());
        return command;
    };
    // What each run measures: the tool and cat over the same files.
    struct Pair
    {
        std::vector<std::string> tool;
        std::vector<std::string> cat;
        // The audit fails on the addresses the files hold; the rewrite takes every one out.
        int toolStatus = 1;
        double toolSeconds = 0;
        double catSeconds = 0;
    };
    // The rewrite works on a fresh copy of the site each time, made outside the time.
    const fs::path copy = directory / "rewritten";
    std::array<Pair, 4> pairs = {{
        {audit(root), withCat(allFiles)},
        {audit(root,
               {"--exclude=search", "--exclude=*.xml", "--exclude=*.css", "--exclude=images"}),
         withCat(site.pages)},
        {audit(othersRoot), withCat(otherFiles)},
        {pageMode(copy, 1), withCat(allFiles), 0},
    }};
    quillmoor::bench::cpuSecondsOf(pairs[0].cat, "/dev/null", "/dev/null");
    for (auto _ : state) {
        const double before = pairs[0].toolSeconds;
        for (Pair& pair : pairs) {
            if (&pair == &pairs[3]) {
                freshCopy(root, copy);
            }
            const auto tool = quillmoor::bench::cpuSecondsOf(pair.tool, "/dev/null", "/dev/null",
                                                             pair.toolStatus);
            const auto reading = quillmoor::bench::cpuSecondsOf(pair.cat, "/dev/null", "/dev/null");
            if (!tool || !reading) {
                state.SkipWithError("a program failed");
                break;
            }
            pair.toolSeconds += *tool;
            pair.catSeconds += *reading;
        }
        state.SetIterationTime(pairs[0].toolSeconds - before);
    }
    state.counters["MB"] = site.bytes / 1e6;
    state.counters["other_files_MB"] = (site.bytes - pageBytes) / 1e6;
    state.counters["x_cat_time"] = pairs[0].toolSeconds / pairs[0].catSeconds;
    state.counters["pages_x_cat_time"] = pairs[1].toolSeconds / pairs[1].catSeconds;
    state.counters["other_files_x_cat_time"] = pairs[2].toolSeconds / pairs[2].catSeconds;
    state.counters["in_place_x_cat_time"] = pairs[3].toolSeconds / pairs[3].catSeconds;
    fs::remove_all(directory);
}
BENCHMARK(BM_DocumentationSiteAudit)
    ->Name("quillmoor-cli--pages--check/documentation-site-with-index-and-feed")
    ->Arg(2'500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

bool sameFiles(const fs::path& a, const fs::path& b)
{
    for (const auto& entry : fs::recursive_directory_iterator(a)) {
        if (entry.is_regular_file()) {
            std::ifstream one(entry.path(), std::ios::binary);
            std::ifstream other(b / fs::relative(entry.path(), a), std::ios::binary);
            const std::string first{std::istreambuf_iterator<char>(one), {}};
            const std::string second{std::istreambuf_iterator<char>(other), {}};
            if (!other || first != second) {
                return false;
            }
        }
    }
    return true;
}

// What the page mode reports with a number of jobs, on a fresh copy of the site.
std::string reportsOf(const fs::path& site, const fs::path& copy, const fs::path& directory,
                      int jobs)
{
    freshCopy(site, copy);
    const fs::path reports = directory / "reports";
    std::vector<std::string> command = {"/bin/sh", "-c", "\"$@\" 2>'" + reports.string() + "'",
                                        "sh"};
    const std::vector<std::string> tool = pageMode(copy, jobs);
    command.insert(command.end(), tool.begin(), tool.end());
    quillmoor::bench::wallSecondsOf(command, "/dev/null", "/dev/null");
    std::ifstream file(reports, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    // The paths of the copy are the same in both runs.
    return text;
}

void BM_SiteWithALargePage(benchmark::State& state)
{
    const fs::path directory = quillmoor::bench::workDirectory() / "large-page";
    const fs::path original = directory / "site";
    const fs::path copy = directory / "copy";
    const fs::path twoJobsCopy = directory / "copy-two-jobs";
    std::mt19937 random(20261215);
    fs::create_directories(original / "api");
    const std::string large = documentationPage(0, random, 400, 8'400'000);
    std::ofstream(original / "api" / "all.html", std::ios::binary) << large;
    Site site = makeSite(original, 280, true);
    site.bytes += static_cast<double>(large.size());

    double oneJobWall = 0;
    double twoJobsWall = 0;
    bool same = true;
    for (auto _ : state) {
        freshCopy(original, copy);
        const auto oneJob =
            quillmoor::bench::wallSecondsOf(pageMode(copy, 1), "/dev/null", "/dev/null");
        freshCopy(original, twoJobsCopy);
        const auto twoJobs =
            quillmoor::bench::wallSecondsOf(pageMode(twoJobsCopy, 2), "/dev/null", "/dev/null");
        if (!oneJob || !twoJobs) {
            state.SkipWithError("a program failed");
            break;
        }
        same = same && sameFiles(copy, twoJobsCopy);
        state.SetIterationTime(*twoJobs);
        oneJobWall += *oneJob;
        twoJobsWall += *twoJobs;
    }
    same =
        same && reportsOf(original, copy, directory, 1) == reportsOf(original, copy, directory, 2);
    if (!same) {
        state.SkipWithError("one job and two wrote different pages or reports");
    }
    state.counters["MB"] = site.bytes / 1e6;
    state.counters["largest_MB"] = static_cast<double>(large.size()) / 1e6;
    state.counters["x_two_jobs"] = oneJobWall / twoJobsWall;
    freshCopy(original, copy);
    state.counters["peak_MB_two_jobs"] =
        quillmoor::bench::peakBytesOf(pageMode(copy, 2), "/dev/null", directory / "out")
            .value_or(0) /
        1e6;
    fs::remove_all(directory);
}
BENCHMARK(BM_SiteWithALargePage)
    ->Name("quillmoor-cli--pages/site-with-a-large-page")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The peak memory of an audit of a small site beside a large text file (a database dump left in
// the web root), beside the file's size: the file is read in windows, so the peak stays that of
// the small site.
void BM_LargeFileBesideASite(benchmark::State& state)
{
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const fs::path directory =
        quillmoor::bench::workDirectory() / ("large-file" + std::to_string(megabytes));
    fs::create_directories(directory / "site");
    std::ofstream(directory / "site" / "index.html", std::ios::binary)
        << "<p>Write to jane@example.org</p>";
    const fs::path dump = directory / "site" / "backup.sql";
    {
        std::ofstream out(dump, std::ios::binary);
        const std::string line = "INSERT INTO log VALUES (1, '" + std::string(80, 'x') + "');\n";
        std::string megabyte;
        while (megabyte.size() + line.size() < 1024 * 1024) {
            megabyte += line;
        }
        for (std::size_t k = 0; k < megabytes; ++k) {
            out << megabyte << (k % 64 == 0 ? "contact jane@example.org\n" : "");
        }
    }
    double peak = 0;
    for (auto _ : state) {
        const auto measured = quillmoor::bench::peakBytesOf(
            {QUILLMOOR_CLI_PATH, "--pages", "--check", (directory / "site").string()}, "/dev/null",
            directory / "out", 1);
        if (!measured) {
            state.SkipWithError("the audit failed");
            break;
        }
        state.SetIterationTime(1);
        peak = *measured;
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(dump)) / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    fs::remove_all(directory);
}
BENCHMARK(BM_LargeFileBesideASite)
    ->Name("quillmoor-cli--pages/large-file-beside-a-site")
    ->Arg(4096)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
