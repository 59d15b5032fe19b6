// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "WorkDirectory.h"

#include <string>

#include <unistd.h>

namespace quillmoor::bench {
namespace {

// Makes one folder under the system's temporary directory at the first call of workDirectory, and
// removes it with its contents when the static object is destroyed at normal exit. The process id
// in the name keeps runs that go on at the same time apart.
class RemovedAtExit
{
public:
    RemovedAtExit() : m_path(std::filesystem::temp_directory_path() / folderName())
    {
        std::filesystem::create_directories(m_path);
    }
    ~RemovedAtExit()
    {
        // Given an error code, remove_all stores a file system error there and does not throw it
        // out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    RemovedAtExit(const RemovedAtExit&) = delete;
    RemovedAtExit& operator=(const RemovedAtExit&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    static std::string folderName()
    {
        std::string name = "quillmoor-bench-";
        name += std::to_string(getpid());
        return name;
    }

    std::filesystem::path m_path;
};

} // namespace

const std::filesystem::path& workDirectory()
{
    static const RemovedAtExit directory;
    return directory.path();
}

} // namespace quillmoor::bench
