/*
 * The icon is drawn from what ToggleSwitch or SwitchOn returns, so it matches the stored choice.
 */
#include "audio/SoundButton.h"

#include "audio/AudioSwitch.h"
#include "audio/SoundBase.h"

void SoundButton::ToggleSound() {
    AudioSwitch::ShowIcon(soundIcon, SoundBase::ToggleSwitch(), toggleOnIcon, toggleOffIcon);
}

void SoundButton::OnEnable() {
    AudioSwitch::ShowIcon(soundIcon, SoundBase::SwitchOn(), toggleOnIcon, toggleOffIcon);
}
