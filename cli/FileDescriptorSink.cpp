// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "FileDescriptorSink.h"

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

namespace quillmoor::cli {

FileDescriptorSink::FileDescriptorSink(int descriptor)
    : m_descriptor(descriptor), m_buffer(new char[BufferSize])
{
    setBuffer(m_buffer.get(), m_buffer.get() + BufferSize);
}

bool FileDescriptorSink::flush()
{
    writeOut();
    return !failed();
}

void FileDescriptorSink::makeRoom(std::size_t size)
{
    if (size > BufferSize) {
        // The composer never asks for more than largestReservation().
        std::abort();
    }
    writeOut();
}

void FileDescriptorSink::writeOut()
{
    const char* pending = m_buffer.get();
    const char* const end = next();
    while (m_error == 0 && pending < end) {
        const ssize_t written =
            ::write(m_descriptor, pending, static_cast<std::size_t>(end - pending));
        if (written >= 0) {
            pending += written;
        } else if (errno != EINTR) {
            m_error = errno;
        }
    }
    setBuffer(m_buffer.get(), m_buffer.get() + BufferSize);
}

} // namespace quillmoor::cli
