// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// A change to a page or file: length bytes at offset replaced.
struct PageEdit
{
    std::size_t offset;
    std::size_t length;
    std::string replacement;
};

// A stretch of the written text copied from the text as it was read: written bytes from written
// on are the text's from read on.
struct CopiedBytes
{
    std::size_t written;
    std::size_t length;
    std::size_t read;
};

// The text with its edits, which must not overlap, and which of its bytes are the text's own.
std::string applied(std::string_view text, std::vector<PageEdit> edits,
                    std::vector<CopiedBytes>& copied);

// Where a byte of the written text stood in the text as read, if it is the text's own.
std::optional<std::size_t> readOffset(const std::vector<CopiedBytes>& copied, std::size_t written);

// The same, where a byte that an edit wrote stands at the edit's place in the text as read.
std::size_t readPlace(const std::vector<CopiedBytes>& copied, std::size_t written);

// The edits that turned read into written, where copied says which bytes of written are read's.
std::vector<PageEdit> editsBetween(std::string_view written, std::size_t readLength,
                                   const std::vector<CopiedBytes>& copied);

} // namespace quillmoor::pages
