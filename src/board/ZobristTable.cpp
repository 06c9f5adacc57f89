#include "ZobristTable.h"

#include <cassert>
#include <cstdint>

#include "Consts.h"

namespace {

/// splitmix64: a fast, well-mixed sequence from any seed.
uint64_t NextKey(uint64_t& state) {
    uint64_t x = (state += 0x9e3779b97f4a7c15ull);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

ZobristTable::ZobristTable(int rows, int cols)
    : cols(cols), keys(static_cast<size_t>(rows) * cols * Consts::teskNum) {
    uint64_t state = 0x5851f42d4c957f2dull;
    for (BoardKey& key : keys) {
        key.low = NextKey(state);
        key.high = NextKey(state);
    }
}

BoardKey ZobristTable::KeyOf(const Matrix& board) const {
    assert(board.Cols() == cols && "the table was made for another board size");
    BoardKey key;
    const int32_t* cells = board.Data();
    const int size = board.Rows() * cols;
    for (int i = 0; i < size; ++i) {
        if (cells[i] > Consts::NotBarrier) {
            const BoardKey& entry = keys[static_cast<size_t>(i) * Consts::teskNum + cells[i]];
            key.low ^= entry.low;
            key.high ^= entry.high;
        }
    }
    return key;
}
