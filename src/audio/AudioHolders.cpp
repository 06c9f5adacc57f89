/*
 * Prepares the two long-lived audio objects and creates them when needed. The template methods add
 * an audio source and a holder component and load the clips by name; CreateMissing later
 * instantiates a template only if its holder has no live instance. The music source carries its
 * clip, while the sound holder keeps its clips itself.
 */
#include "audio/AudioHolders.h"

#include <string>
#include <string_view>

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace {

// A missing file gives an empty clip (the device warns), which then plays nothing.
engine::AudioClip LoadSound(std::string_view name) {
    // For example, "click" becomes "sounds/click.wav".
    const std::string asset = "sounds/" + std::string(name) + ".wav";
    return engine::AudioDevice::Current().Load(engine::Resources::Path(asset).string());
}

}  // namespace

engine::GameObject& AudioHolders::MusicTemplate(engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateTemplate("MusicBase");
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.SetClip(LoadSound("music"));
    source.SetLoop(true);
    source.SetPlayOnEnable(true);
    holder.AddComponent<MusicBase>();
    return holder;
}

engine::GameObject& AudioHolders::SoundTemplate(engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateTemplate("SoundBase");
    // The source gets no clip of its own, since SoundBase hands it one with each one-shot.
    holder.AddComponent<engine::AudioSource>();
    auto& sounds = holder.AddComponent<SoundBase>();
    sounds.click = LoadSound("click");
    sounds.getScore = LoadSound("getScore");
    sounds.coins = LoadSound("coins");
    sounds.levelComplete = LoadSound("levelComplete");
    sounds.lose = LoadSound("lose");
    sounds.win = LoadSound("win");
    return holder;
}

void AudioHolders::CreateMissing(engine::World& world, const engine::GameObject& musicTemplate,
                                 const engine::GameObject& soundTemplate) {
    // The instance is set when a holder wakes and survives scene loads, so a later call adds no
    // second music source.
    if (MusicBase::Instance() == nullptr) {
        world.Instantiate(musicTemplate);
    }
    if (SoundBase::Instance() == nullptr) {
        world.Instantiate(soundTemplate);
    }
}
