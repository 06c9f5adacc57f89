// The keys of one animated value, and the value they give at any time.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/animation/Keyframe.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Keys kept in time order. Before the first key the track holds the first value, after the
/// last the last one; between two keys the earlier key's ease blends them. Two keys at the
/// same time make a jump: from that time on the later one counts.
template <class T>
class KeyTrack {
  public:
    KeyTrack() = default;
    KeyTrack(std::initializer_list<Keyframe<T>> keys) {
        for (const Keyframe<T>& key : keys) {
            Add(key);
        }
    }

    /// Inserts the key after every key at its time or earlier.
    void Add(Keyframe<T> key) {
        auto place = std::upper_bound(keys.begin(), keys.end(), key.time, LaterThan);
        keys.insert(place, key);
    }
    bool Empty() const { return keys.empty(); }
    /// The time of the last key; 0 without keys.
    double EndTime() const { return keys.empty() ? 0.0 : keys.back().time; }
    /// The value at `time`; the track must have a key.
    T Sample(double time) const;

  private:
    static bool LaterThan(double time, const Keyframe<T>& key) { return time < key.time; }

    std::vector<Keyframe<T>> keys;
};

namespace detail {
// Exact at both ends, so a finished clip lands on its keys.
inline float Mix(float from, float to, float share) {
    return from * (1.0f - share) + to * share;
}
inline Vector3 Mix(Vector3 from, Vector3 to, float share) {
    return {Mix(from.x, to.x, share), Mix(from.y, to.y, share), Mix(from.z, to.z, share)};
}
}  // namespace detail

template <class T>
T KeyTrack<T>::Sample(double time) const {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, LaterThan);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Keyframe<T>& from = *(next - 1);
    const auto share = static_cast<float>((time - from.time) / (next->time - from.time));
    return detail::Mix(from.value, next->value, Evaluate(from.ease, share));
}

}  // namespace engine
