// The public operations of the framework's music player.
#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "flow/GeneralOptions.h"

namespace Zarn::Core {

// Lets callers drive a music player by clip name; in AudioController's implementation, Initialize
// must have finished before anything can play.
class IMusicController {
  public:
    virtual ~IMusicController() = default;

    virtual engine::Routine Initialize(GeneralOptions options) = 0;
    virtual void Play(std::string_view sound, bool loop, float delay) = 0;
    // Takes the name by value, unlike Play: the routine may still be waiting after the caller's
    // string is gone.
    virtual engine::Routine PlayAsync(std::string sound, bool loop, float delay) = 0;
    virtual void Stop() = 0;
    virtual engine::Routine StopAsync() = 0;
    virtual void SetVolume(float v) = 0;
    virtual float GetVolume() const = 0;
    virtual void LoadSoundSettings() = 0;
    virtual void SaveSoundSettings() = 0;
    virtual void MuteMusic(bool flag) = 0;
    virtual bool IsMuteMusic() const = 0;
};

}  // namespace Zarn::Core
