// The framework's music player: one clip at a time, chosen by name, optionally faded in.
#pragma once

#include <string>
#include <string_view>

#include "audio/AudioController.h"
#include "audio/IMusicController.h"
#include "engine/routine/RoutineHandle.h"

namespace Zarn::Core {

/// Not used by the game's screens, which play the music holder. It keeps no settings of
/// its own: loading, saving and muting are no-ops.
class MusicController : public AudioController<IMusicController> {
  public:
    static constexpr std::string_view MuteMusicKey = "muteMusic";

    /// Setting: start each clip at volume 0 and ease it towards `volume`.
    bool shouldFadeIn = false;
    /// How fast the fade closes the gap, per second of frame time.
    float fadeTime = 0.15f;
    bool isPlaying = false;
    float currentVolume = 0.0f;

    MusicController() { SetUpdates(true); }

    /// Plays the named clip after delay seconds; an unknown name plays nothing.
    void Play(std::string_view sound, bool loop, float delay) override;
    /// Waits delay seconds, then plays at once, then waits one frame.
    engine::Routine PlayAsync(std::string sound, bool loop, float delay) override;
    /// Also ends isPlaying, which StopAsync leaves as it was.
    void Stop() override;
    /// Clamped to 0..1; 0 mutes the source. The source follows only while playing.
    void SetVolume(float v) override;
    float GetVolume() const override { return volume; }

    void LoadSoundSettings() override {}
    void SaveSoundSettings() override {}
    void MuteMusic(bool /*flag*/) override {}
    bool IsMuteMusic() const override { return false; }

  protected:
    std::string SourceName() const override { return "MusicAudioSource"; }
    void Update() override;

  private:
    engine::Routine StartAfter(float delay);
    void FadeIn();

    // A delayed start counts as playing, so Update does not end isPlaying before it.
    engine::ScopedRoutine delayedStart;
};

}  // namespace Zarn::Core
