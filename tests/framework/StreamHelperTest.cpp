// Streams to text and back, copying in chunks, and reading a stream whole.
#include "framework/StreamHelper.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Zarn::Core::MemoryStream;
using Zarn::Core::StreamHelper;

// Exercises the stream helpers on in-memory streams: decoding text by its byte order mark,
// wrapping a string in a fixed-size stream, copying in chunks and reading a stream whole. The two
// byte builders supply the input, and a recording stream exposes the chunk sizes that a copy's
// result alone would hide. Position and ownership matter throughout: reading as text or as an
// array starts at the beginning, while copying starts at the current position, and only the text
// reader closes its stream.
std::vector<std::uint8_t> BytesOf(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

// The values wrap after 255, so byte 300 holds 300 - 256 = 44.
std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

/// Remembers the size of each write.
class RecordingStream : public MemoryStream {
  public:
    bool Write(std::span<const std::uint8_t> bytes) override {
        // Noted before the write is passed on, so the list holds attempts, whether or not they
        // succeed.
        writes.push_back(bytes.size());
        return MemoryStream::Write(bytes);
    }
    std::vector<std::size_t> writes;
};

TEST(StreamHelper, TextIsReadInTheEncodingItsByteOrderMarkNames) {
    // UTF-32 LE's mark FF FE 00 00 begins with UTF-16 LE's FF FE, so the longer one has to be
    // recognised first. Broken input becomes U+FFFD (EF BF BD): a surrogate without its partner, a
    // single leftover byte, or 00 11 00 00, which is 0x110000 and one past the last code point.
    // The characters around it survive.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* text;
    };
    // "é€😀" is C3 A9, E2 82 AC, F0 9F 98 80 in UTF-8; U+00E9, U+20AC, U+1F600.
    const Case cases[] = {
        {"no mark", BytesOf({'h', 0xC3, 0xA9}), "h\xC3\xA9"},
        {"UTF-8 mark", BytesOf({0xEF, 0xBB, 0xBF, 'h', 'i'}), "hi"},
        {"UTF-8 mark only", BytesOf({0xEF, 0xBB, 0xBF}), ""},
        {"mark not at the start", BytesOf({'a', 0xEF, 0xBB, 0xBF}), "a\xEF\xBB\xBF"},
        {"UTF-16 LE", BytesOf({0xFF, 0xFE, 'h', 0, 0xE9, 0, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}),
         "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"UTF-16 BE", BytesOf({0xFE, 0xFF, 0, 'h', 0xD8, 0x3D, 0xDE, 0x00}), "h\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate and half a unit", BytesOf({0xFF, 0xFE, 0x3D, 0xD8, 'a', 0, 'b'}),
         "\xEF\xBF\xBD"
         "a\xEF\xBF\xBD"},
        {"UTF-32 LE", BytesOf({0xFF, 0xFE, 0, 0, 0x00, 0xF6, 0x01, 0, 'h', 0, 0, 0}),
         "\xF0\x9F\x98\x80h"},
        {"UTF-32 BE", BytesOf({0, 0, 0xFE, 0xFF, 0, 0, 0x20, 0xAC, 0, 0x11, 0, 0}),
         "\xE2\x82\xAC\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream stream(c.bytes);
        stream.Seek(c.bytes.size());  // read from the start whatever the position
        EXPECT_EQ(StreamHelper::StreamToString(stream), c.text);
        // Reading as text uses the stream up: it is closed afterwards.
        EXPECT_FALSE(stream.IsOpen());
    }
}

TEST(StreamHelper, StringBecomesAFixedSizeStreamOfItsBytesAtTheStart) {
    const std::string text = "h\xC3\xA9llo";
    const auto stream = StreamHelper::StringToStream(text);
    EXPECT_EQ(stream->Position(), 0u);
    EXPECT_EQ(stream->Bytes(), std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_TRUE(stream->Write(BytesOf({'H'})));  // overwriting is allowed
    // Moves to the end, where even one more byte would need the stream to grow.
    stream->Seek(text.size());
    EXPECT_FALSE(stream->Write(BytesOf({'!'})));  // growing is not
    EXPECT_EQ(stream->Length(), text.size());
    EXPECT_EQ(StreamHelper::StreamToString(*stream), "H\xC3\xA9llo");
}

TEST(StreamHelper, CopyMovesTheRestOfTheInputInChunksOfAtMost16384Bytes) {
    struct Case {
        std::size_t size;
        std::size_t from;
        std::vector<std::size_t> writes;
    };
    // Only what follows the start position counts: 40000 - 100 = 39900 bytes make two chunks of
    // 16384 and a rest of 7132. With nothing left to copy, no empty write may occur.
    const Case cases[] = {
        {0, 0, {}},
        {16384, 0, {16384}},
        {16385, 0, {16384, 1}},
        {40000, 100, {16384, 16384, 7132}},
        {500, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::vector<std::uint8_t> bytes = Counting(c.size);
        MemoryStream input(bytes);
        input.Seek(c.from);
        RecordingStream output;
        StreamHelper::CopyTo(input, output);
        EXPECT_EQ(output.writes, c.writes);
        EXPECT_EQ(output.Bytes(), std::vector<std::uint8_t>(bytes.begin() + c.from, bytes.end()));
        EXPECT_EQ(input.Position(), c.size);
    }
}

TEST(StreamHelper, CopyStopsWhereTheOutputIsFull) {
    MemoryStream input(Counting(40000));
    // Has a fixed size of 20000, so after one chunk 3616 bytes remain and the second chunk is
    // refused whole, not written in part.
    MemoryStream output(std::vector<std::uint8_t>(20000));
    StreamHelper::CopyTo(input, output);
    EXPECT_EQ(output.Position(), 16384u);  // the second chunk did not fit
    // The refused chunk had already been read, so the input stands one chunk ahead of the output:
    // 2 * 16384 = 32768.
    EXPECT_EQ(input.Position(), 32768u);
}

TEST(StreamHelper, ToArrayReadsEverythingFromTheStartAndLeavesTheStreamOpen) {
    const std::vector<std::uint8_t> bytes = Counting(20000);
    MemoryStream stream(bytes);
    // Starts away from the beginning to show that the position does not shorten the result.
    stream.Seek(123);
    EXPECT_EQ(StreamHelper::ToArray(stream), bytes);
    EXPECT_TRUE(stream.IsOpen());
    stream.Close();
    EXPECT_TRUE(StreamHelper::ToArray(stream).empty());  // a closed stream reads nothing
}

}  // namespace
