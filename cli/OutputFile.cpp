// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor::cli {
namespace {

// The file a path names, through any symbolic links, so that a link keeps pointing to it.
std::string resolvedTarget(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        const auto target = std::filesystem::canonical(path, error);
        if (!error) {
            return target.string();
        }
    }
    return path;
}

// The replacement keeps the permissions of the file it replaces; a new file gets those of any
// file the user creates (0666 less the umask), not mkstemp's 0600, which a web server could not
// read.
mode_t permissionsFor(const std::string& target)
{
    struct stat existing
    {
    };
    if (::stat(target.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<OutputFile> OutputFile::create(const std::string& path)
{
    const std::string target = resolvedTarget(path);
    const std::filesystem::path targetPath(target);
    // Hidden, so that a site generator or a web server passing over the folder ignores it.
    std::string temporaryName = ".";
    temporaryName += targetPath.filename().string();
    temporaryName += ".XXXXXX";
    const std::filesystem::path temporaryPath = targetPath.parent_path() / temporaryName;
    std::string temporary = temporaryPath.string();
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back('\0');

    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    temporary.assign(pattern.data());
    if (::fchmod(descriptor, permissionsFor(target)) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        errno = error;
        return std::nullopt;
    }
    return OutputFile(target, std::move(temporary), descriptor);
}

OutputFile::OutputFile(std::string target, std::string temporary, int descriptor)
    : m_target(std::move(target)), m_temporary(std::move(temporary)), m_descriptor(descriptor)
{
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : m_target(std::move(other.m_target)), m_temporary(std::move(other.m_temporary)),
      m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

OutputFile::~OutputFile()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        ::unlink(m_temporary.c_str());
    }
}

bool OutputFile::commit()
{
    // On disk before it takes the file's place, so that a crash leaves the old text or the new.
    const bool written = ::fsync(m_descriptor) == 0;
    const int error = errno;
    const bool closed = ::close(std::exchange(m_descriptor, -1)) == 0;
    if (written && closed && ::rename(m_temporary.c_str(), m_target.c_str()) == 0) {
        return true;
    }
    const int reason = written ? errno : error;
    ::unlink(m_temporary.c_str());
    errno = reason;
    return false;
}

} // namespace quillmoor::cli
