/*
 * Plays clips by name, at once or through a routine that waits first and then calls the same Play.
 */
#include "audio/SoundController.h"

namespace Zarn::Core {

void SoundController::Play(std::string_view sound) {
    const engine::AudioClip* clip = getAudioClipByName(sound);
    engine::AudioSource* ready = clip ? ReadySource("Play") : nullptr;
    if (ready != nullptr) {
        ready->PlayOneShot(*clip);
    }
}

void SoundController::PlayDelayed(std::string_view sound, float delay) {
    // The name is copied, since the routine can outlive the characters behind the caller's view.
    StartRoutine(PlayAsync(std::string(sound), delay));
}

engine::Routine SoundController::PlayAsync(std::string sound, float delay) {
    if (delay != 0.0f) {
        co_await engine::WaitForSeconds{delay};
    }
    Play(sound);
    co_await engine::NextFrame{};
}

}  // namespace Zarn::Core
