// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace quillmoor {

// Where generated text goes: a buffer that a subclass empties or enlarges when it is full, so
// that the text is written as it is made (StringSink keeps it all, the command-line tool writes
// it to a file). The composer writes small pieces with append() and runs of escapes straight
// into the buffer through reserve() and commit().
class TextSink
{
public:
    virtual ~TextSink() = default;
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    void append(std::string_view text)
    {
        if (text.size() > room()) {
            appendInPieces(text);
            return;
        }
        std::memcpy(m_next, text.data(), text.size());
        m_next += text.size();
    }

    // Room for at least size bytes, which must not exceed largestReservation(); the text written
    // there counts once commit() is given its end.
    char* reserve(std::size_t size)
    {
        if (size > room()) {
            makeRoom(size);
        }
        return m_next;
    }
    void commit(char* end) { m_next = end; }

    // What one reserve() may ask for at most: no less than SmallestReservation, which covers
    // every fixed piece of a line that the composer reserves at once.
    static constexpr std::size_t SmallestReservation = 64;
    virtual std::size_t largestReservation() const = 0;

protected:
    TextSink() = default;

    // Makes room for at least size bytes, by writing the buffer out or by enlarging it, and calls
    // setBuffer() with the new free space.
    virtual void makeRoom(std::size_t size) = 0;

    void setBuffer(char* next, char* end)
    {
        m_next = next;
        m_end = end;
    }
    char* next() const { return m_next; }

private:
    std::size_t room() const { return static_cast<std::size_t>(m_end - m_next); }
    void appendInPieces(std::string_view text);

    char* m_next = nullptr;
    char* m_end = nullptr;
};

} // namespace quillmoor
