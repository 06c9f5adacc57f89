// A question with two answers on the home screen.
#pragma once

#include "popups/YesNoPopup.h"

/// The game screens' popup without what closing it does there: the home screen has no game
/// to unpause, and its banner stays.
class HomeYesNoPopup : public YesNoPopup {
  public:
    void OnCloseButtonClicked() override;
};
