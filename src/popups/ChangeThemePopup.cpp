/*
 * Ties the pause flag to the object's active state, so hiding the popup by any route clears it.
 */
#include "popups/ChangeThemePopup.h"

#include "popups/GamePause.h"

void ChangeThemePopup::OnEnable() {
    SetGamePaused(true);
}

void ChangeThemePopup::OnDisable() {
    SetGamePaused(false);
}
