/*
 * Pauses the game in Show and resumes it in OnCloseButtonClicked, which Continue, ResetGame and
 * ReplayDeal also use to close. The last two request their scene first and close afterwards. The
 * `lose` value taken in Show decides whether Continue closes the popup or asks for a restart.
 */
#include "popups/PausePopup.h"

#include <string>

#include "ads/Media.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/trace/Trace.h"
#include "game/DealCode.h"
#include "game/GameManager.h"
#include "popups/GamePause.h"
#include "popups/HUD1.h"
#include "popups/SceneRequests.h"
#include "popups/ShareSheet.h"
#include "popups/StorePage.h"

void PausePopup::Show(std::any data, bool animated) {
    SetGamePaused(true);
    if (dealLabel != nullptr && gameManager != nullptr) {
        const std::string text = "Deal " + DealCode::Encode(gameManager->Deal());
        dealLabel->SetText(text);
        engine::Trace::Emit("label", {{"name", dealLabel->Object().Name()}, {"text", text}});
    }
    MonoFrame::Show(data, animated);
    lose = std::any_cast<bool>(data);
}

void PausePopup::Continue() {
    if (lose) {
        SceneRequests::Restart();
    } else {
        OnCloseButtonClicked();
    }
}

void PausePopup::ResetGame() {
    SceneRequests::Restart();
    OnCloseButtonClicked();
}

void PausePopup::ReplayDeal() {
    SceneRequests::ReplayDeal();
    OnCloseButtonClicked();
}

void PausePopup::OnRate() {
    StorePage::Open();
}

void PausePopup::OnShare() {
    // The toast goes on the host, which stays active when this popup closes.
    HUD1* host = HUD1::Instance();
    // Without a host the popup's own object carries the toast.
    ShareSheet::Share({.body = StorePage::Address(),
                       .subject = "",
                       .mimeType = "text/html",
                       .useChooser = false,
                       .chooserTitle = "Select sharing app"},
                      host != nullptr ? host->Object() : Object());
}

void PausePopup::OnCloseButtonClicked() {
    Dismiss(true);
    SetGamePaused(false);
    // Drops the banner that the screen's pause button put up along with this popup.
    Media::Destroy(Media::Type::Banner);
}

void PausePopup::Home() {
    // Saved before the request, because loading the home screen replaces the scene whose game is
    // being saved.
    if (gameManager != nullptr) {
        gameManager->SaveGame();
    }
    SceneRequests::Home();
}
