// A component that holds clips by name and plays one of them on its object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/TreeAlpha.h"
#include "engine/core/Cloneable.h"
#include "engine/core/TickStepper.h"

namespace engine {

class GameLoop;

/// One clip plays at a time. Play puts the object on the clip's first keys at once; the
/// clip then advances with the tweens, at every loop step after its start, by the tick's
/// game time, so it stops whenever the loop's clock does. It plays on an inactive object
/// too (as a tween does), so that a clip always ends. At the end the last keys' values
/// stay. The alpha track fades the graphics under the object (TreeAlpha), gathered at Play.
class Animation final : public Cloneable<Animation>, public TickStepper {
  public:
    Animation() = default;
    /// The clips only: the copy plays nothing.
    Animation(const Animation& other);
    ~Animation() override;

    /// Adds a clip, or replaces the clip of that name.
    void AddClip(std::string name, AnimationClip clip);
    /// Starts the clip from its first keys, in place of the one playing. An unknown name
    /// logs a warning and changes nothing.
    void Play(std::string_view name);
    /// A clip has started and not yet reached its end.
    bool IsPlaying() const { return playing != nullptr; }
    /// That clip is the one playing.
    bool IsPlaying(std::string_view name) const { return IsPlaying() && playingName == name; }

    void Step(double deltaTime) override;

  protected:
    /// Steps with the loop from the time the object is in a live scene until it is freed.
    void Awake() override;

  private:
    /// Puts the object where the playing clip is at `time`.
    void Apply(double time);

    std::map<std::string, AnimationClip, std::less<>> clips;
    const AnimationClip* playing = nullptr;  // into clips; null when none plays
    std::string playingName;
    double elapsed = 0.0;
    TreeAlpha faded;
    GameLoop* loop = nullptr;  // the loop stepping this animation, from Awake on
};

}  // namespace engine
