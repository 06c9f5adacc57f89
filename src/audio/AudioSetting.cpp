/*
 * Both toggles draw the icon from the choice ToggleSwitch returns, so it still matches the store
 * when a holder is missing and nothing was flipped.
 */
#include "audio/AudioSetting.h"

#include "audio/AudioSwitch.h"
#include "audio/MusicBase.h"
#include "audio/SoundBase.h"

void AudioSetting::ToggleMusic() {
    AudioSwitch::ShowIcon(musicIcon, MusicBase::ToggleSwitch(), toggleOnIcon, toggleOffIcon);
}

void AudioSetting::ToggleSound() {
    AudioSwitch::ShowIcon(soundIcon, SoundBase::ToggleSwitch(), toggleOnIcon, toggleOffIcon);
}

void AudioSetting::OnEnable() {
    AudioSwitch::ShowIcon(musicIcon, MusicBase::SwitchOn(), toggleOnIcon, toggleOffIcon);
    AudioSwitch::ShowIcon(soundIcon, SoundBase::SwitchOn(), toggleOnIcon, toggleOffIcon);
}
