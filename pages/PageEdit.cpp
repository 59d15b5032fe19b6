// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageEdit.h"

#include <algorithm>
#include <iterator>

namespace quillmoor::pages {

// Builds the edited text by copying the stretches between edits and recording where each copy came
// from. That record, ascending in both written and read offsets, is what the lookups search to map
// a written byte back, and what editsBetween walks to recover the edits from its gaps. New
// stretches are appended to copied, so it must come in empty.
std::string applied(std::string_view text, std::vector<PageEdit> edits,
                    std::vector<CopiedBytes>& copied)
{
    // Stable, so that insertions at the same offset keep the order they were given in.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const PageEdit& a, const PageEdit& b) { return a.offset < b.offset; });
    std::string written;
    written.reserve(text.size() + 4096);
    std::size_t from = 0;
    const auto copy = [&](std::size_t to) {
        // Recorded before the append, while written.size() is still the stretch's start.
        copied.push_back({written.size(), to - from, from});
        written.append(text.substr(from, to - from));
    };
    for (const PageEdit& edit : edits) {
        copy(edit.offset);
        written.append(edit.replacement);
        from = edit.offset + edit.length;
    }
    copy(text.size());
    return written;
}

namespace {

// The last stretch of copied bytes that starts at or before written, if any.
const CopiedBytes* copiedBefore(const std::vector<CopiedBytes>& copied, std::size_t written)
{
    auto after = std::upper_bound(
        copied.begin(), copied.end(), written,
        [](std::size_t offset, const CopiedBytes& bytes) { return offset < bytes.written; });
    return after == copied.begin() ? nullptr : &*std::prev(after);
}

} // namespace

std::optional<std::size_t> readOffset(const std::vector<CopiedBytes>& copied, std::size_t written)
{
    const CopiedBytes* bytes = copiedBefore(copied, written);
    // With "abcdef" edited to "abXYZdef", the stretches are {0, 2, 0} and {5, 3, 3}: written 6
    // gives 4, while 3 lies past the first stretch's end and gives none.
    if (bytes == nullptr || written >= bytes->written + bytes->length) {
        return std::nullopt;
    }
    return bytes->read + (written - bytes->written);
}

std::size_t readPlace(const std::vector<CopiedBytes>& copied, std::size_t written)
{
    const CopiedBytes* bytes = copiedBefore(copied, written);
    if (bytes == nullptr) {
        return 0;
    }
    // The cap puts every byte of a replacement at the edit's start: in that example, written 3
    // gives 0 + min(3, 2) = 2.
    return bytes->read + std::min(written - bytes->written, bytes->length);
}

std::vector<PageEdit> editsBetween(std::string_view written, std::size_t readLength,
                                   const std::vector<CopiedBytes>& copied)
{
    std::vector<PageEdit> edits;
    std::size_t readFrom = 0;
    std::size_t writtenFrom = 0;
    const auto editTo = [&](std::size_t read, std::size_t writtenTo) {
        // A gap on either side alone counts: read bytes only is a deletion, written bytes only an
        // insertion.
        if (read > readFrom || writtenTo > writtenFrom) {
            edits.push_back({readFrom, read - readFrom,
                             std::string(written.substr(writtenFrom, writtenTo - writtenFrom))});
        }
    };
    for (const CopiedBytes& bytes : copied) {
        editTo(bytes.read, bytes.written);
        readFrom = bytes.read + bytes.length;
        writtenFrom = bytes.written + bytes.length;
    }
    editTo(readLength, written.size());
    return edits;
}

} // namespace quillmoor::pages
