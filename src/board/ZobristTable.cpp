/*
 * Fills a table with repeatable pseudo-random keys and hashes a board by XORing the entries of its
 * occupied cells, so the order of the cells does not affect the key.
 */
#include "ZobristTable.h"

#include <cassert>
#include <cstdint>

#include "Consts.h"
#include "SplitMix64.h"

ZobristTable::ZobristTable(int rows, int cols)
    : cols(cols), keys(static_cast<size_t>(rows) * cols * Consts::teskNum) {
    uint64_t state = 0x5851f42d4c957f2dull;
    for (BoardKey& key : keys) {
        key.low = SplitMix64::Next(state);
        key.high = SplitMix64::Next(state);
    }
}

BoardKey ZobristTable::KeyOf(const Matrix& board) const {
    assert(board.Cols() == cols && "the table was made for another board size");
    BoardKey key;
    const int32_t* cells = board.Data();
    const int size = board.Rows() * cols;
    for (int i = 0; i < size; ++i) {
        if (cells[i] > Consts::NotBarrier) {
            // Each cell owns teskNum consecutive entries: with 32 of them, picture 3 on cell 10
            // uses entry 323.
            const BoardKey& entry = keys[static_cast<size_t>(i) * Consts::teskNum + cells[i]];
            key.low ^= entry.low;
            key.high ^= entry.high;
        }
    }
    return key;
}
