/*
 * Once Install has run, the board rules draw from one sequence held here, which Start must reseed
 * before a level's first draw, or its boards would depend on how much was drawn earlier.
 */
#include "game/DealDraws.h"

#include "board/Random.h"
#include "board/SplitMix64.h"
#include "engine/random/Random.h"
#include "engine/random/RandomSequence.h"
#include "game/DealCode.h"

namespace {

engine::RandomSequence& Sequence() {
    static engine::RandomSequence sequence{0};
    return sequence;
}

/// Spreads neighbouring deals and levels over the whole seed.
uint64_t SeedOf(uint64_t deal, int level) {
    return SplitMix64::Mix(deal + static_cast<uint64_t>(level) * SplitMix64::kStep);
}

}  // namespace

void DealDraws::Install() {
    Random::SetBoardDraw(&DealDraws::Range);
}

uint64_t DealDraws::NewDeal() {
    // Two draws: one int range cannot hold every deal.
    constexpr int kLowBits = 20;
    const auto high = static_cast<uint64_t>(
        engine::Random::Range(0, static_cast<int>(DealCode::kDeals >> kLowBits)));
    const auto low = static_cast<uint64_t>(engine::Random::Range(0, 1 << kLowBits));
    // The high draw fills the bits above the low 20: high 3 and low 5 give 3 * 1048576 + 5 =
    // 3145733.
    return high << kLowBits | low;
}

void DealDraws::Start(uint64_t deal, int level) {
    Sequence().Seed(SeedOf(deal, level));
}

int DealDraws::Range(int min, int max) {
    return Sequence().Range(min, max);
}
