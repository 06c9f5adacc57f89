// The component that plays clips on the current audio device.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Cloneable.h"

namespace engine {

/// Plays its own clip (Play) and any number of overlapping one-shots (PlayOneShot) on the
/// device current when each starts. Volume and mute apply at once to every voice it has
/// started: a muted source keeps its voices running, silent. Its voices stop when it is
/// disabled or its object deactivated, and when either is destroyed (at the end of that
/// tick, as the engine frees them). A clone copies the settings, not the voices.
class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const AudioClip& Clip() const { return clip; }
    /// Takes effect at the next Play.
    void SetClip(AudioClip value) { clip = std::move(value); }
    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    /// Takes effect at the next Play.
    void SetLoop(bool value) { loop = value; }
    bool PlayOnEnable() const { return playOnEnable; }
    /// Plays the clip each time the source becomes enabled in an active object.
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// Starts the clip from its beginning, ending the clip's previous voice (not the
    /// one-shots). A missing clip, or a source not active and enabled, logs a warning and
    /// plays nothing.
    void Play();
    /// Starts `once` over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(const AudioClip& once, float volumeScale = 1.0f);
    /// Ends every voice of the source.
    void Stop();
    /// True while the clip or a one-shot of this source plays.
    bool IsPlaying() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Voice {
        VoiceId id;
        float scale;  // of the source's volume
    };

    /// False, with a warning, when nothing can play now.
    bool CanPlay(const AudioClip& wanted, const char* caller) const;
    /// The new voice, or 0 when the device refused the clip.
    VoiceId Start(const AudioClip& wanted, float scale, bool looping);
    /// What a voice at `scale` of the source's volume plays at now.
    float VolumeFor(float scale) const;
    void ApplyVolume();
    /// Forgets voices that have ended.
    void Prune();

    AudioClip clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnEnable = false;
    AudioDevice* device = nullptr;  // where the voices play; the current device, outlives them
    VoiceId clipVoice = 0;
    std::vector<Voice> voices;  // the clip's and the one-shots', in order of start
};

}  // namespace engine
