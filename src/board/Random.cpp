/*
 * Forwards draws to function pointers held in two file-wide variables; SetSource must run before
 * Range or Seed, while BoardRange needs it only when no board draw is set.
 */
#include "Random.h"

#include <cstdio>
#include <cstdlib>

namespace {

Random::Source installed{nullptr, nullptr};
Random::Draw boardDraw = nullptr;

const Random::Source& Installed() {
    // A source with just one of its two functions counts as not installed.
    if (!installed.range || !installed.seed) {
        std::fputs("Random: no random source installed; call Random::SetSource at start-up\n",
                   stderr);
        std::abort();
    }
    return installed;
}

}  // namespace

void Random::SetSource(Source source) {
    installed = source;
}

int Random::Range(int min, int max) {
    return Installed().range(min, max);
}

void Random::Seed(uint64_t seed) {
    Installed().seed(seed);
}

void Random::SetBoardDraw(Draw draw) {
    boardDraw = draw;
}

int Random::BoardRange(int min, int max) {
    return boardDraw != nullptr ? boardDraw(min, max) : Range(min, max);
}
