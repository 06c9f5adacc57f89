// Reads lines from a file descriptor with a bound on the length of one line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

/// Splits the input at '\n'. Holds at most `limit` bytes of one line: the rest of a longer
/// line is read and dropped. Before every read that may block it calls `beforeWait`, so a
/// caller that buffers its answers can flush them while the other side waits.
class LineReader {
  public:
    enum class Result {
        Line,     ///< a line, without its newline (a last line may lack one)
        TooLong,  ///< a line longer than the limit, now skipped
        End,      ///< no more input
        Failed,   ///< read(2) failed; Error() gives errno
    };

    LineReader(int fd, size_t limit, std::function<void()> beforeWait);

    /// The next line into `line` (emptied first).
    Result Next(std::string& line);

    /// The errno of the failed read.
    int Error() const { return error; }

  private:
    /// Reads the next chunk into the empty buffer; false at the end of input or on failure.
    bool Fill();
    void Append(std::string& line, const char* bytes, size_t count) const;

    int fd;
    size_t limit;
    std::function<void()> beforeWait;
    std::vector<char> buffer;
    size_t begin = 0;  ///< first unread byte of the buffer
    size_t end = 0;    ///< one past the last byte read into the buffer
    bool ended = false;
    int error = 0;
};
