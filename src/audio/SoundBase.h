// The holder of the six sound effects.
#pragma once

#include <string_view>

#include "audio/AudioHolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Cloneable.h"
#include "framework/IClickSound.h"
#include "settings/Settings.h"

/// Effects play as overlapping one-shots on its object's audio source, so the sound switch
/// (that source's volume) silences all of them at once. The buttons' click comes from here.
class SoundBase : public engine::Cloneable<SoundBase, AudioHolder<SoundBase>>, public IClickSound {
  public:
    static constexpr std::string_view kSwitchKey = Settings::SOUND;

    // Settings: the clips. An empty one plays nothing.
    engine::AudioClip click;
    engine::AudioClip getScore;
    engine::AudioClip coins;
    engine::AudioClip levelComplete;
    engine::AudioClip lose;
    engine::AudioClip win;

    /// Plays the clip once over whatever plays; an empty clip is skipped with a warning.
    void PlayOneShot(const engine::AudioClip& clip) const;
    void PlayClick() override { PlayOneShot(click); }
};
