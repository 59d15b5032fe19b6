// quillmoor-cli as a site build runs it: a whole process reading 100,000 addresses.

#include "SampleAddresses.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int AddressCount = 100'000;

void BM_CliProcess(benchmark::State& state)
{
    char inputPath[] = "/tmp/quillmoor-bench-XXXXXX";
    const int input = mkstemp(inputPath);
    {
        std::ofstream lines(inputPath, std::ios::binary);
        for (const std::string& address : quillmoor::bench::validAddresses(AddressCount)) {
            lines << address << '\n';
        }
    }

    char* const argv[] = {const_cast<char*>(QUILLMOOR_CLI_PATH), nullptr};
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, QUILLMOOR_CLI_PATH, &actions, nullptr, argv, environ) == 0) {
            waitpid(child, &status, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
        if (status != 0) {
            state.SkipWithError("quillmoor-cli failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * AddressCount);
    close(input);
    std::remove(inputPath);
}
BENCHMARK(BM_CliProcess)
    ->Name("quillmoor-cli/100000-addresses")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
