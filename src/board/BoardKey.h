// A 128-bit hash of a board's cards, the key of the solver's table of refuted positions.
#pragma once

#include <cstdint>

/// Two independent 64-bit hashes: at the solver's node counts a false match of both
/// halves is far below one in a billion.
struct BoardKey {
    uint64_t low = 0;
    uint64_t high = 0;

    bool operator==(const BoardKey& other) const = default;
};
