// The public operations of the framework's sound-effect player.
#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "flow/GeneralOptions.h"

namespace Zarn::Core {

// Lets callers play, stop and mute sound effects by clip name. Unlike the music interface it
// offers no looping or volume, and a delayed start is a separate call with no routine to wait on.
class ISoundController {
  public:
    virtual ~ISoundController() = default;

    virtual engine::Routine Initialize(GeneralOptions options) = 0;
    virtual void Play(std::string_view sound) = 0;
    virtual void PlayDelayed(std::string_view sound, float delay) = 0;
    virtual void Stop() = 0;
    virtual engine::Routine StopAsync() = 0;
    virtual void LoadSoundSettings() = 0;
    virtual void SaveSoundSettings() = 0;
    virtual void MuteSound(bool flag) = 0;
    virtual bool IsMuteSound() const = 0;
};

}  // namespace Zarn::Core
