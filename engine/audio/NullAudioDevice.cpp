/*
 * Simulates playback by comparing the clock with an end time fixed when each voice starts. Play
 * keeps the voice in a map for later queries and also appends a record to the played list, which
 * outlasts the voice. Playing decides whether a voice is live, and the other queries rely on it.
 */
#include "engine/audio/NullAudioDevice.h"

#include <filesystem>
#include <limits>
#include <utility>

#include "engine/audio/ClipDuration.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

NullAudioDevice::NullAudioDevice(Clock clock)
    : clock(clock ? std::move(clock) : Clock{&Time::Now}) {}

AudioClip NullAudioDevice::Load(const std::string& path) {
    const std::optional<double> duration = ReadClipDuration(path);
    if (!duration) {
        Log::Warning("NullAudioDevice::Load : cannot read the sound file '" + path + "'");
        return {};
    }
    return AddClip(std::filesystem::path(path).stem().string(), *duration);
}

AudioClip NullAudioDevice::AddClip(std::string name, double duration) {
    // The id is computed before the clip is appended, so the first clip gets 1 and 0 stays free
    // for the empty clip.
    clips.emplace_back(std::move(name), duration, static_cast<AudioClip::Id>(clips.size() + 1));
    return clips.back();
}

VoiceId NullAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.IsEmpty() || clip.DeviceId() > clips.size()) {
        return 0;
    }
    const double now = clock();
    // Ended voices are erased only here; until the next Play they stay in the map, so Playing has
    // to test for them as well.
    std::erase_if(voices, [now](const auto& entry) {
        return entry.second.stopped || now >= entry.second.endsAt;
    });
    // A 2 second clip started at 10 ends at 12 and already counts as over when the clock reads
    // exactly 12. No clock reading reaches infinity, so a loop ends only through Stop.
    const double endsAt = loop ? std::numeric_limits<double>::infinity() : now + clip.Duration();
    voices.emplace(++lastVoice, Voice{endsAt, volume});
    played.push_back({lastVoice, clip.Name(), volume, loop, now});
    return lastVoice;
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (auto found = voices.find(voice); found != voices.end()) {
        found->second.stopped = true;
    }
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto found = voices.find(voice); found != voices.end()) {
        found->second.volume = volume;
    }
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    return Playing(voice) != nullptr;
}

float NullAudioDevice::VolumeOf(VoiceId voice) const {
    const Voice* playing = Playing(voice);
    return playing ? playing->volume : 0.0f;
}

int NullAudioDevice::PlayingCount() const {
    int count = 0;
    for (const auto& entry : voices) {
        count += IsPlaying(entry.first) ? 1 : 0;
    }
    return count;
}

const NullAudioDevice::Voice* NullAudioDevice::Playing(VoiceId voice) const {
    const auto found = voices.find(voice);
    if (found == voices.end() || found->second.stopped || clock() >= found->second.endsAt) {
        return nullptr;
    }
    return &found->second;
}

}  // namespace engine
