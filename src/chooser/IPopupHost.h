// What a theme entry asks of the game screen's popup host.
#pragma once

#include <functional>
#include <string>

/// The screen's popup host implements it; the chooser sits below the popups and reaches
/// them only through here.
class IPopupHost {
  public:
    using Action = std::function<void()>;

    virtual ~IPopupHost() = default;
    /// Opens the yes/no popup over the open ones; either action may be empty.
    virtual void ShowYesNoPopup(std::string yesText, std::string title, Action actionYes,
                                Action actionNo) = 0;
    /// Closes every open popup at once.
    virtual void DismissAllFrames() = 0;
};
