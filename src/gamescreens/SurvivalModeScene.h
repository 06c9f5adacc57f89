// The screen of the Survival mode: three buy dialogs spend score on hints, time, shuffles.
#pragma once

#include <optional>
#include <span>

#include "gamescreens/GameScene.h"

class MapUI;

/// One flag, isOpenBuyDialog, serves all three dialogs: a purchase closes its dialog but
/// leaves the flag set, so the next open/close click on any dialog plays the closing clip.
class SurvivalModeScene : public GameScene {
  public:
    /// An offer of a buy dialog: `num` items for `price` score, which must be at hand.
    struct Offer {
        int num;
        int price;
    };
    static constexpr Offer kHintOffers[] = {{1, 1500}, {5, 5000}};
    /// Decided here: more time costs more, as for hints and shuffles.
    static constexpr Offer kTimeOffers[] = {{5, 3500}, {30, 5000}};
    static constexpr Offer kShuffleOffers[] = {{1, 2500}, {3, 6000}};

    /// Ignored while the dialog's clip plays; otherwise flips the flag and plays
    /// "CloseBuyDialog" when it was open, "OpenBuyDialog" when it was not. Opening shows the
    /// dialog at full size first: the clips move and fade it but never show or hide it.
    void OnClickBuyDialog(engine::GameObject& dialog);
    void OnClickBuyHint(int num);
    void OnClickBuyTime(int num);
    void OnClickBuyShuffle(int num);

    bool isOpenBuyDialog = false;
    // Settings: each dialog carries an animation with both clips. Borrowed from the scene.
    engine::GameObject* buyHintDialog = nullptr;
    engine::GameObject* buyTimeDialog = nullptr;
    engine::GameObject* buyShuffleDialog = nullptr;

  protected:
    /// Also hides every dialog once the closing clip is over, so that a faded-out dialog
    /// takes no taps.
    void Update() override;

  private:
    /// The offer of `num` whose price the score covers, after deducting that price; none
    /// (and nothing deducted) otherwise.
    std::optional<Offer> Pay(std::span<const Offer> offers, int num);
    /// The manager's board view, when it is the game's MapUI.
    MapUI* BoardView() const;
    void RefreshScore() const;
};
