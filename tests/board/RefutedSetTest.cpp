// The solver's set of refuted positions: exact membership through its growth, and its bound.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/RefutedSet.h"

namespace {

/// Distinct keys that share their low bits in runs, so probes collide and wrap.
BoardKey RefutedSetKey(uint64_t i) {
    return BoardKey{(i / 3) << 40 | (i % 3), i * 0x9e3779b97f4a7c15ull};
}

TEST(RefutedSet, KeepsExactlyTheInsertedKeysWhileGrowing) {
    RefutedSet set(100000);
    constexpr uint64_t kKeys = 3000;
    for (uint64_t i = 0; i < kKeys; i += 2) {
        set.Insert(RefutedSetKey(i));
        set.Insert(RefutedSetKey(i));  // a second insert changes nothing
    }
    EXPECT_EQ(set.Size(), kKeys / 2);
    for (uint64_t i = 0; i < kKeys; ++i) {
        ASSERT_EQ(set.Contains(RefutedSetKey(i)), i % 2 == 0) << "key " << i;
    }
}

TEST(RefutedSet, StopsTakingKeysAtItsBound) {
    RefutedSet set(10);
    for (uint64_t i = 0; i < 20; ++i) {
        set.Insert(RefutedSetKey(i));
    }
    EXPECT_EQ(set.Size(), 10u);
    EXPECT_TRUE(set.Contains(RefutedSetKey(9)));
    EXPECT_FALSE(set.Contains(RefutedSetKey(10)));
}

TEST(RefutedSet, TellsTheZeroKeyFromAnEmptySlot) {
    RefutedSet set(10);
    EXPECT_FALSE(set.Contains(BoardKey{}));
    set.Insert(BoardKey{});
    EXPECT_TRUE(set.Contains(BoardKey{}));
    EXPECT_EQ(set.Size(), 1u);
}

}  // namespace
