#include "scenes/HomeDialogs.h"

#include "audio/MusicButton.h"
#include "audio/SoundButton.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "framework/RippleButton.h"
#include "scenes/ScenePalette.h"
#include "scenes/UiParts.h"
#include "screens/HomeScene.h"
#include "screens/PrivacyStatement.h"

namespace {

using engine::GameObject;
using engine::TextureStore;
using engine::Vec2;

constexpr Vec2 kSwitchSize{96.0f, 96.0f};

constexpr const char* kStatement =
    "Pairline keeps its settings, best scores and saved games in one file on this\n"
    "computer: prefs.json in the game's data folder (~/.local/share/pairline on Linux).\n"
    "\n"
    "The advertisements are simulated by the game itself. No advertising network,\n"
    "analytics service or server is contacted, and nothing you do leaves this machine.\n"
    "\n"
    "Deleting that folder removes everything the game has stored.";

/// A dimmed, tap-blocking layer over the screen holding a panel; inactive.
GameObject& AddDimmedPanel(GameObject& canvas, TextureStore* textures, const char* name, Vec2 size,
                           const char* title) {
    GameObject& dialog = UiParts::Stretch(canvas, name).Object();
    dialog.AddComponent<engine::Image>().SetColor(ScenePalette::kDim);
    UiParts::BlockTapsBelow(dialog);
    UiParts::AddPanel(dialog, textures, "Panel", size, title);
    dialog.SetActive(false);
    return dialog;
}

GameObject& PanelOf(GameObject& dialog) {
    return dialog.GetTransform().Find("Panel")->Object();
}

struct SwitchLook {
    const char* traceName;
    const char* caption;
    /// The icons are this name followed by "_on" and "_off".
    const char* icon;
    float y;
};

/// A switch's caption, and its round button showing the icon of the stored choice.
template <class Switch>
void AddSwitch(GameObject& panel, TextureStore* textures, const SwitchLook& look,
               engine::Image* Switch::*icon, void (Switch::*toggle)()) {
    UiParts::AddLabel(panel, std::string(look.caption) + "Caption", {-90.0f, look.y},
                      {240.0f, 60.0f}, look.caption, 34, ScenePalette::kPanelText)
        .SetBold(true);
    RippleButton& button = UiParts::AddIconButton(
        panel, textures, look.traceName, {{120.0f, look.y}, kSwitchSize, ScenePalette::kButton},
        std::string(look.icon) + "_on", nullptr);
    auto& audioSwitch = button.Object().AddComponent<Switch>();
    audioSwitch.*icon =
        button.Object().GetTransform().Find("Icon")->Object().GetComponent<engine::Image>();
    audioSwitch.toggleOnIcon = UiParts::Sprite(textures, std::string(look.icon) + "_on");
    audioSwitch.toggleOffIcon = UiParts::Sprite(textures, std::string(look.icon) + "_off");
    button.onClick.AddListener([&audioSwitch, toggle] { (audioSwitch.*toggle)(); });
}

}  // namespace

std::string HomeDialogs::PrivacyPageLink() {
    return "file://" + engine::Resources::Path("privacy.html").string();
}

GameObject& HomeDialogs::BuildSettings(GameObject& canvas, TextureStore* textures,
                                       HomeScene& screen) {
    GameObject& dialog = AddDimmedPanel(canvas, textures, "Setting", {560.0f, 400.0f}, "Settings");
    dialog.SetActive(false);
    GameObject& panel = PanelOf(dialog);
    AddSwitch(panel, textures, {"MusicButton.ToggleMusic", "Music", "icon_music", 60.0f},
              &MusicButton::musicIcon, &MusicButton::ToggleMusic);
    AddSwitch(panel, textures, {"SoundButton.ToggleSound", "Sound", "icon_sound", -50.0f},
              &SoundButton::soundIcon, &SoundButton::ToggleSound);
    // The operation clicks for itself.
    UiParts::AddButton(panel, textures, "HomeScene.OnCloseDialogClick",
                       {{0.0f, -145.0f}, {240.0f, 76.0f}, ScenePalette::kButtonQuiet}, "Close",
                       [&screen, &dialog] { screen.OnCloseDialogClick(dialog); })
        .playSoundClick = false;
    screen.Setting = &dialog;
    return dialog;
}

void HomeDialogs::BuildPrivacy(GameObject& canvas, TextureStore* textures,
                               PrivacyStatement& statement, GameObject& menu) {
    GameObject& dialog =
        AddDimmedPanel(canvas, textures, "PrivacyPopup", {1040.0f, 520.0f}, "Your privacy");
    GameObject& panel = PanelOf(dialog);
    statement.contentUI = &UiParts::AddLabel(panel, "Content", {0.0f, 20.0f}, {980.0f, 300.0f}, "",
                                             24, ScenePalette::kPanelText);
    UiParts::AddButton(panel, textures, "PrivacyStatement.OpenLink",
                       {{-170.0f, -195.0f}, {300.0f, 84.0f}, ScenePalette::kButtonQuiet},
                       "Privacy page", [&statement] { statement.OpenLink(); });
    UiParts::AddButton(panel, textures, "PrivacyStatement.Accept",
                       {{170.0f, -195.0f}, {300.0f, 84.0f}, ScenePalette::kButton}, "Accept",
                       [&statement] { statement.Accept(); });
    statement.popup = &dialog;
    statement.content = kStatement;
    statement.link = PrivacyPageLink();
    // Until the statement's start-up finds it accepted: an answer it does not know shows it
    // again.
    statement.obj = &menu;
    menu.SetActive(false);
}
