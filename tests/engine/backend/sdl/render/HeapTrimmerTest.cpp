// When the memory a scene freed is handed back.
#include "engine/backend/sdl/render/HeapTrimmer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// The frames (from 1) of a run of `scenes`, one a frame, on which the heap was trimmed.
std::vector<uint64_t> TrimmedFramesOf(const std::vector<std::string>& scenes) {
    HeapTrimmer trimmer;
    std::vector<uint64_t> trimmed;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (trimmer.EndFrame(scenes[i])) {
            trimmed.push_back(i + 1);
        }
    }
    return trimmed;
}

std::vector<std::string> Repeated(const std::string& scene, uint64_t frames) {
    return std::vector<std::string>(frames, scene);
}

TEST(HeapTrimmer, TrimsOnceASceneHasSettledAndAgainAfterEachChange) {
    constexpr uint64_t kSettle = HeapTrimmer::kSettleFrames;
    std::vector<std::string> run = Repeated("Home", 3 * kSettle);
    EXPECT_EQ(TrimmedFramesOf(run), (std::vector<uint64_t>{kSettle}));
    // A game left before it settled, then home again.
    run = Repeated("Home", kSettle);
    for (const auto& part : {Repeated("TimeModeScene", 10), Repeated("Home", kSettle)}) {
        run.insert(run.end(), part.begin(), part.end());
    }
    EXPECT_EQ(TrimmedFramesOf(run), (std::vector<uint64_t>{kSettle, 2 * kSettle + 10}));
}

}  // namespace
}  // namespace engine
