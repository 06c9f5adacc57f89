/*
 * Flipping and enabling both draw the icon from the choice as stored, not from a remembered state.
 */
#include "audio/MusicButton.h"

#include "audio/AudioSwitch.h"
#include "audio/MusicBase.h"

void MusicButton::ToggleMusic() {
    AudioSwitch::ShowIcon(musicIcon, MusicBase::ToggleSwitch(), toggleOnIcon, toggleOffIcon);
}

void MusicButton::OnEnable() {
    AudioSwitch::ShowIcon(musicIcon, MusicBase::SwitchOn(), toggleOnIcon, toggleOffIcon);
}
