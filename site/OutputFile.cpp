// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OutputFile.h"

#include "Messages.h"

#include "FileIo.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor::site {
namespace {

// The process's umask, read once: reading it means setting it, and two threads that each set it
// to 0 and back could leave it at 0 for the files that follow.
mode_t processUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A new file gets the permissions of any file the user creates (0666 less the umask), not
// mkstemp's 0600, which a web server could not read.
mode_t newFileMode()
{
    static const mode_t mask = processUmask();
    return 0666 & ~mask;
}

// The replacement belongs to whoever owned the file, so that a web server that reads through
// the group still can. Only root may give a file away; others keep what chown allows, as
// sed -i does.
void takeOwnership(int descriptor, const OutputTarget& target)
{
    if (::fchown(descriptor, target.owner, target.group) != 0) {
        [[maybe_unused]] const int ignored =
            ::fchown(descriptor, static_cast<uid_t>(-1), target.group);
    }
}

int openTemporaryBeside(const std::string& target, std::string& temporary)
{
    const std::filesystem::path targetPath(target);
    // Hidden, so that a site generator or a web server passing over the folder ignores it.
    // Appended piece by piece: GCC 12 warns, wrongly, about "." + name at -O3.
    std::string temporaryName = ".";
    temporaryName += targetPath.filename().string();
    temporaryName += ".XXXXXX";
    const std::filesystem::path temporaryPath = targetPath.parent_path() / temporaryName;
    std::string pattern = temporaryPath.string();
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    temporary = pattern;
    return descriptor;
}

} // namespace

std::optional<OutputFile> OutputFile::create(const std::string& path, std::string& failure)
{
    const std::optional<OutputTarget> target = resolveOutput(path);
    if (!target) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    switch (target->kind) {
    case OutputTarget::Kind::Folder:
        failure = tr("it is a folder");
        return std::nullopt;
    case OutputTarget::Kind::Stream: {
        const int descriptor =
            ::open(target->path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0) {
            failure = std::strerror(errno);
            return std::nullopt;
        }
        return OutputFile(target->path, {}, descriptor);
    }
    case OutputTarget::Kind::RegularFile:
        if (target->readOnly) {
            failure = tr("it is read-only");
            return std::nullopt;
        }
        break;
    case OutputTarget::Kind::NewFile:
        break;
    }

    std::string temporary;
    const int descriptor = openTemporaryBeside(target->path, temporary);
    if (descriptor < 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    OutputFile file(target->path, std::move(temporary), descriptor);
    if (target->kind == OutputTarget::Kind::RegularFile) {
        takeOwnership(descriptor, *target);
        file.m_otherLinks = target->links - 1;
    }
    // After chown, which clears the set-user-ID and set-group-ID bits.
    const mode_t mode =
        target->kind == OutputTarget::Kind::RegularFile ? target->mode : newFileMode();
    if (::fchmod(descriptor, mode) != 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    return file;
}

OutputFile::OutputFile(std::string target, std::string temporary, int descriptor)
    : m_target(std::move(target)), m_temporary(std::move(temporary)), m_descriptor(descriptor)
{
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : m_target(std::move(other.m_target)), m_temporary(std::move(other.m_temporary)),
      m_descriptor(std::exchange(other.m_descriptor, -1)), m_otherLinks(other.m_otherLinks)
{
}

OutputFile::~OutputFile()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        if (!m_temporary.empty()) {
            ::unlink(m_temporary.c_str());
        }
    }
}

bool OutputFile::commit()
{
    if (m_temporary.empty()) {
        return ::close(std::exchange(m_descriptor, -1)) == 0;
    }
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

std::optional<nlink_t> replaceFile(const std::string& path, std::string_view text,
                                   std::string& failure)
{
    std::optional<OutputFile> file = OutputFile::create(path, failure);
    if (!file) {
        return std::nullopt;
    }
    if (!writeAll(file->descriptor(), text) || !file->commit()) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    return file->otherLinks();
}

} // namespace quillmoor::site
