// Splitting the input into lines: the length limit, the last line, and when it may block.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "rules/LineReader.h"

namespace {

using Result = LineReader::Result;

/// A file holding `text`, read back from its start.
class InputFile {
  public:
    // The text goes in through stdio but LineReader reads the descriptor, so it must be flushed
    // and the shared file offset moved back to 0. Without either step the reader would find no
    // input.
    explicit InputFile(const std::string& text) : file(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fflush(file);
        ::lseek(fileno(file), 0, SEEK_SET);
    }
    ~InputFile() { std::fclose(file); }
    int Fd() const { return fileno(file); }

  private:
    // Owned here, so a descriptor from Fd() is valid only while this object lives.
    std::FILE* file;
};

struct Read {
    Result result;
    std::string line;
};

// Collects what Next returns before End. The End itself is not stored, while a Failed would be and
// so shows up in the comparison.
std::vector<Read> ReadAll(const std::string& text, size_t limit) {
    InputFile file(text);
    LineReader reader(file.Fd(), limit, nullptr);
    std::vector<Read> reads;
    std::string line;
    Result result;
    // The cap keeps a reader that never reports End from looping forever.
    while ((result = reader.Next(line)) != Result::End && reads.size() < 100) {
        reads.push_back({result, line});
    }
    return reads;
}

void ExpectReads(const std::vector<Read>& actual, const std::vector<Read>& expected) {
    // A size mismatch returns here, before the loop can index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].result, expected[i].result) << "read " << i;
        EXPECT_EQ(actual[i].line, expected[i].line) << "read " << i;
    }
}

TEST(LineReader, SplitsAtNewlinesKeepingEmptyLinesAndALastLineWithoutNewline) {
    ExpectReads(
        ReadAll("abc\n\n \r\ndef", 8),
        {{Result::Line, "abc"}, {Result::Line, ""}, {Result::Line, " \r"}, {Result::Line, "def"}});
    // No bytes means no lines, while a lone newline ends one empty line and starts no second one.
    ExpectReads(ReadAll("", 8), {});
    ExpectReads(ReadAll("\n", 8), {{Result::Line, ""}});
}

TEST(LineReader, AcceptsALineAtTheLimitAndSkipsALongerOneUpToItsNewline) {
    // The newline does not count towards the limit of 8: eight characters pass, nine do not, and
    // neither do ten that end without a newline.
    ExpectReads(ReadAll("12345678\n123456789\nok\n1234567890", 8), {{Result::Line, "12345678"},
                                                                    {Result::TooLong, ""},
                                                                    {Result::Line, "ok"},
                                                                    {Result::TooLong, ""}});
}

TEST(LineReader, JoinsAndSkipsLinesAcrossManyReads) {
    // Far longer than one read of the input, so both cases span read boundaries.
    const std::string kept(300'000, 'k');
    // The limit of 400,000 lies between the two lengths, so the first line is kept and this one
    // skipped.
    const std::string dropped(700'000, 'd');
    ExpectReads(ReadAll(kept + "\n" + dropped + "\nok\n", 400'000),
                {{Result::Line, kept}, {Result::TooLong, ""}, {Result::Line, "ok"}});
}

TEST(LineReader, WaitsForInputOnlyWhenNoBufferedLineIsLeft) {
    InputFile file("a\nb\n");
    int waits = 0;
    // The callback counts how often the reader is about to wait for input. All four bytes arrive
    // after the first wait, so "b" comes from the buffer; the third call waits again and then
    // meets the end of the file.
    LineReader reader(file.Fd(), 8, [&waits] { ++waits; });
    std::string line;
    EXPECT_EQ(reader.Next(line), Result::Line);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(reader.Next(line), Result::Line);
    EXPECT_EQ(waits, 1) << "the second line was already read, so its answer may stay buffered";
    EXPECT_EQ(reader.Next(line), Result::End);
    EXPECT_EQ(waits, 2);
}

TEST(LineReader, ReportsAFailedRead) {
    // No open file has descriptor -1, so the read itself fails with EBADF.
    LineReader reader(-1, 8, nullptr);
    std::string line;
    EXPECT_EQ(reader.Next(line), Result::Failed);
    EXPECT_EQ(reader.Error(), EBADF);
}

}  // namespace
