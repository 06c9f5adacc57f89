// The value a track of keys gives between, on and beyond its keys.
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/KeyTrack.h"

namespace engine {
namespace {

TEST(KeyTrack, SamplesBlendNeighbouringKeysWithTheEarlierKeysEase) {
    // 0 at 0 s, linear to 10 at 1 s, OutQuad to 20 at 2 s, a jump to 50 at 3 s.
    const KeyTrack<float> track = {{0.0, 0.0f, Ease::Linear},
                                   {1.0, 10.0f, Ease::OutQuad},
                                   {2.0, 20.0f},
                                   {3.0, 40.0f},
                                   {3.0, 50.0f}};
    struct Case {
        const char* name;
        double time;
        float value;
    };
    // Half way through OutQuad the blend is 1 - 0.5 * 0.5 = 0.75, so 10 becomes 17.5. Just before
    // the jump it is 20 + 0.999 * 20 = 39.98: the blend heads for the first key at 3 s, and the
    // second takes over exactly there. Times outside the keys give the nearest end value.
    const Case cases[] = {
        {"before the first key", -1.0, 0.0f},
        {"on the first key", 0.0, 0.0f},
        {"a quarter, linear", 0.25, 2.5f},
        {"on a middle key", 1.0, 10.0f},
        {"half of an OutQuad", 1.5, 17.5f},
        {"just before a jump", 2.999, 39.98f},
        {"on the jump the later key counts", 3.0, 50.0f},
        {"after the last key", 9.0, 50.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(track.Sample(c.time), c.value, 1e-3f) << c.name;
    }
    EXPECT_EQ(track.EndTime(), 3.0);
}

TEST(KeyTrack, KeysGivenOutOfOrderAreSortedAndVectorsBlendPerAxis) {
    KeyTrack<Vector3> track;
    // The later key is added first. Unsorted, the track would end at 0 s and have no pair of keys
    // around 1 s to blend.
    track.Add({2.0, {20.0f, -20.0f, 4.0f}});
    track.Add({0.0, {0.0f, 0.0f, 0.0f}});
    EXPECT_EQ(track.EndTime(), 2.0);
    const Vector3 half = track.Sample(1.0);
    EXPECT_FLOAT_EQ(half.x, 10.0f);
    EXPECT_FLOAT_EQ(half.y, -10.0f);
    EXPECT_FLOAT_EQ(half.z, 2.0f);
}

TEST(KeyTrack, AOneKeyTrackHoldsItsValueAndAClipLastsUntilItsLatestKey) {
    const KeyTrack<float> single = {{0.5, 3.0f}};
    EXPECT_EQ(single.Sample(0.0), 3.0f);
    EXPECT_EQ(single.Sample(2.0), 3.0f);

    // A clip without keys has length 0. With keys, the latest one in any track decides: of 0.4,
    // 0.7 and 0.2 it is 0.7.
    AnimationClip clip;
    EXPECT_EQ(clip.Length(), 0.0);
    clip.position = {{0.0, {}}, {0.4, {}}};
    clip.alpha = {{0.0, 1.0f}, {0.7, 0.0f}};
    clip.scale = {{0.2, Vector3::One()}};
    EXPECT_EQ(clip.Length(), 0.7);
}

}  // namespace
}  // namespace engine
