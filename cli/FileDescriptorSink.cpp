// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "FileDescriptorSink.h"

#include "FileIo.h"

#include <cerrno>
#include <cstdlib>

namespace quillmoor::cli {

using site::writeAll;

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
    // A request for exactly BufferSize still fits, because writeOut() hands back the whole buffer
    // empty.
    if (size > BufferSize) {
        // The composer never asks for more than largestReservation().
        std::abort();
    }
    writeOut();
}

void FileDescriptorSink::writeOut()
{
    // After the first failure nothing more is written, so m_error keeps that first errno.
    if (m_error == 0 && !writeAll(m_descriptor, {m_buffer.get(), next()})) {
        m_error = errno;
    }
    // Emptied even after a failure, so later text still finds room and is dropped.
    setBuffer(m_buffer.get(), m_buffer.get() + BufferSize);
}

} // namespace quillmoor::cli
