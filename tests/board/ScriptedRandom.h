// A random source for the board rules that answers from a script, for tests that must
// know every draw.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/Random.h"
#include "engine/random/Random.h"

namespace boardtest {

/// While it lives, the rules' draws answer with the listed values in turn, and every range
/// and seed they pass is kept; afterwards they draw from the engine's source again, as in
/// the game. A draw past the end of the script fails the test. One at a time.
class ScriptedRandom {
  public:
    explicit ScriptedRandom(std::vector<int> script) : script(std::move(script)) {
        active = this;
        Random::SetSource({&Range, &Seed});
    }
    ~ScriptedRandom() {
        Random::SetSource({&engine::Random::Range, &engine::Random::Seed});
        active = nullptr;
    }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    /// The [min, max) of each draw, in order.
    std::vector<std::pair<int, int>> ranges;
    std::vector<uint64_t> seeds;

  private:
    static int Range(int min, int max) {
        ScriptedRandom& self = *active;
        self.ranges.emplace_back(min, max);
        if (self.next == self.script.size()) {
            ADD_FAILURE() << "draw " << self.ranges.size() << " is past the end of the script";
            return min;
        }
        return self.script[self.next++];
    }
    static void Seed(uint64_t seed) { active->seeds.push_back(seed); }

    static inline ScriptedRandom* active = nullptr;
    std::vector<int> script;
    std::size_t next = 0;
};

}  // namespace boardtest
