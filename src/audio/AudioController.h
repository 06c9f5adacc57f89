// What the framework's music and sound players share: named clips and a source of their own.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "flow/GeneralOptions.h"

namespace Zarn::Core {

/// Plays clips looked up by name on an audio source it creates on a child object when
/// initialised. Until then there is no source, and playing or stopping is skipped with a
/// warning. Implements the operations its Interface shares with the other player.
template <class Interface>
class AudioController : public engine::Component, public Interface {
  public:
    float volume = 1.0f;
    /// Setting: the clips that can be asked for by name.
    std::vector<engine::AudioClip> audioClips;
    engine::AudioSource* source = nullptr;
    engine::GameObject* go = nullptr;

    /// One frame later, creates the child object and its source, both named after the
    /// player's kind. The options are not read.
    engine::Routine Initialize(GeneralOptions /*options*/) override {
        co_await engine::NextFrame{};
        go = &Object().CreateChild(SourceName());
        source = &go->template AddComponent<engine::AudioSource>();
        OnSourceCreated(*source);
    }

    /// The first clip of that name, or null.
    const engine::AudioClip* getAudioClipByName(std::string_view name) const {
        const auto found =
            std::find_if(audioClips.begin(), audioClips.end(),
                         [name](const engine::AudioClip& clip) { return clip.Name() == name; });
        return found != audioClips.end() ? &*found : nullptr;
    }

    void Stop() override {
        if (engine::AudioSource* ready = ReadySource("Stop")) {
            ready->Stop();
        }
    }

    engine::Routine StopAsync() override {
        if (engine::AudioSource* ready = ReadySource("StopAsync")) {
            ready->Stop();
        }
        co_await engine::NextFrame{};
    }

  protected:
    /// Names the child object and its source.
    virtual std::string SourceName() const = 0;
    virtual void OnSourceCreated(engine::AudioSource& /*created*/) {}

    /// The source, or null with a warning naming the operation when not initialised.
    engine::AudioSource* ReadySource(std::string_view operation) const {
        if (source == nullptr) {
            engine::Log::Warning(TypeName() + "::" + std::string(operation) +
                                 " : not initialized; skipped");
        }
        return source;
    }
};

}  // namespace Zarn::Core
