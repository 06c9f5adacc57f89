// The current game's pause flag, as the popups set and clear it.
#pragma once

/// Sets `isPause` of the current game manager (the class-wide one), when there is one; a
/// change is traced as "pause".
void SetGamePaused(bool isPause);
