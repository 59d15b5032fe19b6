// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ProcessRunner.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::testing {
namespace {

// Files rather than pipes, so that large inputs and outputs cannot block one another.
class TemporaryFile
{
public:
    TemporaryFile()
    {
        // mkstemp fills in the X's in place, so the pattern must be a writable array, and it
        // creates the file at once.
        char pattern[] = "/tmp/quillmoor-test-XXXXXX";
        const int descriptor = mkstemp(pattern);
        if (descriptor < 0) {
            throw std::runtime_error("cannot create a temporary file");
        }
        // Later steps open the file again by its path, so this descriptor is not needed.
        close(descriptor);
        m_path = pattern;
    }
    ~TemporaryFile() { std::remove(m_path.c_str()); }
    // A copy would remove the same file, perhaps while the other object still uses it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return m_path; }

    // The unnamed stream closes at the end of the statement, so the text is written out before a
    // child opens the file.
    void write(const std::string& text) const { std::ofstream(m_path, std::ios::binary) << text; }

    std::string read() const
    {
        std::ifstream file(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::string m_path;
};

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& standardInput)
{
    TemporaryFile input;
    TemporaryFile output;
    TemporaryFile error;
    input.write(standardInput);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens take place in the child before the program starts. The files already exist, so
    // neither O_CREAT nor a mode is needed.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.path().c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error.path().c_str(), O_WRONLY, 0);

    // The pointers borrow from program and arguments, which outlive the spawn. The first entry is
    // the program itself, by convention.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn does not search PATH and returns an error number, so zero means success.
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    // The outputs are complete only once the child has ended, so the wait comes before the reads.
    waitpid(child, &status, 0);

    ProcessResult result;
    // A child ended by signal 9 gives 128 + 9 = 137, as a shell would report it.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.standardOutput = output.read();
    result.standardError = error.read();
    return result;
}

} // namespace quillmoor::testing
