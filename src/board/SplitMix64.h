// SplitMix64's steps: a fast, well-mixed sequence from any seed.
#pragma once

#include <cstdint>

namespace SplitMix64 {

/// What the sequence adds to its state at each step (2^64 over the golden ratio).
constexpr uint64_t kStep = 0x9e3779b97f4a7c15ull;

/// Spreads any value over all 64 bits: the sequence's output of a state.
constexpr uint64_t Mix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

/// The next value of the sequence whose state is `state`.
constexpr uint64_t Next(uint64_t& state) {
    return Mix(state += kStep);
}

}  // namespace SplitMix64
