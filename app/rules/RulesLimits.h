// The bounds that keep one request of `pairline rules` from taking unbounded time or memory.
#pragma once

#include <cstddef>
#include <cstdint>

struct RulesLimits {
    /// The longest request line, in bytes without its newline.
    static constexpr size_t lineBytes = size_t{16} << 20;
    /// The largest board side, border included.
    static constexpr int boardSide = 1000;
    /// JSON values (numbers, strings, arrays, objects...) in one request: a board of the
    /// largest size and some room for the other fields. Counted while parsing, so a huge
    /// document is refused before it is built.
    static constexpr size_t jsonValues = size_t{boardSide} * boardSide + 10000;
    /// The most cards a new board can hold: 30 pictures, each at most 8 times.
    static constexpr int createdCards = 240;
    /// The most cards of one picture the solver takes, as many as a new board can hold.
    static constexpr int pictureCards = 8;
    /// The solver's node budget without a "budget" field, and the largest one accepted: a
    /// node of a full Hard board costs a few microseconds, so the bound keeps a request
    /// under about a minute.
    static constexpr int64_t defaultSolveNodes = 1000000;
    static constexpr int64_t solveNodes = 10000000;
    /// The largest board the solver takes, in cells: it keeps a copy per pair played.
    static constexpr int solveCells = 10000;
};
