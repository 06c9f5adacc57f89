// Compiled into each test and benchmark program that uses the board rules: the rules draw
// from the engine's random source, as in the game.
#include "board/Random.h"
#include "engine/random/Random.h"

namespace {

const bool installed = [] {
    Random::SetSource({&engine::Random::Range, &engine::Random::Seed});
    return true;
}();

}  // namespace
