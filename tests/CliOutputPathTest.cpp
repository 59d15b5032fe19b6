// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Every kind of path an output may name: files are replaced whole, anything else is written into
// and stays what it was.

#include "ProcessRunner.h"

#include "GoldenFile.h"
#include "SnippetComposer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quillmoor {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        char pattern[] = "/tmp/quillmoor-output-XXXXXX";
        m_path = ::mkdtemp(pattern);
    }
    ~TemporaryFolder() { fs::remove_all(m_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Reads a FIFO from its own thread, as a reader at the other end of a pipeline does.
class FifoReader
{
public:
    explicit FifoReader(fs::path fifo)
        : m_fifo(std::move(fifo)), m_thread([this] { m_text = readFile(m_fifo); })
    {
    }
    ~FifoReader()
    {
        // Lets the reader go where no writer ever came.
        const int unblock = ::open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK);
        m_thread.join();
        if (unblock >= 0) {
            ::close(unblock);
        }
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    std::string text()
    {
        m_thread.join();
        m_thread = std::thread([] {});
        return m_text;
    }

private:
    fs::path m_fifo;
    std::string m_text;
    std::thread m_thread;
};

// What one output option writes, given the path of its output.
struct OutputOption
{
    const char* name;
    std::function<std::vector<std::string>(const std::string&)> arguments;
    std::function<std::string()> text;
};

const OutputOption Output{"Output",
                          [](const std::string& path) {
                              return std::vector<std::string>{"-o", path, "jane.doe@example.org"};
                          },
                          [] {
                              return testing::readGolden("one-address.txt");
                          }};
const OutputOption WriteDecoder{"WriteDecoder",
                                [](const std::string& path) {
                                    return std::vector<std::string>{"--write-decoder", path};
                                },
                                [] {
                                    return std::string(DecoderScript);
                                }};

// A case lays out the path in a fresh folder, runs the tool and checks what became of it.
struct PathCase
{
    const char* name;
    int exitStatus;
    std::function<void(const fs::path& folder, const OutputOption& option)> run;
};

ProcessResult runCli(const std::vector<std::string>& arguments)
{
    return testing::runProcess(QUILLMOOR_CLI_PATH, arguments);
}

void expectSucceeded(const ProcessResult& result)
{
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
}

const std::vector<PathCase> PathCases = {
    {"NewFile", 0,
     [](const fs::path& folder, const OutputOption& option) {
         const fs::path path = folder / "new.html";
         expectSucceeded(runCli(option.arguments(path)));
         EXPECT_EQ(readFile(path), option.text());
         const mode_t mask = ::umask(0);
         ::umask(mask);
         EXPECT_EQ(fs::status(path).permissions(), fs::perms(0666 & ~mask));
     }},
    {"RegularFile", 0,
     [](const fs::path& folder, const OutputOption& option) {
         const fs::path path = folder / "page.html";
         writeFile(path, "old");
         fs::permissions(path, fs::perms(0640));
         expectSucceeded(runCli(option.arguments(path)));
         EXPECT_EQ(readFile(path), option.text());
         EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
     }},
    {"SymlinkToFile", 0,
     [](const fs::path& folder, const OutputOption& option) {
         fs::create_directory(folder / "real");
         writeFile(folder / "real" / "page.html", "old");
         fs::create_symlink("real/page.html", folder / "link.html");
         expectSucceeded(runCli(option.arguments(folder / "link.html")));
         EXPECT_TRUE(fs::is_symlink(folder / "link.html"));
         EXPECT_EQ(readFile(folder / "real" / "page.html"), option.text());
     }},
    {"DanglingSymlink", 0,
     [](const fs::path& folder, const OutputOption& option) {
         // As a shell's redirection does: the file the link names is made.
         fs::create_symlink("made.html", folder / "link.html");
         expectSucceeded(runCli(option.arguments(folder / "link.html")));
         EXPECT_TRUE(fs::is_symlink(folder / "link.html"));
         EXPECT_EQ(readFile(folder / "made.html"), option.text());
     }},
    {"FifoWithReader", 0,
     [](const fs::path& folder, const OutputOption& option) {
         const fs::path fifo = folder / "pipe";
         ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
         FifoReader reader(fifo);
         expectSucceeded(runCli(option.arguments(fifo)));
         EXPECT_EQ(reader.text(), option.text());
         EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
     }},
    {"CharacterDevice", 0,
     [](const fs::path& folder, const OutputOption& option) {
         const fs::path device = folder / "null";
         if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
             GTEST_SKIP() << "cannot make a device here (" << std::strerror(errno)
                          << "); run the tests as root to cover it";
         }
         expectSucceeded(runCli(option.arguments(device)));
         EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device)));
     }},
    {"DevStdout", 0,
     [](const fs::path&, const OutputOption& option) {
         const ProcessResult result = runCli(option.arguments("/dev/stdout"));
         expectSucceeded(result);
         EXPECT_EQ(result.standardOutput, option.text());
         EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
         EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));
     }},
    {"Folder", 2,
     [](const fs::path& folder, const OutputOption& option) {
         const ProcessResult result = runCli(option.arguments(folder.string()));
         EXPECT_EQ(result.exitStatus, 2);
         EXPECT_NE(result.standardError.find("names a folder, not a file: " + folder.string()),
                   std::string::npos)
             << result.standardError;
         EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
         EXPECT_TRUE(fs::is_empty(folder));
     }},
    {"ReadOnlyFile", 1,
     [](const fs::path& folder, const OutputOption& option) {
         const fs::path path = folder / "page.html";
         writeFile(path, "old");
         fs::permissions(path, fs::perms(0444));
         const ProcessResult result = runCli(option.arguments(path));
         EXPECT_EQ(result.exitStatus, 1);
         EXPECT_EQ(result.standardError,
                   "quillmoor-cli: cannot write " + path.string() + ": it is read-only\n");
         EXPECT_EQ(readFile(path), "old");
         EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), {}),
                   std::vector<fs::path>{path});
     }},
};

class CliOutputPathTest : public ::testing::TestWithParam<std::tuple<OutputOption, PathCase>>
{
};

TEST_P(CliOutputPathTest, WritesWithoutTurningItIntoAnotherKindOfFile)
{
    const auto& [option, pathCase] = GetParam();
    TemporaryFolder folder;
    pathCase.run(folder.path(), option);
}

INSTANTIATE_TEST_SUITE_P(Paths, CliOutputPathTest,
                         ::testing::Combine(::testing::Values(Output, WriteDecoder),
                                            ::testing::ValuesIn(PathCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace quillmoor
