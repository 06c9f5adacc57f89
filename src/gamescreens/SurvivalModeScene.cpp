/*
 * Sells hints, time and shuffles for score. Each purchase goes through Pay, which finds the offer
 * and deducts its price in one step; the handler then adds the items, redraws the score and closes
 * its dialog. A click that opens or closes a dialog only starts a clip, and Update hides the
 * dialog later, once the clip has ended and isOpenBuyDialog is false.
 */
#include "gamescreens/SurvivalModeScene.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "screens/BuyDialogClips.h"
#include "view/MapUI.h"

void SurvivalModeScene::OnClickBuyDialog(engine::GameObject& dialog) {
    auto* animation = dialog.GetComponent<engine::Animation>();
    if (animation == nullptr || animation->IsPlaying()) {
        return;
    }
    // Keeps the old value and flips the flag in one step: from false, wasOpen is false, the flag
    // becomes true and the opening clip plays.
    const bool wasOpen = std::exchange(isOpenBuyDialog, !isOpenBuyDialog);
    if (!wasOpen) {
        // A purchase shrank the dialog away and hid it.
        dialog.GetTransform().SetLocalScale(engine::Vector3::One());
        dialog.SetActive(true);
        TraceDialog(dialog, true);
    }
    animation->Play(wasOpen ? kCloseBuyDialog : kOpenBuyDialog);
}

void SurvivalModeScene::Update() {
    GameScene::Update();
    // With the flag set, a dialog whose clip has ended is open and waiting for a choice, so it
    // must not be hidden.
    if (isOpenBuyDialog) {
        return;
    }
    for (engine::GameObject* dialog : {buyHintDialog, buyTimeDialog, buyShuffleDialog}) {
        const auto* animation =
            dialog != nullptr ? dialog->GetComponent<engine::Animation>() : nullptr;
        if (animation != nullptr && !animation->IsPlaying() && dialog->ActiveSelf()) {
            dialog->SetActive(false);
            TraceDialog(*dialog, false);
        }
    }
}

void SurvivalModeScene::OnClickBuyHint(int num) {
    if (!Pay(kHintOffers, num)) {
        return;
    }
    RefreshScore();
    gameManager->SetSearchNum(gameManager->SearchNum() + num);
    if (buyHintDialog != nullptr) {
        OnDialogClose(*buyHintDialog);
    }
}

void SurvivalModeScene::OnClickBuyTime(int num) {
    if (!Pay(kTimeOffers, num)) {
        return;
    }
    gameManager->remainTime += static_cast<float>(num);
    RefreshScore();
    // The test on matchTime prevents a division by zero. Bought time is not capped at matchTime:
    // 90 seconds left of 100 plus 30 bought passes a ratio of 1.2.
    if (MapUI* view = BoardView(); view != nullptr && gameManager->matchTime > 0.0f) {
        view->UpdateCountDownBar(gameManager->remainTime / gameManager->matchTime);
    }
    if (buyTimeDialog != nullptr) {
        OnDialogClose(*buyTimeDialog);
    }
}

void SurvivalModeScene::OnClickBuyShuffle(int num) {
    if (!Pay(kShuffleOffers, num)) {
        return;
    }
    gameManager->SetShuffeNum(gameManager->ShuffeNum() + num);
    RefreshScore();
    if (buyShuffleDialog != nullptr) {
        OnDialogClose(*buyShuffleDialog);
    }
}

std::optional<SurvivalModeScene::Offer> SurvivalModeScene::Pay(std::span<const Offer> offers,
                                                               int num) {
    const auto offer = std::ranges::find(offers, num, &Offer::num);
    // The end test comes before the price is read, since an unknown `num` has no offer to look at.
    // A score equal to the price is enough: 1500 buys one hint and leaves 0, 1499 buys nothing.
    if (gameManager == nullptr || offer == offers.end() || gameManager->score < offer->price) {
        return std::nullopt;
    }
    gameManager->score -= offer->price;
    return *offer;
}

MapUI* SurvivalModeScene::BoardView() const {
    // Reads gameManager without a null test, so call it only after Pay has succeeded, which proves
    // the manager is there.
    return dynamic_cast<MapUI*>(gameManager->mapUI);
}

void SurvivalModeScene::RefreshScore() const {
    if (MapUI* view = BoardView()) {
        view->UpdateScoreTxt();
    }
}
