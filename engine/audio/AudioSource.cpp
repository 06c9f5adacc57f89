/*
 * Turns play requests into voices on a device and lists them with their scales, so that later
 * volume, mute and stop calls can reach them. Play and PlayOneShot both go through CanPlay and
 * then Start, which records the new voice. The device pointer stays null until the first Start;
 * the loops over the voices do not touch it before then, because the list is still empty.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace engine {

// Device, clipVoice and voices keep their defaults, so stopping the clone cannot end the
// original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      clip(other.clip),
      volume(other.volume),
      mute(other.mute),
      loop(other.loop),
      playOnEnable(other.playOnEnable) {}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!CanPlay(clip, "Play")) {
        return;
    }
    if (clipVoice != 0) {
        device->Stop(clipVoice);
    }
    clipVoice = Start(clip, 1.0f, loop);
}

void AudioSource::PlayOneShot(const AudioClip& once, float volumeScale) {
    if (CanPlay(once, "PlayOneShot")) {
        Start(once, std::max(volumeScale, 0.0f), false);
    }
}

void AudioSource::Stop() {
    for (const Voice& voice : voices) {
        device->Stop(voice.id);
    }
    voices.clear();
    clipVoice = 0;
}

bool AudioSource::IsPlaying() const {
    return std::any_of(voices.begin(), voices.end(),
                       [this](const Voice& voice) { return device->IsPlaying(voice.id); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanPlay(const AudioClip& wanted, const char* caller) const {
    const char* problem = wanted.IsEmpty()        ? "has no clip to play"
                          : !IsActiveAndEnabled() ? "cannot play while disabled or inactive"
                                                  : nullptr;
    if (problem) {
        Log::Warning(std::string("AudioSource::") + caller + " : '" + Object().Name() + "' " +
                     problem);
    }
    return problem == nullptr;
}

VoiceId AudioSource::Start(const AudioClip& wanted, float scale, bool looping) {
    // Pruning comes before the device switch, because the listed ids belong to the old device and
    // only it can answer for them.
    Prune();
    AudioDevice& current = AudioDevice::Current();
    if (device != &current) {
        Stop();  // voices on another device could no longer be reached together
        device = &current;
    }
    const VoiceId id = device->Play(wanted, VolumeFor(scale), looping);
    if (id != 0) {
        voices.push_back({id, scale});
        Trace::Emit("sound", {{"clip", wanted.Name()}});
    }
    return id;
}

float AudioSource::VolumeFor(float scale) const {
    // The stored scale is not capped, only the product: volume 0.5 at scale 3 plays at 1.0, and
    // lowering the volume to 0.2 then gives 0.6.
    return mute ? 0.0f : std::min(volume * scale, 1.0f);
}

void AudioSource::ApplyVolume() {
    for (const Voice& voice : voices) {
        device->SetVolume(voice.id, VolumeFor(voice.scale));
    }
}

void AudioSource::Prune() {
    std::erase_if(voices, [this](const Voice& voice) { return !device->IsPlaying(voice.id); });
    // Once its voice has left the list, clipVoice returns to 0 so that Play does not stop an ended
    // voice.
    if (std::none_of(voices.begin(), voices.end(),
                     [this](const Voice& voice) { return voice.id == clipVoice; })) {
        clipVoice = 0;
    }
}

}  // namespace engine
