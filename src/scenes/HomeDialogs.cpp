/*
 * Builds the home screen's settings dialog and privacy panel. Both start from AddDimmedPanel,
 * which makes a hidden, dimmed layer with a panel that PanelOf finds again by name. The settings
 * rows are laid out by RowY, each a caption on the left and a button on the right whose switch
 * component sits on the button's own object. The privacy panel gets its text, link and the menu it
 * stands in for through the fields of the PrivacyStatement passed in.
 */
#include "scenes/HomeDialogs.h"

#include <iterator>
#include <string_view>

#include "audio/MusicButton.h"
#include "audio/SoundButton.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "framework/RippleButton.h"
#include "scenes/ComfortSwitch.h"
#include "scenes/ScenePalette.h"
#include "scenes/UiParts.h"
#include "screens/HomeScene.h"
#include "screens/PrivacyStatement.h"
#include "settings/ComfortSettings.h"
#include "settings/Settings.h"

namespace {

using engine::GameObject;
using engine::TextureStore;
using engine::Vec2;

// Only 2 less than the row step of 78, so the rows nearly touch; a taller switch needs a larger
// step.
constexpr Vec2 kSwitchSize{76.0f, 76.0f};
constexpr Vec2 kCaptionSize{440.0f, 56.0f};
// With the caption width of 440 this covers x -330 to 110. The round switches start at 202 and the
// wider comfort buttons at 170, so captions have at least 60 to spare.
constexpr float kCaptionX = -110.0f;
constexpr float kSwitchX = 240.0f;
constexpr float kRowStep = 78.0f;
constexpr float kFirstRowY = 205.0f;

/// The y of the settings panel's row `index`, counted from the top.
float RowY(int index) {
    // Rows go downwards while y grows upwards: row 0 is at 205, row 1 at 127 and row 5 at -185.
    return kFirstRowY - kRowStep * static_cast<float>(index);
}

void AddCaption(GameObject& panel, const std::string& caption, float y, int fontSize = 30) {
    UiParts::AddLabel(panel, caption + "Caption", {kCaptionX, y}, kCaptionSize, caption, fontSize,
                      ScenePalette::kPanelText)
        .SetBold(true);
}

// The literals join into one string of seven lines, two of them blank, broken by hand to suit the
// 980 wide label. The text describes what is stored and contacted, so a change to either has to be
// reflected here.
constexpr const char* kStatement =
    "Pairline keeps its settings, best scores and saved games in one file on this\n"
    "computer: prefs.json in the game's data folder (~/.local/share/pairline on Linux).\n"
    "\n"
    "The advertisements are simulated by the game itself. No advertising network,\n"
    "analytics service or server is contacted, and nothing you do leaves this machine.\n"
    "\n"
    "Deleting that folder removes everything the game has stored.";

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
    AddCaption(panel, look.caption, look.y);
    // Built with no click handler, because the handler needs the switch component, and that can
    // only be added once the button's object exists. The "_on" icon is a starting picture; the
    // switch gets both sprites below.
    RippleButton& button = UiParts::AddIconButton(
        panel, textures, look.traceName, {{kSwitchX, look.y}, kSwitchSize, ScenePalette::kButton},
        std::string(look.icon) + "_on", nullptr);
    auto& audioSwitch = button.Object().AddComponent<Switch>();
    // The member pointer lets one template serve classes whose image field has a different name,
    // such as musicIcon and soundIcon.
    audioSwitch.*icon =
        button.Object().GetTransform().Find("Icon")->Object().GetComponent<engine::Image>();
    audioSwitch.toggleOnIcon = UiParts::Sprite(textures, std::string(look.icon) + "_on");
    audioSwitch.toggleOffIcon = UiParts::Sprite(textures, std::string(look.icon) + "_off");
    // Copies the method pointer and refers to the component, but not to the look, which is a
    // temporary in the caller.
    button.onClick.AddListener([&audioSwitch, toggle] { (audioSwitch.*toggle)(); });
}

struct ComfortRow {
    std::string_view key;
    const char* caption;
    int fontSize = 30;  ///< smaller for a caption that would not fit its box
};

// The last key comes from Settings and not from ComfortSettings; that makes no difference here, as
// a switch is told only its key. Four rows fill places 2 to 5, and the Close button has place 6,
// so a fifth row would land on it unless that button and the panel are changed too.
constexpr ComfortRow kComfortRows[] = {
    {ComfortSettings::REDUCED_MOTION, "Reduced motion"},
    {ComfortSettings::HIGH_CONTRAST, "High contrast"},
    {ComfortSettings::LARGER_TEXT, "Larger text"},
    {Settings::CLEARABLE_BOARDS, "Only boards that can be cleared", 24},
};

/// A comfort choice's caption and its button, named "ComfortSwitch.Toggle:" and the key.
void AddComfortSwitch(GameObject& panel, TextureStore* textures, const ComfortRow& row, float y) {
    AddCaption(panel, row.caption, y, row.fontSize);
    RippleButton& button = UiParts::AddButton(
        panel, textures, "ComfortSwitch.Toggle:" + std::string(row.key),
        {{kSwitchX, y}, {140.0f, kSwitchSize.y}, ScenePalette::kButton}, "Off", nullptr);
    auto& comfortSwitch = button.Object().AddComponent<ComfortSwitch>();
    comfortSwitch.key = row.key;
    // The button's own caption shows the state, so there is no icon to swap as in the sound
    // switches. "Off" above is merely the text it is built with.
    comfortSwitch.state =
        button.Object().GetTransform().Find("Caption")->Object().GetComponent<engine::Text>();
    button.onClick.AddListener([&comfortSwitch] { comfortSwitch.Toggle(); });
}

}  // namespace

GameObject& HomeDialogs::AddDimmedPanel(GameObject& canvas, TextureStore* textures,
                                        const std::string& name, Vec2 size,
                                        const std::string& title) {
    GameObject& dialog = UiParts::Stretch(canvas, name).Object();
    // First: what is added to the dialog later wakes only when it shows.
    dialog.SetActive(false);
    // The dimming image is on the dialog object itself, so it appears and disappears together with
    // the panel.
    dialog.AddComponent<engine::Image>().SetColor(ScenePalette::kDim);
    UiParts::BlockTapsBelow(dialog);
    UiParts::AddPanel(dialog, textures, "Panel", size, title);
    return dialog;
}

GameObject& HomeDialogs::PanelOf(GameObject& dialog) {
    // Takes only a dialog made by AddDimmedPanel: the child's name "Panel" has to match the one
    // given there, and the result of the search is used unchecked.
    return dialog.GetTransform().Find("Panel")->Object();
}

std::string HomeDialogs::PrivacyPageLink() {
    return "file://" + engine::Resources::Path("privacy.html").string();
}

GameObject& HomeDialogs::BuildSettings(GameObject& canvas, TextureStore* textures,
                                       HomeScene& screen) {
    GameObject& dialog = AddDimmedPanel(canvas, textures, "Setting", {760.0f, 640.0f}, "Settings");
    GameObject& panel = PanelOf(dialog);
    AddSwitch(panel, textures, {"MusicButton.ToggleMusic", "Music", "icon_music", RowY(0)},
              &MusicButton::musicIcon, &MusicButton::ToggleMusic);
    AddSwitch(panel, textures, {"SoundButton.ToggleSound", "Sound", "icon_sound", RowY(1)},
              &SoundButton::soundIcon, &SoundButton::ToggleSound);
    // The comfort rows follow music and sound, hence the 2: the first is at y 49 and the fourth at
    // -185.
    for (int i = 0; i < static_cast<int>(std::size(kComfortRows)); ++i) {
        AddComfortSwitch(panel, textures, kComfortRows[i], RowY(2 + i));
    }
    // The operation clicks for itself.
    UiParts::AddButton(panel, textures, "HomeScene.OnCloseDialogClick",
                       {{0.0f, RowY(6) - 8.0f}, {240.0f, 68.0f}, ScenePalette::kButtonQuiet},
                       "Close", [&screen, &dialog] { screen.OnCloseDialogClick(dialog); })
        .playSoundClick = false;
    screen.Setting = &dialog;
    return dialog;
}

void HomeDialogs::BuildPrivacy(GameObject& canvas, TextureStore* textures,
                               PrivacyStatement& statement, GameObject& menu) {
    GameObject& dialog =
        AddDimmedPanel(canvas, textures, "PrivacyPopup", {1040.0f, 520.0f}, "Your privacy");
    GameObject& panel = PanelOf(dialog);
    // Empty for now: the text goes to the statement's content field below, along with the label to
    // show it in.
    statement.contentUI = &UiParts::AddLabel(panel, "Content", {0.0f, 20.0f}, {980.0f, 300.0f}, "",
                                             24, ScenePalette::kPanelText);
    UiParts::AddButton(panel, textures, "PrivacyStatement.OpenLink",
                       {{-170.0f, -195.0f}, {300.0f, 84.0f}, ScenePalette::kButtonQuiet},
                       "Privacy page", [&statement] { statement.OpenLink(); });
    UiParts::AddButton(panel, textures, "PrivacyStatement.Accept",
                       {{170.0f, -195.0f}, {300.0f, 84.0f}, ScenePalette::kButton}, "Accept",
                       [&statement] { statement.Accept(); });
    // The dialog stays inactive here. With the menu hidden as well, neither is on screen until the
    // statement acts on these fields.
    statement.popup = &dialog;
    statement.content = kStatement;
    statement.link = PrivacyPageLink();
    // Until the statement's start-up finds it accepted: an answer it does not know shows it
    // again.
    statement.obj = &menu;
    menu.SetActive(false);
}
