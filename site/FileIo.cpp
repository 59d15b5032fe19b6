// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "FileIo.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor::site {

// Reads the whole stream; where it is a file, into one piece of the file's size.
bool readAll(int descriptor, std::string& text)
{
    struct stat status
    {
    };
    // Only a regular file has a size to go by. What counts is what is left of it: for a file of
    // 10000 bytes that stands at 2000, room for 8000 more is reserved. The size is just a hint, as
    // the loop reads until the end whatever it says.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        const off_t position = ::lseek(descriptor, 0, SEEK_CUR);
        if (position >= 0 && status.st_size > position) {
            text.reserve(text.size() + static_cast<std::size_t>(status.st_size - position));
        }
    }
    while (true) {
        ssize_t count = 0;
        if (text.size() < text.capacity()) {
            // Reads straight into the string's spare room: it is stretched to its capacity, then
            // cut back to what really arrived. A failed read counts as 0 bytes here, so text keeps
            // what it held before.
            const std::size_t used = text.size();
            text.resize(text.capacity());
            count = ::read(descriptor, text.data() + used, text.size() - used);
            text.resize(used + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        } else {
            // Full: a small read first, so that the end of a file costs no larger piece.
            char more[1 << 16];
            count = ::read(descriptor, more, sizeof more);
            if (count > 0) {
                text.append(more, static_cast<std::size_t>(count));
            }
        }
        if (count == 0) {
            return true;
        }
        // An interrupted read is tried again; any other failure ends the loop with errno as read()
        // left it.
        if (count < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool writeAll(int descriptor, std::string_view text)
{
    // write() may take fewer bytes than it is given, so the rest is offered again until none is
    // left. Empty text succeeds without a write.
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Appends to bytes, and on failure keeps what had arrived before it.
bool readMore(int descriptor, std::string& bytes, std::size_t size, bool& ended)
{
    const std::size_t before = bytes.size();
    bytes.resize(before + size);
    std::size_t filled = before;
    // Set only when a read returns 0. A file of exactly size bytes therefore leaves it false, and
    // the next call adds nothing and sets it to true.
    ended = false;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            bytes.resize(filled);
            return false;
        }
        if (count == 0) {
            ended = true;
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    // Cuts off the part of the stretched string that no read filled.
    bytes.resize(filled);
    return true;
}

std::optional<std::string> readStart(const std::filesystem::path& path, std::size_t size)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::string start;
    bool ended = false;
    const bool read = readMore(descriptor, start, size, ended);
    // Kept because close() may change errno, which the caller is to find as the failed read left
    // it.
    const int error = errno;
    ::close(descriptor);
    if (!read) {
        errno = error;
        return std::nullopt;
    }
    return start;
}

} // namespace quillmoor::site
