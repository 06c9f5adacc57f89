#include "chooser/ThemeItem.h"

#include "ads/Analytics.h"
#include "ads/Media.h"
#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/GameManager.h"
#include "game/IBoardView.h"
#include "themes/ThemeResource.h"

namespace {

/// This entry's own part named like `part`: a copied entry still points at the original's.
template <class T>
T* OwnPart(engine::GameObject& entry, T* part) {
    if (!part || part->Object().Parent() == &entry) {
        return part;
    }
    engine::Transform* own = entry.GetTransform().Find(part->Object().Name());
    return own ? own->Object().template GetComponent<T>() : nullptr;
}

engine::GameObject* OwnObject(engine::GameObject& entry, engine::GameObject* part) {
    if (!part || part->Parent() == &entry) {
        return part;
    }
    engine::Transform* own = entry.GetTransform().Find(part->Name());
    return own ? &own->Object() : nullptr;
}

/// Makes the theme current, re-pictures the board's cards and closes every popup.
void ApplyTheme(Theme& theme, IPopupHost& popups) {
    ThemeResource::Instance().SetCurrentTheme(theme);
    if (GameManager* manager = GameManager::Instance(); manager && manager->mapUI) {
        manager->mapUI->ChangeTheme();
    }
    popups.DismissAllFrames();
}

}  // namespace

void ThemeItem::Awake() {
    lockIcon = OwnObject(Object(), lockIcon);
    avatar = OwnPart(Object(), avatar);
    title = OwnPart(Object(), title);
    // A copy also copies the template's click listeners, which would reach the template's
    // item; each entry answers its own button.
    if (auto* button = Object().GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void ThemeItem::UpdateUI(const std::any& data) {
    theme = std::any_cast<Theme*>(data);
    lockIcon->SetActive(!theme->unlock());
    avatar->SetSprite(theme->avatar);
    title->SetText(theme->name);
    if (auto* button = Object().GetComponent<engine::Button>()) {
        button->SetTraceName("ThemeItem.OnClick:" + theme->id);
    }
}

void ThemeItem::OnSelected() {
    ThemeResource::Instance().SetCurrentTheme(*theme);
}

void ThemeItem::Unlock() {
    theme->Unlock();
}

void ThemeItem::OnClick() {
    if (theme->unlock()) {
        ApplyTheme(*theme, *popups);
    } else if (Media::RewardedLoaded()) {
        AskForVideo();
    } else {
        popups->ShowYesNoPopup("Yes", "Ads not load", {}, {});
    }
}

void ThemeItem::AskForVideo() {
    // The chooser may be closed and its entries destroyed before the reward arrives: the
    // reward holds the theme and the host, which outlive the entry.
    Theme* watched = theme;
    IPopupHost* host = popups;
    const auto onWatched = [watched, host] {
        watched->Unlock();
        ApplyTheme(*watched, *host);
        Analytics::LogEvent("Player watch ads to change theme");
    };
    popups->ShowYesNoPopup(
        "Watch now", "Watch a short video and get new item skin!",
        [onWatched] { Media::Show(Media::Type::Rewarded, onWatched); },
        [] { Analytics::LogEvent("Player not watch ads to change theme"); });
}
