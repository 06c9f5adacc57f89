// The sound device of the desktop and phone builds, over SDL_mixer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

/// Plays WAV and OGG clips, decoded whole into memory when loaded, each voice on a mixer
/// channel of its own; channels are added when all are busy. Owns the SDL audio subsystem
/// while it lives.
class SdlMixerDevice final : public AudioDevice {
  public:
    /// The mixer on the system's sound output or, when none can be opened, a
    /// NullAudioDevice; the game never fails to start for lack of sound. The fallback is
    /// said once, in a warning.
    [[nodiscard]] static std::unique_ptr<AudioDevice> Open();

    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    AudioClip Load(const std::string& path) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

  private:
    explicit SdlMixerDevice(double bytesPerSecond);

    /// The channel playing the voice now, or -1.
    int ChannelOf(VoiceId voice) const;
    /// A channel with nothing playing, made when there is none.
    int FreeChannel();

    double bytesPerSecond;               // of decoded sound, in the device's own format
    std::vector<Mix_Chunk*> chunks;      // owned; clip id n is chunks[n - 1]
    std::vector<VoiceId> channelVoices;  // the last voice started on each channel
    VoiceId lastVoice = 0;
};

}  // namespace engine
