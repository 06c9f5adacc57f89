// How much solver work the game does in one frame.
#pragma once

#include <cstdint>

namespace SolverSlices {

/// Nodes searched per frame. A node of a Hard board costs about 2.5 µs (Release, one core),
/// so a full slice is near 3 ms and leaves most of a 16 ms frame to the game even on a
/// machine a few times slower. The count, not a clock, bounds a slice, so a headless run
/// repeats the same search in the same frames.
constexpr int64_t kNodesPerFrame = 1000;

}  // namespace SolverSlices
