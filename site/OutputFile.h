// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "OutputTarget.h"

#include <fcntl.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quillmoor::site {

// Where text goes that must never leave a file half-written. A file is replaced whole or not at
// all: the text goes to a temporary file beside it, which takes the file's place only on
// commit(), with the file's mode, owner and group; until then, and whatever goes wrong, the file
// keeps what it held. A FIFO, a device or a link into /proc is written into as it is (see
// OutputTarget).
class OutputFile
{
public:
    // Nothing where the path cannot be written, with why in words: a folder, a read-only file,
    // or what the system said.
    static std::optional<OutputFile> create(const std::string& path, std::string& failure);
    // The regular file at relative below the folder root, reached one folder at a time from
    // root without following a link: a link swapped in for a folder or the file after the walk
    // found them cannot send the text anywhere else. Nothing, with why in words, where it
    // cannot be written.
    static std::optional<OutputFile> createWithin(const std::filesystem::path& root,
                                                  const std::filesystem::path& relative,
                                                  std::string& failure);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~OutputFile();

    int descriptor() const { return m_descriptor; }

    // The names of the replaced file other than this one: hard links, which keep the old text.
    nlink_t otherLinks() const { return m_otherLinks; }

    // Puts the written text in the file's place. False, with errno set, when it could not; the
    // file then keeps what it held.
    bool commit();

private:
    OutputFile(std::string target, std::string temporary, int descriptor);

    // The folder that the names are relative to: the working folder for paths.
    int m_folder = AT_FDCWD;
    std::string m_target;
    // Empty for a stream, which is written into directly.
    std::string m_temporary;
    int m_descriptor = -1;
    nlink_t m_otherLinks = 0;
};

// Replaces the file with text (see OutputFile): whole, or not at all. Gives how many other hard
// links the replaced file had, which keep the old text; nothing, with why in words, when the
// file keeps what it held.
std::optional<nlink_t> replaceFile(const std::string& path, std::string_view text,
                                   std::string& failure);
// The same for the regular file at relative below root, reached as createWithin() does.
std::optional<nlink_t> replaceFileWithin(const std::filesystem::path& root,
                                         const std::filesystem::path& relative,
                                         std::string_view text, std::string& failure);

} // namespace quillmoor::site
