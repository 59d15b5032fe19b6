// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor::site {

// Reads the rest of the stream after what text holds; where it is a file, into one piece of the
// file's size. False, with
// errno set, when a read failed.
bool readAll(int descriptor, std::string& text);

// Writes all of text, however the writes are cut short. False, with errno set, when one failed.
bool writeAll(int descriptor, std::string_view text);

// Reads on from where the descriptor stands until bytes holds size more or the file ends, which
// ended tells. False, with errno set, where the file could not be read.
bool readMore(int descriptor, std::string& bytes, std::size_t size, bool& ended);

// The first size bytes of a file (all of it, where it is shorter). Nothing, with errno set, where
// it could not be opened or read.
std::optional<std::string> readStart(const std::filesystem::path& path, std::size_t size);

} // namespace quillmoor::site
