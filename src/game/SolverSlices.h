// How much solver work the game does in one frame.
#pragma once

#include <cstdint>

namespace SolverSlices {

/// Nodes searched per frame. A node on a Hard board costs about 2-6 µs (Release, one core),
/// so a slice stays near 10 ms at its worst and well under a frame's 16 ms; the count, not
/// a clock, bounds a slice, so a headless run repeats the same search in the same frames.
constexpr int64_t kNodesPerFrame = 2000;

}  // namespace SolverSlices
