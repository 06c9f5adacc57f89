/*
 * Checks that CoreGame's pair search returns the same pair as two reference searches on 3000
 * seeded boards, and finds none on boards made stuck.
 */
#include <gtest/gtest.h>

#include "ReferenceSearch.h"
#include "board/CoreGame.h"
#include "board/Random.h"

TEST(Smoke, FastEqualsLiteral) {
    std::mt19937 rng(1);
    int nonEmpty = 0, stuck = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        Random::Seed(seed);
        Matrix m = CoreGame::CreateMatrix(seed % 2 ? 10 : 7, seed % 2 ? 18 : 12);
        reference::RemoveRandomPairs(m, seed % 60, rng);
        auto fast = CoreGame::GetAvailablePair(m);
        auto lit = reference::LiteralAvailablePair(m);
        auto bfs = reference::BfsAvailablePair(m);
        ASSERT_EQ(fast, lit) << seed;
        ASSERT_EQ(bfs, lit) << seed;
        nonEmpty += !fast.Empty();
        // Multiples of 50 are even, so only 7x12 boards get here, at most 60 of them; a board that
        // MakeStuck gives up on is skipped.
        if (seed % 50 == 0 && reference::MakeStuck(m, rng)) {
            ++stuck;
            ASSERT_TRUE(CoreGame::GetAvailablePair(m).Empty());
            ASSERT_TRUE(reference::LiteralAvailablePair(m).Empty());
        }
    }
    printf("nonEmpty %d stuck %d\n", nonEmpty, stuck);
}
