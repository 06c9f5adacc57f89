// The JSON Lines of `pairline simulate`, byte for byte.
#include "simulate/SimulationLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// An in-memory FILE the log writes to; Text() gives what it holds so far.
class MemoryOutput {
  public:
    // The stream keeps the addresses of `buffer` and `size` and updates both on a flush or close.
    MemoryOutput() : file(open_memstream(&buffer, &size)) {}
    ~MemoryOutput() {
        // Closing comes first, since the stream may still write to the buffer; after that the
        // memory is the caller's to free.
        std::fclose(file);
        std::free(buffer);
    }
    std::FILE* File() const { return file; }
    std::string Text() {
        // Without the flush, the pointer and the size could be out of date.
        std::fflush(file);
        return std::string(buffer, size);
    }

  private:
    // These two must stay declared before `file`. Members are initialised in declaration order, so
    // placed after it they would be reset to null and 0 once the stream was open.
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* file;
};

Matrix SmallBoard() {
    Matrix board(3, 4);
    board(1, 1) = 7;
    board(1, 2) = 30;
    return board;
}

TEST(SimulationLog, WritesEachEventAsOneLineWithItsKeysInOrder) {
    MemoryOutput output;
    SimulationLog log(output.File());
    const Matrix board = SmallBoard();
    // 59.9f must print as 59.9; widened to double it would show further digits.
    log.Board(SimulationLog::BoardKind::Level,
              {2, GameStrategy::Bottom, 25, 300, 59.9f, 10, 5, 3, board});
    log.Board(SimulationLog::BoardKind::Restore,
              {12, GameStrategy::YCenter, 1, 0, 0.0f, 0, 0, 0, board});
    const Cell a(1, 1);
    const Cell b(1, 2);
    // The path leaves card a upwards, runs along row 0 and comes down on b.
    log.Pair({a, b, {a, Cell(0, 1), Cell(0, 2), b}, board, 24, 400});
    log.Reshuffle(board, 4);
    // The first field picks the state: false gives "stopped", true gives "EndGame".
    log.End({false, 3, 900, 134.98334f, true});
    log.End({true, 1, 0, -0.0021829363f, false});

    const std::string boardText = "[[0,0,0,0],[0,7,30,0],[0,0,0,0]]";
    EXPECT_EQ(
        output.Text(),
        R"({"event":"level","level":2,"strategy":2,"pairNum":25,"score":300,)"
        R"("remainTime":59.9,"search":10,"shuffe":5,"time":3,"board":)" +
            boardText +
            "}\n"
            R"({"event":"restore","level":12,"strategy":9,"pairNum":1,"score":0,)"
            R"("remainTime":0.0,"search":0,"shuffe":0,"time":0,"board":)" +
            boardText +
            "}\n"
            R"({"event":"pair","a":[1,1],"b":[1,2],"path":[[1,1],[0,1],[0,2],[1,2]],)"
            R"("board":)" +
            boardText +
            R"(,"pairNum":24,"score":400})"
            "\n"
            R"({"event":"reshuffle","board":)" +
            boardText +
            R"(,"shuffe":4})"
            "\n"
            R"({"event":"end","state":"stopped","level":3,"score":900,"remainTime":134.98334,)"
            R"("saved":true})"
            "\n"
            R"({"event":"end","state":"EndGame","level":1,"score":0,)"
            R"("remainTime":-0.0021829363,"saved":false})"
            "\n");
    EXPECT_FALSE(log.Failed());
}

}  // namespace
