// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <optional>
#include <string>

namespace quillmoor::cli {

// A file that is replaced whole or not at all. The text goes to a temporary file beside it,
// which takes the place of the file only on commit(); until then, and whatever goes wrong, the
// file keeps what it held. A symbolic link is followed: the file it points to is replaced.
class OutputFile
{
public:
    // Creates the temporary file; nothing when that fails, with errno telling why.
    static std::optional<OutputFile> create(const std::string& path);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~OutputFile();

    int descriptor() const { return m_descriptor; }

    // Puts the written text in the file's place. False, with errno set, when it could not; the
    // file then keeps what it held.
    bool commit();

private:
    OutputFile(std::string target, std::string temporary, int descriptor);

    std::string m_target;
    std::string m_temporary;
    int m_descriptor = -1;
};

} // namespace quillmoor::cli
