/*
 * Builds the Survival screen's three shop dialogs from a table, one row for each, with one builder
 * for all. A row gives the offers, the screen's member that receives the dialog and the method
 * that makes the purchase. A tap on an offer passes that method the amount, not the price. The
 * opening and the closing button both call OnClickBuyDialog with the dialog.
 */
#include "scenes/SurvivalBuyDialogs.h"

#include <span>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "framework/RippleButton.h"
#include "gamescreens/SurvivalModeScene.h"
#include "scenes/ScenePalette.h"
#include "scenes/UiParts.h"
#include "screens/BuyDialogClips.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kDialogSize{600.0f, 380.0f};
constexpr Vec2 kOfferSize{250.0f, 110.0f};
/// Below the right-hand column of aids, in the shop's own colour, clear of the banner.
constexpr float kOpenButtonsX = 604.0f;

// The pointers to members belong to no particular screen, so the table can be constant;
// BuildDialog applies them to the screen it is given.
struct ShopDialog {
    const char* name;
    const char* title;
    const char* buy;  // the operation the offers call
    const char* unit;
    const char* icon;
    std::span<const SurvivalModeScene::Offer> offers;
    GameObject* SurvivalModeScene::*member;
    void (SurvivalModeScene::*purchase)(int);
    float openButtonY;
};

constexpr ShopDialog kShopDialogs[] = {
    {"buyHintDialog", "Buy hints", "OnClickBuyHint", "hint", "icon_hint",
     SurvivalModeScene::kHintOffers, &SurvivalModeScene::buyHintDialog,
     &SurvivalModeScene::OnClickBuyHint, -30.0f},
    {"buyTimeDialog", "Buy time", "OnClickBuyTime", "s", "icon_time",
     SurvivalModeScene::kTimeOffers, &SurvivalModeScene::buyTimeDialog,
     &SurvivalModeScene::OnClickBuyTime, -110.0f},
    {"buyShuffleDialog", "Buy shuffles", "OnClickBuyShuffle", "shuffle", "icon_shuffle",
     SurvivalModeScene::kShuffleOffers, &SurvivalModeScene::buyShuffleDialog,
     &SurvivalModeScene::OnClickBuyShuffle, -190.0f},
};

// The amount stands over the price: 3 for 100 with the unit "hint" reads "+3 hint" and below it
// "100". The unit is never put in the plural.
std::string OfferCaption(const ShopDialog& shop, const SurvivalModeScene::Offer& offer) {
    const std::string amount = "+" + std::to_string(offer.num) + " " + shop.unit;
    return amount + "\n" + std::to_string(offer.price);
}

void BuildDialog(GameObject& canvas, engine::TextureStore* textures, SurvivalModeScene& screen,
                 const ShopDialog& shop) {
    GameObject& dialog = UiParts::AddPanel(canvas, textures, shop.name, kDialogSize, shop.title);
    screen.*shop.member = &dialog;
    const std::string owner = "SurvivalModeScene.";
    // Two offers, centred on -140 and 140 and 250 wide, leave 30 between them. A third would be
    // centred on 420, outside a dialog that ends at 300.
    float x = -140.0f;
    for (const SurvivalModeScene::Offer& offer : shop.offers) {
        // The amount is part of the trace name, so the offers of one shop need different amounts
        // to be told apart. The callback copies the method and the amount and keeps no reference
        // to the table.
        UiParts::AddButton(
            dialog, textures, owner + shop.buy + ":" + std::to_string(offer.num),
            {{x, -30.0f}, kOfferSize, ScenePalette::kButton}, OfferCaption(shop, offer),
            [&screen, purchase = shop.purchase, num = offer.num] { (screen.*purchase)(num); });
        x += 280.0f;
    }
    UiParts::AddButton(dialog, textures, owner + "OnClickBuyDialog:" + shop.name,
                       {{0.0f, -140.0f}, {220.0f, 64.0f}, ScenePalette::kButtonQuiet}, "Close",
                       [&screen, &dialog] { screen.OnClickBuyDialog(dialog); });
    // Built open, then hidden: the clips run from and back to this place.
    AddBuyDialogClips(dialog.AddComponent<engine::Animation>(),
                      dialog.GetTransform().LocalPosition());
    dialog.SetActive(false);
    // This button sits on the canvas because a child of the hidden dialog would be hidden with it.
    // The ending ":open" tells its trace name from that of the close button.
    UiParts::AddIconButton(
        canvas, textures, owner + "OnClickBuyDialog:" + std::string(shop.name) + ":open",
        {{kOpenButtonsX, shop.openButtonY}, {60.0f, 60.0f}, ScenePalette::kClock}, shop.icon,
        [&screen, &dialog] { screen.OnClickBuyDialog(dialog); });
}

}  // namespace

namespace SurvivalBuyDialogs {

void Build(GameObject& canvas, engine::TextureStore* textures, SurvivalModeScene& screen) {
    for (const ShopDialog& shop : kShopDialogs) {
        BuildDialog(canvas, textures, screen, shop);
    }
}

}  // namespace SurvivalBuyDialogs
