// What sound output does for the engine: load clips and play voices of them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// One playing instance of a clip, as the device that started it knows it. 0 is no voice;
/// a device never gives the same id twice, so a stale id simply refers to nothing.
using VoiceId = std::uint64_t;

/// A sound output. Devices never throw for lack of sound: they log and carry on silently.
/// One device is current for the process (set at boot); sources play on it.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    /// The clip of a WAV or OGG file, named after the file; an empty clip and a warning
    /// when the file cannot be read.
    [[nodiscard]] virtual AudioClip Load(const std::string& path) = 0;
    /// Starts a voice of the clip at a volume of 0..1, once or looping until stopped; 0
    /// when the clip is not one of this device's.
    [[nodiscard]] virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    /// Ends the voice now; a voice already over is ignored.
    virtual void Stop(VoiceId voice) = 0;
    /// Changes the volume (0..1) of a voice that plays on.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// True until the voice was stopped or, when not looping, its clip has played through.
    virtual bool IsPlaying(VoiceId voice) const = 0;

    /// The device sources play on: the one given to SetCurrent, or else a silent
    /// NullAudioDevice that follows the game clock.
    static AudioDevice& Current();
    /// Makes `device` current (null returns to the silent default) and returns the one
    /// before. The device must outlive every source that plays on it.
    static AudioDevice* SetCurrent(AudioDevice* device);
};

}  // namespace engine
