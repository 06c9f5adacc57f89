#include "game/DealDraws.h"

#include "board/Random.h"
#include "engine/random/Random.h"
#include "engine/random/RandomSequence.h"
#include "game/DealCode.h"

namespace {

engine::RandomSequence& Sequence() {
    static engine::RandomSequence sequence{0};
    return sequence;
}

/// Spreads neighbouring deals and levels over the whole seed (SplitMix64's finaliser).
uint64_t SeedOf(uint64_t deal, int level) {
    uint64_t seed = deal + static_cast<uint64_t>(level) * 0x9E3779B97F4A7C15ull;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ull;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBull;
    return seed ^ (seed >> 31);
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
    return high << kLowBits | low;
}

void DealDraws::Start(uint64_t deal, int level) {
    Sequence().Seed(SeedOf(deal, level));
}

int DealDraws::Range(int min, int max) {
    return Sequence().Range(min, max);
}
