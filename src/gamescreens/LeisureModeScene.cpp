/*
 * Plays the click only after the manager reports a pair taken back, so a refused undo stays
 * silent.
 */
#include "gamescreens/LeisureModeScene.h"

#include "audio/SoundBase.h"
#include "game/LeisureModeManager.h"

void LeisureModeScene::Undo() {
    if (leisureManager == nullptr || !leisureManager->Undo()) {
        return;
    }
    if (SoundBase* sound = SoundBase::Instance()) {
        sound->PlayClick();
    }
}
