// The game screen's frame host and the only way to its four popups.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "chooser/IPopupHost.h"
#include "frames/HUD.h"
#include "framework/IAutoAssignTarget.h"

class ChangeThemePopup;
class LosePopup;
class PausePopup;
class YesNoPopup;

/// Each show puts its popup above the current one, which is paused (hidden) underneath and
/// comes back when the new one closes. Every report of a frame is traced as "frame".
class HUD1 : public HUD, public IAutoAssignTarget, public IPopupHost {
  public:
    /// The host of the current game screen; dropped with its scene.
    static inline HUD1* _instance = nullptr;
    /// `_instance`, or else the scene's HUD1, which becomes `_instance`; null when none.
    static HUD1* Instance();

    void ShowPausePopup(bool lose);
    /// Shows the yes/no popup, then gives it its labels and actions.
    void ShowYesNoPopup(std::string yesText, std::string title, std::function<void()> actionYes,
                        std::function<void()> actionNo) override;
    void ShowChangeTheme();
    void ShowLosePopup();
    /// The theme chooser closes the popups through its host interface.
    void DismissAllFrames() override { HUD::DismissAllFrames(); }

    /// Marks the four popups with the Children scope.
    void DeclareAutoAssign(AutoAssignMembers& members) override;

    // Set in the scene, or filled from the host's descendants; borrowed from the scene.
    PausePopup* pausePopup = nullptr;
    YesNoPopup* yesNoPopup = nullptr;
    ChangeThemePopup* changeThemePopup = nullptr;
    LosePopup* losePopup = nullptr;

  protected:
    void OnAwake() override;
    void OnDestroy() override;

  private:
    /// Shows `popup` with `data`, animated, pausing the current frame; an error line when
    /// the scene gave no popup.
    void ShowOver(MonoFrame* popup, std::any data);
};
