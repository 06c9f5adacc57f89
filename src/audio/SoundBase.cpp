/*
 * Checks clip and source before playing, so an effect whose file was missing costs only a warning.
 */
#include "audio/SoundBase.h"

#include "engine/log/Log.h"

void SoundBase::PlayOneShot(const engine::AudioClip& clip) const {
    engine::AudioSource* source = Source();
    if (clip.IsEmpty() || source == nullptr) {
        engine::Log::Warning("SoundBase::PlayOneShot : no clip or no audio source; skipped");
        return;
    }
    source->PlayOneShot(clip);
}
