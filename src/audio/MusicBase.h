// The holder of the background music.
#pragma once

#include <string_view>

#include "audio/AudioHolder.h"
#include "engine/core/Cloneable.h"
#include "settings/Settings.h"

/// Its object's audio source plays the music; whether it loops and starts by itself are
/// that source's settings. Switching music off turns the volume down, it never stops.
class MusicBase : public engine::Cloneable<MusicBase, AudioHolder<MusicBase>> {
  public:
    static constexpr std::string_view kSwitchKey = Settings::MUSIC;
};
