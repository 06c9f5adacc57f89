// The framework's sound-effect player: overlapping one-shots chosen by name.
#pragma once

#include <string>
#include <string_view>

#include "audio/AudioController.h"
#include "audio/ISoundController.h"

namespace Zarn::Core {

/// Not used by the game's screens, which play the sound holder. It keeps no settings of
/// its own: loading, saving and muting are no-ops.
class SoundController : public AudioController<ISoundController> {
  public:
    static constexpr std::string_view MuteSoundKey = "muteSound";

    /// Plays the named clip once over whatever plays; an unknown name plays nothing.
    void Play(std::string_view sound) override;
    /// Starts PlayAsync; the caller does not wait for it.
    void PlayDelayed(std::string_view sound, float delay) override;
    /// Waits delay seconds, then plays, then waits one frame.
    engine::Routine PlayAsync(std::string sound, float delay);

    void LoadSoundSettings() override {}
    void SaveSoundSettings() override {}
    void MuteSound(bool /*flag*/) override {}
    bool IsMuteSound() const override { return false; }

  protected:
    std::string SourceName() const override { return "SoundAudioSource"; }
    void OnSourceCreated(engine::AudioSource& created) override { created.SetVolume(volume); }
};

}  // namespace Zarn::Core
