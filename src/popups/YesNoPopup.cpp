/*
 * Both answers go through Answer, which runs the caller's action and then closes as the close
 * button does. Closing drops the actions, so SetContent has to give them again for the next
 * question.
 */
#include "popups/YesNoPopup.h"

#include <utility>

#include "ads/Media.h"
#include "engine/render/Text.h"
#include "popups/GamePause.h"

void YesNoPopup::Show(std::any data, bool animated) {
    MonoFrame::Show(std::move(data), animated);
    SetGamePaused(true);
}

void YesNoPopup::SetContent(std::string yesText, std::string title, Action actionYes,
                            Action actionNo) {
    // The parameters share the fields' names, so `this->` is needed to reach the fields.
    this->actionYes = std::move(actionYes);
    this->actionNo = std::move(actionNo);
    if (this->title != nullptr) {
        this->title->SetText(std::move(title));
    }
    if (this->yesText != nullptr) {
        this->yesText->SetText(std::move(yesText));
    }
}

void YesNoPopup::Yes() {
    Answer(actionYes);
}

void YesNoPopup::No() {
    Answer(actionNo);
}

void YesNoPopup::OnCloseButtonClicked() {
    Dismiss(true);
    actionYes = nullptr;
    actionNo = nullptr;
    SetGamePaused(false);
    Media::Destroy(Media::Type::Banner);
}

void YesNoPopup::Answer(const Action& action) {
    // A copy: the close below clears the stored one, which the action may also replace.
    if (Action run = action) {
        run();
    }
    // Also reached with an empty action, so either answer unpauses the game.
    OnCloseButtonClicked();
}
