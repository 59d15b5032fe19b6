// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SnippetComposer.h"

#include "StringSink.h"
#include "TextSink.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {
namespace {

// A sink whose buffer holds only a few bytes, as a file's buffer is small beside a long list:
// every piece of text crosses its end somewhere.
class TinyBufferSink final : public TextSink
{
public:
    // The base class works on pointers into m_buffer, so the vector must keep its size for as long
    // as the sink lives.
    explicit TinyBufferSink(std::size_t size) : m_buffer(size) { setBuffer(begin(), end()); }
    ~TinyBufferSink() override = default;

    // The bound that makeRoom() holds its callers to: a single request may fill the buffer but not
    // exceed it.
    std::size_t largestReservation() const override { return m_buffer.size(); }

    std::string finish()
    {
        // Text written since the last makeRoom() is still in the buffer and would be missing
        // without this.
        writeOut();
        return m_written;
    }

    // Counts the last write too, the one finish() makes, so read it after finish().
    int writes = 0;

protected:
    void makeRoom(std::size_t size) override
    {
        ASSERT_LE(size, m_buffer.size());
        writeOut();
    }

private:
    char* begin() { return m_buffer.data(); }
    char* end() { return m_buffer.data() + m_buffer.size(); }
    void writeOut()
    {
        // Only the part up to next() has been filled; what lies behind it is left from earlier
        // rounds.
        m_written.append(begin(), next());
        ++writes;
        setBuffer(begin(), end());
    }

    std::vector<char> m_buffer;
    std::string m_written;
};

std::string composeInto(TextSink& sink, const std::vector<std::string_view>& addresses)
{
    // A new composer for each text, so that none of its state carries over from one sink to the
    // next. The text is in the sink; the string returned is empty.
    SnippetComposer composer;
    composer.writeSnippet(addresses, sink);
    composer.writeFalseAddresses(sink);
    return {};
}

TEST(SnippetComposerTest, WritesTheSameBytesThroughAnyBufferSize)
{
    // Longer than the largest buffer below, 4096 bytes, so this address cannot fit in any of them
    // whole.
    const std::string longLocalPart(5000, 'x');
    const std::string longAddress = longLocalPart + "@example.com";
    // The views own no bytes, which is why the long address is a named string that outlives them.
    const std::vector<std::string_view> addresses = {"abc@example.com",
                                                     "\"50% off, #1?\"@example.com", longAddress};
    StringSink whole;
    composeInto(whole, addresses);
    const std::string expected = whole.take();

    for (const std::size_t size :
         {TextSink::SmallestReservation, TextSink::SmallestReservation + 33, std::size_t{4096}}) {
        TinyBufferSink tiny(size);
        composeInto(tiny, addresses);
        EXPECT_EQ(tiny.finish(), expected) << "buffer of " << size << " bytes";
        // No write carries more than the buffer holds: 10,000 bytes through 4,096 take at least 3
        // writes, where the division gives 2.
        EXPECT_GT(tiny.writes, static_cast<int>(expected.size() / size)) << size;
    }
}

TEST(SnippetComposerTest, GoldenTextThroughASmallBuffer)
{
    // The same addresses and golden file as in SnippetGeneratorTest, so both ways to the text must
    // agree.
    const std::vector<std::string_view> addresses = {"abc@example.com",
                                                     "Mixed_Case-9@sub.example.co.uk", "a~#@c.com"};
    TinyBufferSink tiny(64);
    composeInto(tiny, addresses);
    EXPECT_EQ(tiny.finish(), testing::readGolden("three-addresses-with-false-addresses.txt"));
}

TEST(StringSinkTest, TakeEmptiesTheSink)
{
    StringSink sink;
    sink.append("first");
    EXPECT_EQ(sink.take(), "first");
    EXPECT_EQ(sink.take(), "");
    // Appending after take() shows that the sink can be used again, and with far more text than
    // before.
    sink.append(std::string(100'000, 'y'));
    EXPECT_EQ(sink.take(), std::string(100'000, 'y'));
}

} // namespace
} // namespace quillmoor
