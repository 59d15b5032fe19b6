// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OutputFile.h"

#include "Messages.h"

#include "FileIo.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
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
void takeOwnership(int descriptor, uid_t owner, gid_t group)
{
    if (::fchown(descriptor, owner, group) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(descriptor, static_cast<uid_t>(-1), group);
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

// A name for a temporary file beside the target in a folder opened by descriptor, created there
// exclusively: nothing of that name, a link included, is opened instead.
int createTemporaryIn(int folder, const std::string& target, std::string& temporary)
{
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, Letters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name += target;
        name += '.';
        for (int k = 0; k < 6; ++k) {
            name += Letters[letter(random)];
        }
        const int descriptor = ::openat(folder, name.c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0 || errno != EEXIST) {
            temporary = name;
            return descriptor;
        }
    }
    return -1;
}

// The folder at relative below root, opened one name at a time without following links.
int openFolderWithin(const std::filesystem::path& root, const std::filesystem::path& relative)
{
    int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::filesystem::path& name : relative) {
        if (folder < 0 || name == ".") {
            continue;
        }
        const int next =
            ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        ::close(folder);
        errno = error;
        folder = next;
    }
    return folder;
}

} // namespace

std::optional<OutputFile> OutputFile::createWithin(const std::filesystem::path& root,
                                                   const std::filesystem::path& relative,
                                                   std::string& failure)
{
    const int folder = openFolderWithin(root, relative.parent_path());
    if (folder < 0) {
        failure = errno == ELOOP || errno == ENOTDIR ? tr("a folder on its path is no longer one")
                                                     : std::strerror(errno);
        return std::nullopt;
    }
    const std::string name = relative.filename().string();
    struct stat status = {};
    const auto fail = [&](std::string why) {
        ::close(folder);
        failure = std::move(why);
        return std::nullopt;
    };
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return fail(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return fail(tr("it is no longer a regular file"));
    }
    if (isReadOnly(folder, name, status.st_mode)) {
        return fail(tr("it is read-only"));
    }
    std::string temporary;
    const int descriptor = createTemporaryIn(folder, name, temporary);
    if (descriptor < 0) {
        return fail(std::strerror(errno));
    }
    OutputFile file(name, std::move(temporary), descriptor);
    file.m_folder = folder;
    file.m_otherLinks = status.st_nlink - 1;
    takeOwnership(descriptor, status.st_uid, status.st_gid);
    if (::fchmod(descriptor, status.st_mode & 07777) != 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    return file;
}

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
        takeOwnership(descriptor, target->owner, target->group);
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
    : m_folder(std::exchange(other.m_folder, AT_FDCWD)), m_target(std::move(other.m_target)),
      m_temporary(std::move(other.m_temporary)),
      m_descriptor(std::exchange(other.m_descriptor, -1)), m_otherLinks(other.m_otherLinks)
{
}

OutputFile::~OutputFile()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        if (!m_temporary.empty()) {
            ::unlinkat(m_folder, m_temporary.c_str(), 0);
        }
    }
    if (m_folder != AT_FDCWD) {
        ::close(m_folder);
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
    if (written && closed &&
        ::renameat(m_folder, m_temporary.c_str(), m_folder, m_target.c_str()) == 0) {
        return true;
    }
    const int reason = written ? errno : error;
    ::unlinkat(m_folder, m_temporary.c_str(), 0);
    errno = reason;
    return false;
}

namespace {

// Writes text into a file made for it and puts it in place: the other hard links of the file
// replaced, or nothing, with why, where the file keeps what it held.
std::optional<nlink_t> writeWhole(std::optional<OutputFile> file, std::string_view text,
                                  std::string& failure)
{
    if (!file) {
        return std::nullopt;
    }
    if (!writeAll(file->descriptor(), text) || !file->commit()) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    return file->otherLinks();
}

} // namespace

std::optional<nlink_t> replaceFile(const std::string& path, std::string_view text,
                                   std::string& failure)
{
    return writeWhole(OutputFile::create(path, failure), text, failure);
}

std::optional<nlink_t> replaceFileWithin(const std::filesystem::path& root,
                                         const std::filesystem::path& relative,
                                         std::string_view text, std::string& failure)
{
    return writeWhole(OutputFile::createWithin(root, relative, failure), text, failure);
}

} // namespace quillmoor::site
