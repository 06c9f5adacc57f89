/*
 * Builds the game screen's frame host and the four popups under it. Build stretches the host over
 * the canvas and adds the overlay and HUD1. Each popup builder then calls AddPopup for a hidden
 * layer with a titled panel, fills the panel with labels and buttons, and stores in the popup
 * component the pointers it works with. Clicks reach the popups through lambdas that hold
 * references to those components, so a button must not outlive its popup. Positions are offsets
 * from the panel's centre, with y growing upwards.
 */
#include "scenes/GamePopups.h"

#include <string>

#include "chooser/ThemeItem.h"
#include "chooser/ThemesView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollView.h"
#include "engine/render/Text.h"
#include "frames/SuperImage.h"
#include "framework/AutoAssignFields.h"
#include "framework/RippleButton.h"
#include "popups/ChangeThemePopup.h"
#include "popups/HUD1.h"
#include "popups/LosePopup.h"
#include "popups/PausePopup.h"
#include "popups/YesNoPopup.h"
#include "scenes/ColumnLayout.h"
#include "scenes/ScenePalette.h"
#include "scenes/UiParts.h"

namespace {

using engine::GameObject;
using engine::TextureStore;
using engine::Vec2;
using UiParts::ButtonLook;

// Fits two columns centred at x -160 and 160: the buttons cover -310 to -10 and 10 to 310, which
// leaves a gap of 20 and, in the 700 wide pause panel, a margin of 40 on each side.
constexpr Vec2 kWideButton{300.0f, 84.0f};
constexpr Vec2 kCloseButton{56.0f, 56.0f};

/// The popup's object, hidden, stretched over the host; its panel is its solid zone.
template <class Popup>
Popup& AddPopup(GameObject& host, TextureStore* textures, const char* name, Vec2 size,
                std::string title, GameObject*& panel) {
    GameObject& object = UiParts::Stretch(host, name).Object();
    // Hidden before the component is added, so that the popup does not wake half built: the
    // builders set its fields after this function returns.
    object.SetActive(false);
    auto& popup = object.AddComponent<Popup>();
    UiParts::BlockTapsBelow(object);
    // Handed back through the reference parameter because the return value is the popup component;
    // the caller needs both, the panel to fill and the popup to wire.
    panel = &UiParts::AddPanel(object, textures, "Panel", size, std::move(title));
    popup.solidZone = panel->GetComponent<engine::RectTransform>();
    return popup;
}

/// The round close button in the panel's top-right corner.
void AddClose(GameObject& panel, TextureStore* textures, Vec2 size, MonoFrame& popup,
              const std::string& owner) {
    // Half the size gives the corner, and 50 inwards gives the button's centre. For a 700 by 520
    // panel that is (300, 210), so the 56 wide button ends at 328 and 238, 22 short of both edges.
    UiParts::AddButton(
        panel, textures, owner + ".OnCloseButtonClicked",
        {{size.x / 2.0f - 50.0f, size.y / 2.0f - 50.0f}, kCloseButton, ScenePalette::kButtonQuiet},
        "X", [&popup] { popup.OnCloseButtonClicked(); });
}

void BuildPausePopup(GameObject& host, TextureStore* textures, GameManager& manager) {
    constexpr Vec2 size{700.0f, 520.0f};
    GameObject* panel = nullptr;
    auto& popup = AddPopup<PausePopup>(host, textures, "PausePopup", size, "Paused", panel);
    // Only the address is kept, so the manager has to live as long as the popup can be used.
    popup.gameManager = &manager;
    // Between the header and the top buttons; the popup writes the code as it shows.
    popup.dealLabel = &UiParts::AddLabel(*panel, "Deal", {0.0f, 160.0f}, {size.x - 60.0f, 40.0f},
                                         "", 28, ScenePalette::kPanelText);
    AddClose(*panel, textures, size, popup, "PausePopup");
    // Each row gives the operation's name for the trace, the caption, the place and the method to
    // call. The first two differ where the player reads another word than the code uses: ResetGame
    // is shown as "Restart".
    const struct {
        const char* operation;
        const char* caption;
        Vec2 at;
        void (PausePopup::*call)();
    } buttons[] = {
        {"Continue", "Continue", {-160.0f, 90.0f}, &PausePopup::Continue},
        {"ResetGame", "Restart", {160.0f, 90.0f}, &PausePopup::ResetGame},
        {"OnRate", "Rate", {-160.0f, -20.0f}, &PausePopup::OnRate},
        {"OnShare", "Share", {160.0f, -20.0f}, &PausePopup::OnShare},
        {"Home", "Home", {-160.0f, -150.0f}, &PausePopup::Home},
        {"ReplayDeal", "Replay this deal", {160.0f, -150.0f}, &PausePopup::ReplayDeal},
    };
    // The method pointer is copied into the lambda, because the table is a local that is gone when
    // the button is clicked. The popup is captured by reference, since it lives on in the scene.
    for (const auto& button : buttons) {
        UiParts::AddButton(*panel, textures, std::string("PausePopup.") + button.operation,
                           {button.at, kWideButton, ScenePalette::kButton}, button.caption,
                           [&popup, call = button.call] { (popup.*call)(); });
    }
}

void BuildLosePopup(GameObject& host, TextureStore* textures, GameManager& manager) {
    // Wide enough for the answer to "Could it be cleared?" on one line, low enough to leave
    // some of the board, where the answer marks two cards, in sight.
    constexpr Vec2 size{1000.0f, 340.0f};
    // No corner close button is added to this panel, unlike the other three.
    GameObject* panel = nullptr;
    auto& popup = AddPopup<LosePopup>(host, textures, "LosePopup", size, "Game over", panel);
    popup.gameManager = &manager;
    popup.answerLabel =
        &UiParts::AddLabel(*panel, "Cleared", {0.0f, 80.0f}, {size.x - 60.0f, 40.0f}, "", 20,
                           ScenePalette::kPanelText);
    // The buttons are 84 high, so this one covers -47 to 37 and the pair below -147 to -63. That
    // leaves 16 between the rows and 23 above the panel's bottom edge at -170.
    UiParts::AddButton(*panel, textures, "LosePopup.ReplayDeal",
                       {{0.0f, -5.0f}, {360.0f, 84.0f}, ScenePalette::kButton}, "Replay this deal",
                       [&popup] { popup.ReplayDeal(); });
    UiParts::AddButton(*panel, textures, "LosePopup.ResetGame",
                       {{-150.0f, -105.0f}, {260.0f, 84.0f}, ScenePalette::kButton}, "New game",
                       [&popup] { popup.ResetGame(); });
    UiParts::AddButton(*panel, textures, "LosePopup.GoHome",
                       {{150.0f, -105.0f}, {260.0f, 84.0f}, ScenePalette::kButtonQuiet}, "Home",
                       [&popup] { popup.GoHome(); });
}

void BuildYesNoPopup(GameObject& host, TextureStore* textures) {
    constexpr Vec2 size{760.0f, 460.0f};
    GameObject* panel = nullptr;
    // "Pairline" is the panel's fixed header. The popup's own title is the separate label below,
    // built empty for the question.
    auto& popup = AddPopup<YesNoPopup>(host, textures, "YesNoPopup", size, "Pairline", panel);
    // Below the header: a question can be longer than a title.
    popup.title = &UiParts::AddLabel(*panel, "Question", {0.0f, 110.0f}, {size.x - 60.0f, 60.0f},
                                     "", 30, ScenePalette::kPanelText);
    AddClose(*panel, textures, size, popup, "YesNoPopup");
    // The third column holds the address of a popup field, so the loop can create each image and
    // store its object in the right member. A new icon needs a field in YesNoPopup and a row here.
    const struct {
        const char* name;
        const char* icon;
        GameObject** member;
    } icons[] = {{"imgHint", "icon_hint", &popup.imgHint},
                 {"imgRefresh", "icon_shuffle", &popup.imgRefresh},
                 {"imgItem", "icon_theme", &popup.imgItem}};
    // The question's icon, dark on the light panel.
    for (const auto& icon : icons) {
        *icon.member =
            &UiParts::AddImage(*panel, icon.name, {0.0f, 30.0f}, {120.0f, 120.0f},
                               UiParts::Sprite(textures, icon.icon), ScenePalette::kButton)
                 .Object();
        (*icon.member)->SetActive(false);
    }
    // Kept in a variable, unlike the "No" button, because its caption is needed below.
    RippleButton& yes = UiParts::AddButton(*panel, textures, "YesNoPopup.Yes",
                                           {{-150.0f, -140.0f}, kWideButton, ScenePalette::kButton},
                                           "Yes", [&popup] { popup.Yes(); });
    // The lookup relies on UiParts naming a button's text child "Caption"; a rename there has to
    // be followed here. It gives the popup a way to change the wording of the button.
    popup.yesText =
        yes.Object().GetTransform().Find("Caption")->Object().GetComponent<engine::Text>();
    UiParts::AddButton(*panel, textures, "YesNoPopup.No",
                       {{150.0f, -140.0f}, kWideButton, ScenePalette::kButtonQuiet}, "No",
                       [&popup] { popup.No(); });
}

/// One entry of the chooser: the avatar, the theme's name and a lock over the avatar.
GameObject& BuildThemeEntry(engine::Scene& scene, TextureStore* textures, HUD1& host) {
    constexpr Vec2 size{560.0f, 110.0f};
    // A template for ThemesView to make its entries from, not an entry of the list itself.
    GameObject& entry = scene.CreateTemplate("ThemeItem");
    auto& rect = entry.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    entry.AddComponent<engine::Image>().SetColor(ScenePalette::kBar);
    // Before the item, which binds the button's clicks as it wakes.
    entry.AddComponent<RippleButton>().activeScale = 1.03f;
    auto& item = entry.AddComponent<ThemeItem>();
    // Built with an empty sprite, and the title below with empty text, because both depend on the
    // theme an entry stands for. The avatar covers x -265 to -175 and the title starts at -160, so
    // they stay 15 apart.
    item.avatar = &UiParts::AddImage(entry, "Avatar", {-220.0f, 0.0f}, {90.0f, 90.0f},
                                     engine::Sprite{}, engine::Color::White());
    item.title = &UiParts::AddLabel(entry, "Title", {40.0f, 0.0f}, {400.0f, 60.0f}, "", 32,
                                    ScenePalette::kText);
    // Shares the avatar's centre and is smaller, 56 against 90, so the avatar's rim stays visible
    // around it. The item gets the whole object and not just the image, so the lock can be
    // switched on and off.
    item.lockIcon =
        &UiParts::AddImage(entry, "Lock", {-220.0f, 0.0f}, {56.0f, 56.0f},
                           UiParts::Sprite(textures, "icon_lock"), engine::Color::White())
             .Object();
    item.popups = &host;
    return entry;
}

void BuildChangeThemePopup(GameObject& host, TextureStore* textures, HUD1& hud) {
    constexpr Vec2 size{680.0f, 600.0f};
    GameObject* panel = nullptr;
    auto& popup =
        AddPopup<ChangeThemePopup>(host, textures, "ChangeThemePopup", size, "Themes", panel);
    AddClose(*panel, textures, size, popup, "ChangeThemePopup");
    // The panel reaches from -300 to 300 and the list from -270 to 190, which leaves 110 at the
    // top for the header and the close button and 30 at the bottom.
    GameObject& viewport =
        UiParts::Place(*panel, "Scroll View", {0.0f, -40.0f}, {600.0f, 460.0f}).Object();
    viewport.AddComponent<engine::ScrollView>();
    auto& content = UiParts::Place(viewport, "Content", {0.0f, 0.0f}, {600.0f, 460.0f});
    content.Object().AddComponent<ColumnLayout>();
    // Sits on the viewport while the entries go under the content object, which carries the column
    // layout. The popup is still hidden here, so both fields are set before the view wakes.
    auto& view = viewport.AddComponent<ThemesView>();
    view.itemTemplate = &BuildThemeEntry(*host.GetScene(), textures, hud);
    view.parent = &content.GetTransform();
}

}  // namespace

namespace GamePopups {

HUD1& Build(GameObject& canvas, TextureStore* textures, GameManager& manager) {
    GameObject& host = UiParts::Stretch(canvas, "HUD1").Object();
    auto& overlay = host.AddComponent<SuperImage>();
    overlay.SetColor(ScenePalette::kDim);
    overlay.SetEnabled(false);  // the host turns it on with the first popup
    auto& hud = host.AddComponent<HUD1>();
    // The popups are children of the host, so the one overlay above serves all four and none of
    // them brings its own dimming.
    BuildPausePopup(host, textures, manager);
    BuildLosePopup(host, textures, manager);
    BuildYesNoPopup(host, textures);
    BuildChangeThemePopup(host, textures, hud);
    // Added last, when the four popups that it fills HUD1's members from exist under the host.
    host.AddComponent<AutoAssignFields>().component = engine::HandleOf<engine::Component>(hud);
    return hud;
}

}  // namespace GamePopups
