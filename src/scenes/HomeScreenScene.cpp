/*
 * Assembles the home scene: long-lived helpers, camera, the HomeScene object, and a canvas with
 * the menu and the dialogs. The HomeScene comes first among the parts that matter to the player,
 * since nearly all buttons call its operations through a captured reference. The menu has its play
 * and tool buttons on the left, the mode choice on the right and the title row on top. The dialogs
 * are the menu's siblings on the canvas, so the menu can be hidden while one of them shows.
 * Positions are measured from the centre of a 1280 by 720 reference screen.
 */
#include "scenes/HomeScreenScene.h"

#include <functional>
#include <utility>

#include "ads/MainThreadDispatcher.h"
#include "audio/AudioHolders.h"
#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "framework/RippleButton.h"
#include "scenes/HomeDialogs.h"
#include "scenes/HomeModeChoice.h"
#include "scenes/HomeStoreLinks.h"
#include "scenes/ScenePalette.h"
#include "scenes/StatisticsDialog.h"
#include "scenes/UiParts.h"
#include "screens/HomeScene.h"
#include "screens/PrivacyStatement.h"
#include "screens/SceneManager.h"
#include "settings/Settings.h"

namespace {

using engine::GameObject;
using engine::TextureStore;
using engine::Vec2;

constexpr Vec2 kReference{1280.0f, 720.0f};
// The middle of the left column. The play buttons are 460 wide and cover x -560 to -100, clear of
// the mode rows, which begin at 0.
constexpr float kPlayX = -330.0f;
constexpr Vec2 kPlayButton{460.0f, 104.0f};
constexpr float kTitleY = 310.0f;
constexpr float kHeaderY = 235.0f;
constexpr float kToolsY = -235.0f;
constexpr Vec2 kToolButton{150.0f, 72.0f};
// The tool buttons are 150 wide, so this leaves 10 between them.
constexpr float kToolStep = 160.0f;
// This button and the statistics button are 280 wide and mirror each other: 330 to 610 here, -610
// to -330 there. The title between them, icon included, covers -186 to 190.
constexpr Vec2 kDemoButton{470.0f, kTitleY};
constexpr Vec2 kStatisticsButton{-470.0f, kTitleY};

void EnsureLongLivedObjects(engine::Scene& scene) {
    // Made only when no instance is there, so a later visit that still finds one does not add a
    // second.
    if (Zarn::Core::SceneManager::Instance == nullptr) {
        scene.CreateObject("SceneManager").AddComponent<Zarn::Core::SceneManager>();
    }
    if (MainThreadDispatcher::Instance == nullptr) {
        scene.CreateObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
    }
}

GameObject& AddCanvas(engine::Scene& scene) {
    GameObject& object = scene.CreateObject("Canvas");
    auto& canvas = object.AddComponent<engine::Canvas>();
    // The layout numbers in this scene are in these units, half of which, 640 by 360, lie on each
    // side of the centre.
    canvas.SetReferenceResolution(kReference);
    return object;
}

/// The game's icon beside its name, over the whole width.
void AddTitle(GameObject& menu, TextureStore* textures) {
    // The icon ends at x -114 and the label's box begins at -110, so the two read as one title.
    UiParts::AddImage(menu, "GameIcon", {-150.0f, kTitleY}, {72.0f, 72.0f},
                      UiParts::Sprite(textures, "icon_game"), engine::Color::White());
    UiParts::AddLabel(menu, "Title", {40.0f, kTitleY}, {300.0f, 80.0f}, "Pairline", 60,
                      ScenePalette::kText)
        .SetBold(true);
}

/// A big button with a caption and a smaller line under it. Its operation clicks for itself,
/// so the button stays silent.
void AddPlayButton(GameObject& menu, TextureStore* textures, const char* traceName, float y,
                   engine::Color color, const char* caption, const char* detail,
                   std::function<void()> onClick) {
    RippleButton& button = UiParts::AddButton(
        menu, textures, traceName, {{kPlayX, y}, kPlayButton, color}, caption, std::move(onClick));
    button.playSoundClick = false;
    GameObject& object = button.Object();
    // UiParts places the caption for a button with one line. It is enlarged and moved up by 16
    // here to make room for the detail line, whose box covers -41 to -11 in a button that ends at
    // -52.
    GameObject& captionObject = object.GetTransform().Find("Caption")->Object();
    captionObject.GetComponent<engine::Text>()->SetFontSize(38);
    captionObject.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 16.0f});
    UiParts::AddLabel(object, "Detail", {0.0f, -26.0f}, {kPlayButton.x, 30.0f}, detail, 20,
                      ScenePalette::kText);
}

/// The two Time games, each continuing its own save, and the saved game of the current save
/// mode, greyed out when there is none.
void AddPlayButtons(GameObject& menu, TextureStore* textures, HomeScene& screen) {
    UiParts::AddLabel(menu, "PlayTime", {kPlayX, kHeaderY}, {460.0f, 40.0f},
                      "Time mode, a saved game each", 28, ScenePalette::kText)
        .SetBold(true);
    AddPlayButton(menu, textures, "HomeScene.OnDynamic", 150.0f, ScenePalette::kClock,
                  "Play Normal", "7 \xC3\x97 12 board, more time",
                  [&screen] { screen.OnDynamic(); });
    AddPlayButton(menu, textures, "HomeScene.OnClassic", 30.0f, ScenePalette::kBadge, "Play Hard",
                  "10 \xC3\x97 18 board, less time", [&screen] { screen.OnClassic(); });
    // Read once, while the scene is built, so the button keeps its look until the scene is built
    // again.
    const bool saved = Settings::HasSave() == 1;
    // Without a save only the colour and the detail text change. The button still takes clicks and
    // calls LoadSavedGame, so that operation is reached in both cases.
    AddPlayButton(menu, textures, "HomeScene.LoadSavedGame", -100.0f,
                  saved ? ScenePalette::kButton : ScenePalette::kButtonQuiet, "Continue",
                  saved ? "Go on with your saved game" : "No saved game",
                  [&screen] { screen.LoadSavedGame(); });
}

void AddToolButtons(GameObject& menu, TextureStore* textures, HomeScene& screen,
                    GameObject& settings) {
    // Local to this function. The handlers are std::function objects because the lambdas capture
    // different things and so have different types.
    struct Tool {
        const char* traceName;
        const char* caption;
        std::function<void()> onClick;
    } tools[] = {
        {"HomeScene.OnSettingClick", "Settings",
         [&screen, &settings] { screen.OnSettingClick(settings); }},
        {"HomeScene.rate", "Rate", [&screen] { screen.rate(); }},
        {"HomeScene.ShareIntent", "Share", [&screen] { screen.ShareIntent(); }},
    };
    // One step left of the column's middle, so that three tools are centred on it: -490, -330 and
    // -170. With another number of tools this start has to change.
    float x = kPlayX - kToolStep;
    // By non-const reference, because the handler is moved out of the table, which is not used
    // again.
    for (Tool& tool : tools) {
        // Each operation clicks for itself.
        UiParts::AddButton(menu, textures, tool.traceName,
                           {{x, kToolsY}, kToolButton, ScenePalette::kButtonQuiet}, tool.caption,
                           std::move(tool.onClick))
            .playSoundClick = false;
        x += kToolStep;
    }
}

/// Beside the title, out of the way of the two columns.
void AddDemoButton(GameObject& menu, TextureStore* textures, HomeScene& screen) {
    // The operation clicks for itself.
    UiParts::AddButton(menu, textures, "HomeScene.WatchDemo",
                       {kDemoButton, {280.0f, 64.0f}, ScenePalette::kButtonQuiet}, "Watch a demo",
                       [&screen] { screen.WatchDemo(); })
        .playSoundClick = false;
}

/// Across the title from the demo's button.
void AddStatisticsButton(GameObject& menu, TextureStore* textures, HomeScene& screen,
                         GameObject& statistics) {
    // The operation clicks for itself.
    UiParts::AddButton(menu, textures, "HomeScene.Statistics",
                       {kStatisticsButton, {280.0f, 64.0f}, ScenePalette::kButtonQuiet},
                       "Statistics", [&screen, &statistics] { screen.Statistics(statistics); })
        .playSoundClick = false;
}

HomeScene& AddScreen(engine::Scene& scene) {
    GameObject& root = scene.CreateObject(HomeScreenScene::kName);
    auto& screen = root.AddComponent<HomeScene>();
    // A template loads its clips, which the audio device keeps: only the first visit, which
    // still has holders to make, needs them.
    if (MusicBase::Instance() == nullptr || SoundBase::Instance() == nullptr) {
        screen.musicTemplate = &AudioHolders::MusicTemplate(scene);
        screen.soundTemplate = &AudioHolders::SoundTemplate(scene);
    }
    screen.links = &HomeStoreLinks::Shared();
    // On the same object as the HomeScene, which is how Build gets hold of it when it wires the
    // privacy panel.
    root.AddComponent<PrivacyStatement>();
    return screen;
}

}  // namespace

void HomeScreenScene::Build(engine::Scene& scene, TextureStore* textures) {
    // Comes before the rest, so that the scene manager and the dispatcher exist when the screen's
    // own components are added.
    EnsureLongLivedObjects(scene);
    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor(ScenePalette::kBackground);
    HomeScene& screen = AddScreen(scene);

    GameObject& canvas = AddCanvas(scene);
    GameObject& menu = UiParts::Stretch(canvas, "Menu").Object();
    AddTitle(menu, textures);
    AddPlayButtons(menu, textures, screen);
    HomeModeChoice::Build(menu, textures, screen);
    // Built before the tool buttons, because the "Settings" button captures this dialog.
    GameObject& settings = HomeDialogs::BuildSettings(canvas, textures, screen);
    AddToolButtons(menu, textures, screen, settings);
    // The dialog is built as the argument, so it exists before the button that opens it.
    AddStatisticsButton(menu, textures, screen, StatisticsDialog::Build(canvas, textures, screen));
    AddDemoButton(menu, textures, screen);
    // Last, because it hides the menu: by then the menu has all its parts, and they appear
    // together when it is shown.
    HomeDialogs::BuildPrivacy(canvas, textures, *screen.Object().GetComponent<PrivacyStatement>(),
                              menu);
}
