// The base of the long-lived objects that carry the game's music and its sound effects.
#pragma once

#include <string_view>

#include "audio/AudioSwitch.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The first holder of a kind to wake becomes its Instance, sets its object's audio source
/// to the stored switch and survives scene loads. Later ones stay as they are and are not
/// the instance: the home screen may build one on each visit before checking. Holder
/// supplies `static constexpr std::string_view kSwitchKey`, its key in the store.
template <class Holder>
class AudioHolder : public engine::Component {
  public:
    /// The live holder, or null before the first one woke.
    static Holder* Instance() { return instance; }

    /// Whether the player has this kind of audio on, as stored.
    static bool SwitchOn() { return AudioSwitch::IsOn(Holder::kSwitchKey); }
    /// Flips the stored choice and the instance's volume; returns the new choice.
    static bool ToggleSwitch() {
        return AudioSwitch::Toggle(Holder::kSwitchKey, instance ? instance->Source() : nullptr);
    }

    /// The audio source on the holder's object; null when the object lacks one.
    engine::AudioSource* Source() const {
        return Object().template GetComponent<engine::AudioSource>();
    }

  protected:
    void Awake() override {
        if (instance != nullptr) {
            return;
        }
        if (engine::AudioSource* source = Source()) {
            source->SetVolume(SwitchOn() ? 1.0f : 0.0f);
        }
        engine::GameObject::KeepAcrossLoads(Object());
        instance = static_cast<Holder*>(this);
    }

    // The instance lives as long as the game; this only matters when a loop ends.
    void OnDestroy() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

  private:
    static inline Holder* instance = nullptr;
};
