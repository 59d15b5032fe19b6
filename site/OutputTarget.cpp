// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "OutputTarget.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor::site {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path.
constexpr int MostLinksFollowed = 40;

// Resolves every link and ".." in the folder part of a path. A bare name such as "page.html" has
// an empty parent, which realpath would refuse, so "." stands in for it. On failure errno is left
// as realpath set it, for the caller to report.
std::optional<std::string> realFolder(const fs::path& folder)
{
    const std::unique_ptr<char, void (*)(void*)> real(
        ::realpath(folder.empty() ? "." : folder.c_str(), nullptr), std::free);
    if (!real) {
        return std::nullopt;
    }
    return std::string(real.get());
}

// Files in /proc stand for open files, pipes and terminals, whatever their link says.
bool isUnderProc(const std::string& folder)
{
    return folder == "/proc" || folder.starts_with("/proc/");
}

std::optional<fs::path> linkTarget(const fs::path& link)
{
    // readlink adds no terminating null and cuts a long target short without an error. The result
    // is therefore built from the length, and a completely filled buffer counts as too long, with
    // errno set by hand because the call itself succeeded.
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (length < 0) {
        return std::nullopt;
    }
    if (static_cast<std::size_t>(length) >= buffer.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return fs::path(std::string(buffer.data(), static_cast<std::size_t>(length)));
}

OutputTarget existingFile(const std::string& path, const struct stat& status)
{
    OutputTarget target;
    target.path = path;
    if (S_ISDIR(status.st_mode)) {
        target.kind = OutputTarget::Kind::Folder;
    } else if (!S_ISREG(status.st_mode)) {
        target.kind = OutputTarget::Kind::Stream;
    } else {
        target.kind = OutputTarget::Kind::RegularFile;
        // Keeps the permission bits with setuid, setgid and sticky, and drops the file type bits.
        target.mode = status.st_mode & 07777;
        target.owner = status.st_uid;
        target.group = status.st_gid;
        target.links = status.st_nlink;
        target.readOnly = isReadOnly(AT_FDCWD, path, status.st_mode);
    }
    return target;
}

} // namespace

bool isReadOnly(int folder, const std::string& name, mode_t mode)
{
    // No write bit at all protects a file from everyone, root included, as it would from an
    // editor; renaming over it would otherwise go round that protection.
    return (mode & 0222) == 0 ||
           ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0;
}

std::optional<OutputTarget> resolveOutput(const std::string& path)
{
    fs::path current(path);
    // The bound is inclusive: forty passes may each follow a link, and the pass after them looks
    // at what the last link points to. If that is a link too, the loop ends in ELOOP.
    for (int followed = 0; followed <= MostLinksFollowed; ++followed) {
        if (!current.has_filename()) {
            // "public/": only a folder can be meant.
            struct stat status
            {
            };
            if (::stat(current.c_str(), &status) != 0) {
                return std::nullopt;
            }
            return existingFile(current.string(), status);
        }
        const auto folder = realFolder(current.parent_path());
        if (!folder) {
            return std::nullopt;
        }
        // /dev/stdout usually gets here on a second pass, once its link has led into /proc. The
        // path returned is the one first given, not the link's target.
        if (isUnderProc(*folder)) {
            return OutputTarget{OutputTarget::Kind::Stream, path};
        }
        const fs::path file = fs::path(*folder) / current.filename();
        struct stat status
        {
        };
        // lstat looks at the link itself. A dangling link thus ends in NewFile at the place it
        // points to.
        if (::lstat(file.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                return std::nullopt;
            }
            return OutputTarget{OutputTarget::Kind::NewFile, file.string()};
        }
        if (!S_ISLNK(status.st_mode)) {
            return existingFile(file.string(), status);
        }
        const auto target = linkTarget(file);
        if (!target) {
            return std::nullopt;
        }
        // A relative target counts from the folder that holds the link, not from the working
        // directory. For /srv/a.html linked to ../b.html, the next pass starts from /srv/../b.html
        // and realpath removes the "..".
        current = target->is_absolute() ? *target : fs::path(*folder) / *target;
    }
    errno = ELOOP;
    return std::nullopt;
}

} // namespace quillmoor::site
