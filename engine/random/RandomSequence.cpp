#include "engine/random/RandomSequence.h"

namespace engine {

int RandomSequence::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Rejection sampling keeps the draw exactly uniform and the same on every platform,
    // unlike std::uniform_int_distribution whose algorithm differs between libraries.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = generator();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

}  // namespace engine
