// A device without sound output that keeps a record of what it was asked to play.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// Plays nothing aloud but behaves like a real device over game time: a voice plays from
/// its start until its clip's duration has passed on the clock (or until stopped, when it
/// loops). Used headless, in tests, and when no sound card can be opened.
class NullAudioDevice final : public AudioDevice {
  public:
    /// Seconds of game time; read at every call, so voices end as the game clock moves.
    using Clock = std::function<double()>;

    /// What one Play call started.
    struct Playback {
        VoiceId voice;
        std::string clip;
        float volume;  // at the start
        bool loop;
        double startedAt;
    };

    /// Follows the engine's game clock unless given another.
    explicit NullAudioDevice(Clock clock = {});

    /// Reads the duration from the file's headers (see ReadClipDuration).
    AudioClip Load(const std::string& path) override;
    /// A clip of the given length that comes from no file.
    AudioClip AddClip(std::string name, double duration);

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    /// Every Play that started a voice, in order.
    const std::vector<Playback>& Played() const { return played; }
    /// The volume a voice plays at now; 0 for one that has ended.
    float VolumeOf(VoiceId voice) const;
    /// Voices that play now.
    int PlayingCount() const;

  private:
    struct Voice {
        double endsAt;  // infinite when looping
        float volume;
        bool stopped = false;
    };

    const Voice* Playing(VoiceId voice) const;

    Clock clock;
    std::vector<AudioClip> clips;  // clip id n is clips[n - 1]
    std::map<VoiceId, Voice> voices;
    std::vector<Playback> played;
    VoiceId lastVoice = 0;
};

}  // namespace engine
