// The Survival shop: each offer at, below and above its price, and the buy dialogs' flag.
#include "gamescreens/SurvivalModeScene.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "game/GameManager.h"
#include "screens/BuyDialogClips.h"

namespace {

// Checks buying in the Survival shop and the opening and closing of its buy dialogs against a real
// GameManager. Each ShopCase puts a score in the manager, asks the screen for one offer, lets 40
// ticks pass for the dialog to close, and compares score, count and dialog with the expected
// result. Switches on ShopItem map a case to its click handler, its count and its dialog, so a new
// item needs a branch in each and in Price. The last test clicks the dialogs directly and follows
// the one flag they share.
enum class ShopItem { Hint, Time, Shuffle };

// `num` is the amount asked for, which picks the offer within an item; `score` is what the player
// holds before the click.
struct ShopCase {
    ShopItem item;
    int num;
    int score;
    bool bought;
};

class SurvivalShopTest : public ::testing::TestWithParam<ShopCase> {
  protected:
    SurvivalShopTest() {
        manager = &world.CreateObject("GameManager").AddComponent<GameManager>();
        // With 10 of 100 left, the largest time offer ends at 10 + 30 = 40, still inside the match
        // time.
        manager->matchTime = 100.0f;
        manager->remainTime = 10.0f;
        engine::GameObject& root = world.CreateObject("SurvivalModeScene");
        screen = &root.AddComponent<SurvivalModeScene>();
        screen->gameManager = manager;
        // Walks the addresses of the screen's three fields so that each gets a dialog of its own;
        // as all share one name, tests reach them through the fields.
        for (engine::GameObject** dialog :
             {&screen->buyHintDialog, &screen->buyTimeDialog, &screen->buyShuffleDialog}) {
            *dialog = &root.CreateChild("BuyDialog");
            AddBuyDialogClips((*dialog)->AddComponent<engine::Animation>(), {0, 0, 0});
        }
    }

    void Buy(ShopItem item, int num) {
        switch (item) {
            case ShopItem::Hint:
                return screen->OnClickBuyHint(num);
            case ShopItem::Time:
                return screen->OnClickBuyTime(num);
            case ShopItem::Shuffle:
                return screen->OnClickBuyShuffle(num);
        }
    }
    /// The count the item adds to.
    float Count(ShopItem item) const {
        switch (item) {
            case ShopItem::Hint:
                return float(manager->SearchNum());
            case ShopItem::Time:
                return manager->remainTime;
            case ShopItem::Shuffle:
                return float(manager->ShuffeNum());
        }
        return 0.0f;
    }
    engine::GameObject& Dialog(ShopItem item) const {
        switch (item) {
            case ShopItem::Hint:
                return *screen->buyHintDialog;
            case ShopItem::Time:
                return *screen->buyTimeDialog;
            case ShopItem::Shuffle:
                return *screen->buyShuffleDialog;
        }
        return *screen->buyHintDialog;
    }

    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::World& world = loop.GetWorld();
    GameManager* manager = nullptr;
    SurvivalModeScene* screen = nullptr;
};

/// The price of each offer, and the score it leaves after a purchase.
int Price(ShopItem item, int num) {
    // Any amount but the smaller one gets the larger price, so Hint with 2 would give 5000. The
    // test asks for a price only in rows marked as bought, and those hold real offers.
    switch (item) {
        case ShopItem::Hint:
            return num == 1 ? 1500 : 5000;
        case ShopItem::Time:
            return num == 5 ? 3500 : 5000;
        case ShopItem::Shuffle:
            return num == 1 ? 2500 : 6000;
    }
    return 0;
}

TEST_P(SurvivalShopTest, AnOfferSellsOnlyWhenTheScoreCoversItsPrice) {
    const ShopCase shop = GetParam();
    manager->score = shop.score;
    const float before = Count(shop.item);
    // Starts as true so that a purchase that cleared the flag would be noticed.
    screen->isOpenBuyDialog = true;

    Buy(shop.item, shop.num);
    driver.RunFrames(40);

    // For Hint 5 at 9000 the score must end at 9000 - 5000 = 4000 and the hint count 5 higher; at
    // 4999 neither may move and the dialog stays up.
    if (shop.bought) {
        EXPECT_EQ(manager->score, shop.score - Price(shop.item, shop.num));
        EXPECT_EQ(Count(shop.item), before + float(shop.num));
        EXPECT_FALSE(Dialog(shop.item).ActiveSelf()) << "the dialog stayed open";
    } else {
        EXPECT_EQ(manager->score, shop.score);
        EXPECT_EQ(Count(shop.item), before);
        EXPECT_TRUE(Dialog(shop.item).ActiveSelf());
    }
    EXPECT_TRUE(screen->isOpenBuyDialog) << "a purchase changed the open flag";
}

// The rows with 99999 hold enough for any offer, so only the unknown amount can be the reason for
// the refusal.
INSTANTIATE_TEST_SUITE_P(
    EveryOfferAtBelowAndAboveItsPrice, SurvivalShopTest,
    ::testing::Values(
        ShopCase{ShopItem::Hint, 1, 1500, true}, ShopCase{ShopItem::Hint, 1, 1499, false},
        ShopCase{ShopItem::Hint, 1, 1501, true}, ShopCase{ShopItem::Hint, 5, 5000, true},
        ShopCase{ShopItem::Hint, 5, 4999, false}, ShopCase{ShopItem::Hint, 5, 9000, true},
        ShopCase{ShopItem::Time, 5, 3500, true}, ShopCase{ShopItem::Time, 5, 3499, false},
        ShopCase{ShopItem::Time, 5, 3501, true}, ShopCase{ShopItem::Time, 30, 5000, true},
        ShopCase{ShopItem::Time, 30, 4999, false}, ShopCase{ShopItem::Time, 30, 5001, true},
        ShopCase{ShopItem::Shuffle, 1, 2500, true}, ShopCase{ShopItem::Shuffle, 1, 2499, false},
        ShopCase{ShopItem::Shuffle, 1, 2501, true}, ShopCase{ShopItem::Shuffle, 3, 6000, true},
        ShopCase{ShopItem::Shuffle, 3, 5999, false}, ShopCase{ShopItem::Shuffle, 3, 6001, true},
        // An amount no offer sells.
        ShopCase{ShopItem::Hint, 2, 99999, false}, ShopCase{ShopItem::Time, 10, 99999, false},
        ShopCase{ShopItem::Shuffle, 5, 99999, false}));

TEST_F(SurvivalShopTest, OpenCloseClicksAlternateAndAreIgnoredWhileAClipPlays) {
    engine::GameObject& dialog = *screen->buyTimeDialog;
    auto& animation = *dialog.GetComponent<engine::Animation>();

    dialog.SetActive(false);
    screen->OnClickBuyDialog(dialog);
    EXPECT_TRUE(dialog.ActiveSelf()) << "opened out of sight";
    EXPECT_TRUE(animation.IsPlaying(kOpenBuyDialog));
    screen->OnClickBuyDialog(dialog);
    EXPECT_TRUE(screen->isOpenBuyDialog) << "a click during the clip flipped the flag";

    driver.RunFrames(40);
    // Clicks a dialog that no click has opened: the flag is true, so the click counts as a close
    // whichever dialog it names.
    screen->OnClickBuyDialog(*screen->buyHintDialog);
    EXPECT_FALSE(screen->isOpenBuyDialog);
    EXPECT_TRUE(
        screen->buyHintDialog->GetComponent<engine::Animation>()->IsPlaying(kCloseBuyDialog))
        << "one flag serves all three dialogs";
    driver.RunFrames(40);
    EXPECT_FALSE(screen->buyHintDialog->ActiveSelf()) << "a faded-out dialog still takes taps";
    // The time dialog, the one really opened, is hidden as well although the close went to the
    // hint dialog.
    EXPECT_FALSE(dialog.ActiveSelf());
}

}  // namespace
