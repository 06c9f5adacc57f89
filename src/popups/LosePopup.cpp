#include "popups/LosePopup.h"

#include "popups/SceneRequests.h"

void LosePopup::GoHome() {
    SceneRequests::Home();
}

void LosePopup::ResetGame() {
    SceneRequests::Restart();
    Dismiss(true);
}

void LosePopup::ReplayDeal() {
    SceneRequests::ReplayDeal();
    Dismiss(true);
}
