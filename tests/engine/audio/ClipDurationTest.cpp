// Durations read from WAV and Ogg Vorbis headers, and the files that have none.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "WavFile.h"
#include "engine/audio/ClipDuration.h"

namespace engine {
namespace {

// Builds small sound files and checks the length read from their headers. WAV files come from the
// shared writer, while Ogg files are put together page by page with the helpers here. An Ogg page
// carries a granule position, a running count of samples, which divided by the rate in the
// identification packet gives seconds. The tests write to a path without an extension, so the
// format has to be told from the content.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// Appends the low `size` bytes of the value, lowest first: 44100 in 4 bytes becomes 0x44, 0xAC, 0,
// 0. The size must not exceed 8, since shifting a 64-bit value by 64 or more is undefined.
void AppendLittle(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// An Ogg page header (checksum left zero) with one segment of `packet`.
void AppendOggPage(std::vector<std::uint8_t>& bytes, std::uint64_t granule,
                   const std::vector<std::uint8_t>& packet) {
    for (char c : std::string("OggS")) {
        bytes.push_back(static_cast<std::uint8_t>(c));
    }
    bytes.push_back(0);  // version
    // Ogg's header type flags: 2 marks the first page of a stream, 4 the last.
    bytes.push_back(granule == 0 ? 2 : 4);
    AppendLittle(bytes, granule, 8);
    AppendLittle(bytes, 1, 4);  // stream serial
    AppendLittle(bytes, 0, 8);  // page sequence, checksum
    bytes.push_back(1);
    // The single entry of the segment table is one byte, and 255 would mean that the packet goes
    // on, so packets must stay under 255 bytes.
    bytes.push_back(static_cast<std::uint8_t>(packet.size()));
    bytes.insert(bytes.end(), packet.begin(), packet.end());
}

std::vector<std::uint8_t> VorbisIdentification(std::uint32_t rate) {
    // Packet type 1, the codec's name, a four-byte version and two channels make 12 bytes; the
    // rate follows them.
    std::vector<std::uint8_t> packet{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    AppendLittle(packet, rate, 4);
    packet.resize(30, 0);
    return packet;
}

class ClipDuration : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string path = (folder.Path() / "duration").string();
};

TEST_F(ClipDuration, OfWavFilesOfEveryLayout) {
    const struct {
        const char* what;
        double seconds;
        test::WavFormat format;
        std::uint32_t extraChunk;
    } cases[] = {
        {"mono 16-bit", 0.5, {8000, 1, 16}, 0},
        {"stereo 16-bit at 44.1 kHz", 1.25, {44100, 2, 16}, 0},
        {"mono 8-bit", 0.2, {22050, 1, 8}, 0},
        {"a chunk before the data", 0.75, {8000, 1, 16}, 6},
        {"an odd chunk with its pad byte", 0.75, {8000, 1, 16}, 5},
    };
    for (const auto& c : cases) {
        // The lengths come to whole frames, such as 1.25 x 44100 = 55125, so the writer's rounding
        // down costs nothing.
        test::WriteWav(path, c.seconds, c.format, c.extraChunk);
        const std::optional<double> duration = ReadClipDuration(path);
        ASSERT_TRUE(duration.has_value()) << c.what;
        EXPECT_NEAR(*duration, c.seconds, 1e-4) << c.what;
    }
}

TEST_F(ClipDuration, OfOggVorbisFromTheLastPage) {
    std::vector<std::uint8_t> bytes;
    AppendOggPage(bytes, 0, VorbisIdentification(44100));
    AppendOggPage(bytes, 44100, std::vector<std::uint8_t>(20, 7));
    AppendOggPage(bytes, 66150, std::vector<std::uint8_t>(20, 9));
    WriteBytes(path, bytes);
    const std::optional<double> duration = ReadClipDuration(path);
    ASSERT_TRUE(duration.has_value());
    // 66150 / 44100 = 1.5; stopping at the middle page would give 1.0.
    EXPECT_DOUBLE_EQ(*duration, 1.5);
}

TEST_F(ClipDuration, NoneForFilesWithoutOne) {
    std::vector<std::uint8_t> oggWithoutVorbis;
    // As long as a Vorbis identification packet and with the same first byte, but without the
    // codec's name.
    AppendOggPage(oggWithoutVorbis, 0, std::vector<std::uint8_t>(30, 1));
    const std::vector<std::uint8_t> wavWithoutData{'R', 'I', 'F', 'F', 4,   0,
                                                   0,   0,   'W', 'A', 'V', 'E'};
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"WAV without format or data", wavWithoutData},
        {"Ogg of another codec", oggWithoutVorbis},
    };
    for (const auto& c : cases) {
        WriteBytes(path, c.bytes);
        EXPECT_FALSE(ReadClipDuration(path).has_value()) << c.what;
    }
    EXPECT_FALSE(ReadClipDuration((folder.Path() / "absent").string()).has_value());
}

}  // namespace
}  // namespace engine
