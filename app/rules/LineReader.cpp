/*
 * Cuts the bytes of a descriptor into lines. Next scans the buffered chunk for a newline and calls
 * Fill when the chunk is used up, so a line may span many chunks and a chunk may hold many lines.
 * The end of input and a read error are both remembered, and nothing is read after them.
 */
#include "LineReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr size_t kChunk = size_t{64} << 10;

}  // namespace

LineReader::LineReader(int fd, size_t limit, std::function<void()> beforeWait)
    : fd(fd), limit(limit), beforeWait(std::move(beforeWait)), buffer(kChunk) {}

LineReader::Result LineReader::Next(std::string& line) {
    line.clear();
    bool started = false;
    bool tooLong = false;
    for (;;) {
        if (begin == end && !Fill()) {
            if (error != 0) {
                return Result::Failed;
            }
            // Bytes without a final newline still make a line: "a\nb" gives Line, Line, End.
            if (!started) {
                return Result::End;
            }
            return tooLong ? Result::TooLong : Result::Line;
        }
        started = true;
        const char* start = buffer.data() + begin;
        const size_t available = end - begin;
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const size_t count = newline != nullptr ? static_cast<size_t>(newline - start) : available;
        // The newline does not count: with a limit of 5, "abcde\n" is a Line and "abcdef\n" is
        // TooLong. Once set, the flag lets the scan run on to the newline, so the next call starts
        // on a fresh line.
        if (!tooLong && line.size() + count > limit) {
            tooLong = true;
            line.clear();
        }
        if (!tooLong) {
            Append(line, start, count);
        }
        begin += count;
        if (newline != nullptr) {
            ++begin;
            return tooLong ? Result::TooLong : Result::Line;
        }
    }
}

bool LineReader::Fill() {
    if (ended) {
        return false;
    }
    if (beforeWait) {
        beforeWait();
    }
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0) {
            begin = 0;
            end = static_cast<size_t>(got);
            return true;
        }
        // A signal interrupted the read before it took any bytes, so it is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        error = got < 0 ? errno : 0;
        ended = true;
        return false;
    }
}

void LineReader::Append(std::string& line, const char* bytes, size_t count) const {
    // Next has already checked `needed` against the limit, so the cap never asks for too little:
    // with limit 100, capacity 64 and needed 70 it reserves 100, not 128.
    const size_t needed = line.size() + count;
    if (needed > line.capacity()) {
        // Grow geometrically, but never past the limit of one line.
        line.reserve(std::min(limit, std::max(needed, 2 * line.capacity())));
    }
    line.append(bytes, count);
}
