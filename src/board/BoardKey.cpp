#include "BoardKey.h"

#include "Consts.h"

namespace {

/// splitmix64's finaliser: the random key of one (cell, picture) pair, computed rather than
/// kept in a table so the key works for any board size without shared state.
uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

BoardKey BoardKey::Of(const Matrix& board) {
    BoardKey key;
    uint64_t cell = 0;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c, ++cell) {
            const int32_t value = board(r, c);
            if (value > Consts::NotBarrier) {
                const uint64_t entry = (cell << 32) | static_cast<uint32_t>(value);
                key.low ^= Mix(entry);
                key.high ^= Mix(entry ^ 0x5851f42d4c957f2dull);
            }
        }
    }
    return key;
}
