// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "TextSink.h"

#include <memory>

namespace quillmoor::cli {

// Writes the text to a file descriptor through a buffer of a fixed size, as it is made. After a
// failed write the rest is dropped; failed() and error() tell.
class FileDescriptorSink final : public TextSink
{
public:
    static constexpr std::size_t BufferSize = 256 * 1024;

    explicit FileDescriptorSink(int descriptor);

    std::size_t largestReservation() const override { return BufferSize; }

    // Writes out what the buffer holds; false when any write failed.
    bool flush();
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

protected:
    void makeRoom(std::size_t size) override;

private:
    void writeOut();

    int m_descriptor;
    int m_error = 0;
    std::unique_ptr<char[]> m_buffer;
};

} // namespace quillmoor::cli
