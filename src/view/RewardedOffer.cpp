/*
 * Offers a rewarded video through the yes/no popup and grants the reward from the callback handed
 * to the ad, not from the player's consent. Open sets the icon first, then branches: without a
 * loaded video the popup merely informs, with one its accept handler starts the video.
 */
#include "view/RewardedOffer.h"

#include <string>
#include <utility>

#include "ads/Analytics.h"
#include "ads/Media.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "popups/HUD1.h"
#include "popups/YesNoPopup.h"

namespace {

void SetShown(engine::GameObject* icon, bool shown) {
    if (icon != nullptr) {
        icon->SetActive(shown);
    }
}

void Unpause() {
    // The manager is looked up when the callback runs, as it may be gone by then.
    if (GameManager* manager = GameManager::Instance()) {
        manager->isPause = false;
    }
}

}  // namespace

void RewardedOffer::ShowIcon(YesNoPopup* popup, Icon icon) {
    if (popup == nullptr) {
        return;
    }
    SetShown(popup->imgHint, icon == Icon::Hint);
    SetShown(popup->imgRefresh, icon == Icon::Refresh);
    SetShown(popup->imgItem, icon == Icon::Item);
}

void RewardedOffer::Open(Icon icon, Reports reports, std::function<void()> reward) {
    HUD1* hud = HUD1::Instance();
    if (hud == nullptr) {
        return;
    }
    ShowIcon(hud->yesNoPopup, icon);
    if (!Media::RewardedLoaded()) {
        hud->ShowYesNoPopup("Yes", "Ads not load", {}, Unpause);
        return;
    }
    // The reports are literals of the callers, so the views outlive the popup.
    auto watch = [reward = std::move(reward), watched = reports.watched] {
        // The reward is copied once more, so the video's callback owns it even after the popup's
        // handler is gone.
        Media::Show(Media::Type::Rewarded, [reward, watched] {
            Unpause();
            reward();
            Report(watched);
        });
    };
    hud->ShowYesNoPopup("Watch now", "Watch a short video and get new item skin!", std::move(watch),
                        [declined = reports.declined] { Report(declined); });
}

void RewardedOffer::Report(std::string_view name) {
    (report != nullptr ? report : &Analytics::LogEvent)(name);
}
