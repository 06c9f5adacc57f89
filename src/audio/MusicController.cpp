/*
 * Plays one named clip on the source AudioController creates, at once or through a waiting
 * routine. Play sets isPlaying; Update then runs the fade and clears the flag once the source is
 * silent and no start is pending. Until Initialize has finished there is no source and nothing
 * plays.
 */
#include "audio/MusicController.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Zarn::Core {

void MusicController::Play(std::string_view sound, bool loop, float delay) {
    const engine::AudioClip* clip = getAudioClipByName(sound);
    engine::AudioSource* ready = clip ? ReadySource("Play") : nullptr;
    if (ready == nullptr) {
        return;
    }
    ready->SetClip(*clip);
    if (shouldFadeIn) {
        currentVolume = 0.0f;
    }
    ready->SetVolume(shouldFadeIn ? currentVolume : volume);
    ready->SetLoop(loop);
    if (delay > 0.0f) {
        delayedStart = engine::ScopedRoutine(StartRoutine(StartAfter(delay)));
    } else {
        // Drops a start still waiting from an earlier call, which would otherwise start the source
        // again later.
        delayedStart = {};
        ready->Play();
    }
    isPlaying = true;
}

engine::Routine MusicController::PlayAsync(std::string sound, bool loop, float delay) {
    if (delay != 0.0f) {
        co_await engine::WaitForSeconds{delay};
    }
    Play(sound, loop, 0.0f);
    co_await engine::NextFrame{};
}

void MusicController::Stop() {
    delayedStart = {};
    AudioController::Stop();
    isPlaying = false;
}

void MusicController::SetVolume(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    volume = v;
    engine::AudioSource* ready = ReadySource("SetVolume");
    if (ready == nullptr) {
        return;
    }
    // Mute is set even while idle, so after a 0 a later Play stays silent until another volume is
    // set.
    ready->SetMute(v == 0.0f);
    if (isPlaying) {
        std::ostringstream line;
        line << "Volumn " << v;
        engine::Log::Info(line.str());
        ready->SetVolume(v);
    }
}

void MusicController::Update() {
    if (!isPlaying || source == nullptr) {
        return;
    }
    if (shouldFadeIn) {
        FadeIn();
    }
    if (!source->IsPlaying() && !delayedStart.IsRunning()) {
        isPlaying = false;
    }
}

engine::Routine MusicController::StartAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    source->Play();
}

void MusicController::FadeIn() {
    const float t =
        std::clamp(static_cast<float>(engine::Time::DeltaTime()) * fadeTime, 0.0f, 1.0f);
    // Closes a share of the gap each frame: with fadeTime 0.15 and a 0.02 s frame, t is 0.003, so
    // from 0 towards 1 the volume becomes 0.003, then about 0.006.
    currentVolume += (volume - currentVolume) * t;
    source->SetVolume(currentVolume);
}

}  // namespace Zarn::Core
