// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace quillmoor::site {

// What writing to a path means, found before anything is written. A file (new or regular) is
// replaced whole through a temporary file beside it; anything else that can be written (a FIFO,
// a device, a socket, a link into /proc or /dev/fd such as /dev/stdout) is written into as it
// is, since renaming over it would put a plain file in its place. Symbolic links are followed:
// the file a link points to is replaced, and the link stays a link.
struct OutputTarget
{
    enum class Kind { NewFile, RegularFile, Stream, Folder };

    Kind kind = Kind::NewFile;
    // The file at the end of any links, or for a stream the path as it was given.
    std::string path;
    // Of an existing regular file: what its replacement keeps, and whether it may be replaced.
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 1;
    bool readOnly = false;
};

// Whether the regular file name in the folder (a descriptor, or AT_FDCWD for a path) of the given
// mode may not be replaced: it has no write bit at all, or the user may not write it.
bool isReadOnly(int folder, const std::string& name, mode_t mode);

// Nothing, with errno set, where the path cannot be followed: a missing folder, a loop of links.
std::optional<OutputTarget> resolveOutput(const std::string& path);

} // namespace quillmoor::site
