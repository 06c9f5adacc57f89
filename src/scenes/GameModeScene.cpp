/*
 * Puts the scenes of the four game modes together from one recipe and starts their loading. Build
 * makes the camera, the mode's screen and manager, the board view and the two canvases in turn,
 * and later steps take references to what earlier ones made: the manager gets the view, and the
 * bar and the buttons get the view and the screen. The scene's objects own these parts, and the
 * pointers between them are borrowed. Open goes from a scene's name to its mode and hands the
 * loader the options of the game to play.
 */
#include "scenes/GameModeScene.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "ads/MainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "framework/FillToScreen.h"
#include "framework/RippleButton.h"
#include "game/ChallengeModeManager.h"
#include "game/LeisureModeManager.h"
#include "game/SurvivalModeManager.h"
#include "game/TimeModeManager.h"
#include "gamescreens/ChallengeModeScene.h"
#include "gamescreens/LeisureModeScene.h"
#include "gamescreens/SurvivalModeScene.h"
#include "gamescreens/TimeModeScene.h"
#include "popups/HUD1.h"
#include "scenes/GamePopups.h"
#include "scenes/ScenePalette.h"
#include "scenes/SurvivalBuyDialogs.h"
#include "scenes/UiParts.h"
#include "screens/SceneManager.h"
#include "settings/Settings.h"
#include "view/CardTemplate.h"
#include "view/DrawingLayers.h"
#include "view/EventView.h"
#include "view/MapUI.h"

namespace {

using engine::GameObject;
using engine::TextureStore;
using engine::Vec2;
using UiParts::ButtonLook;

// UI offsets count from the middle of this area, so its edges lie at 640 to the sides and 360
// above and below.
constexpr Vec2 kReference{1280.0f, 720.0f};
/// 100 pixels per world unit at 720 pixels high.
constexpr float kOrthographicSize = 3.6f;
/// The board leaves a ninth of the height free: a strip of 40 px at the top for the bar.
constexpr float kBarY = 340.0f;
// Centred at 340, the bar covers 320 to 360 and so ends at the top edge of the screen.
constexpr Vec2 kBarSize{1280.0f, 40.0f};
// At 604 from the middle, a button 60 wide covers 574 to 634, inside the side column that runs
// from 569 to 640.
constexpr Vec2 kSideButton{60.0f, 60.0f};
/// The board leaves a ninth of the width free: a column of 71 px on each side.
constexpr float kSideX = 604.0f;
// In world units: 6 pixels at 100 pixels per unit.
constexpr float kLineWidth = 0.06f;

// The screen and manager of one mode under their base types, so that the rest of the build need
// not know the mode. Both belong to their scene objects.
struct ModeParts {
    GameScene* screen;
    GameManager* manager;
};

// Makes the one matching pair of screen and manager for the mode. Build later casts the screen
// back to its own type by the same mode, so the pairing here must stay in step with those casts.
ModeParts AddModeParts(engine::Scene& scene, GameMode mode) {
    // The loader initialises the object named like the scene.
    GameObject& root = scene.CreateObject(scene.Name());
    GameObject& managerObject = scene.CreateObject("GameManager");
    switch (mode) {
        case GameMode::Leisure: {
            auto& screen = root.AddComponent<LeisureModeScene>();
            // Leisure's screen also holds its manager under the derived type, besides the
            // gameManager that Build sets.
            screen.leisureManager = &managerObject.AddComponent<LeisureModeManager>();
            return {&screen, screen.leisureManager};
        }
        case GameMode::Time:
            return {&root.AddComponent<TimeModeScene>(),
                    &managerObject.AddComponent<TimeModeManager>()};
        case GameMode::Challenge:
            return {&root.AddComponent<ChallengeModeScene>(),
                    &managerObject.AddComponent<ChallengeModeManager>()};
        case GameMode::Survival:
            // Survival is made after the switch, so that the function returns a pair on every
            // path.
            break;
    }
    return {&root.AddComponent<SurvivalModeScene>(),
            &managerObject.AddComponent<SurvivalModeManager>()};
}

void AddCameraAndBackground(engine::Scene& scene, TextureStore* textures) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.SetOrthographicSize(kOrthographicSize);
    // A window narrower than 16:9 shows the whole board, letterboxed, as the UI canvas does.
    camera.SetLeastAspect(16.0f / 9.0f);
    camera.SetBackgroundColor(ScenePalette::kBackground);
    GameObject& background = scene.CreateObject("Background");
    auto& sprite = background.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(UiParts::Sprite(textures, "pixel"));
    sprite.SetColor(ScenePalette::kBackground);
    // Far below the hint markers' order of 2, to keep the backdrop behind the board.
    sprite.SetOrderInLayer(-1000);
    background.AddComponent<FillToScreen>();
}

/// The hint marker over a card: a glowing outline, hidden until a hint.
GameObject& AddHintMarker(engine::Scene& scene, TextureStore* textures, const char* name) {
    GameObject& marker = scene.CreateObject(name);
    auto& sprite = marker.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(UiParts::Sprite(textures, "hint_marker"));
    sprite.SetOrderInLayer(2);  // over the face and the frame
    marker.SetActive(false);
    return marker;
}

// Makes the board view with its connecting line and its two hint markers, and gives it to the
// manager. The line and the markers start hidden. Without textures the view's card template is
// left as it was.
MapUI& AddBoardView(engine::Scene& scene, TextureStore* textures, GameManager& manager) {
    auto& view = scene.CreateObject("MapUI").AddComponent<MapUI>();
    if (textures != nullptr) {
        view.cardTemplate = &CardTemplate::Create(scene, *textures);
    }
    GameObject& lineObject = scene.CreateObject("Line");
    view.line = &lineObject.AddComponent<engine::LineRenderer>();
    view.line->SetWidth(kLineWidth);
    view.line->SetColor(engine::Color::Red());
    view.line->SetSortingLayer(DrawingLayers::kForeground);
    lineObject.SetActive(false);
    view.firstTarget = &AddHintMarker(scene, textures, "FirstTarget");
    view.secondTarget = &AddHintMarker(scene, textures, "SecondTarget");
    view.colorPress = ScenePalette::kChosen;
    // The manager has to exist before the view for this link, which is why Build calls
    // AddModeParts first.
    manager.mapUI = &view;
    return view;
}

/// Level on the left, the countdown bar with its clock in the middle, the score on the right.
GameObject& AddTopBar(GameObject& canvas, TextureStore* textures, MapUI& view) {
    // The other parts are children of this bar, so their offsets count from its middle and they
    // move along with it.
    GameObject& bar = UiParts::AddImage(canvas, "TopBar", {0.0f, kBarY}, kBarSize, engine::Sprite{},
                                        ScenePalette::kBar)
                          .Object();
    view.LevelText = &UiParts::AddLabel(bar, "LevelText", {-480.0f, 0.0f}, {240.0f, 40.0f}, "Lv.1",
                                        28, ScenePalette::kText);
    view.LevelText->SetBold(true);
    // 300 wide around 480, the score covers 330 to 630 and stays 10 short of the screen's edge.
    view.ScoreText = &UiParts::AddLabel(bar, "ScoreText", {480.0f, 0.0f}, {300.0f, 40.0f},
                                        "Score: 0", 28, ScenePalette::kText);
    view.ScoreText->SetBold(true);
    // Made before the countdown bar and of the same place and size, so that the track shows where
    // the bar is no longer filled.
    UiParts::AddImage(bar, "CountDownTrack", {0.0f, 0.0f}, {520.0f, 24.0f}, engine::Sprite{},
                      ScenePalette::kBarTrack);
    view.countDownBar =
        &UiParts::AddImage(bar, "CountDownBar", {0.0f, 0.0f}, {520.0f, 24.0f},
                           UiParts::Sprite(textures, "pixel"), ScenePalette::kClock);
    // Filled horizontally, the bar shortens by its fill amount while its rectangle keeps its size;
    // 1 is the full bar it starts with.
    view.countDownBar->SetFillMethod(engine::FillMethod::Horizontal);
    view.countDownBar->SetFillAmount(1.0f);
    view.countdownText =
        &UiParts::AddLabel(view.countDownBar->Object(), "CountdownText", {0.0f, 0.0f},
                           {200.0f, 30.0f}, "00:00", 22, ScenePalette::kPanelText);
    view.countdownText->SetBold(true);
    return bar;
}

/// Says on the bar, between the level and the clock, that every level waits for a board
/// that can be cleared.
void AddClearableBadge(GameObject& bar) {
    // 150 wide around -350, the badge ends at -275, which is 15 short of the countdown track's
    // left edge at -260.
    UiParts::AddLabel(bar, "ClearableBadge", {-350.0f, 0.0f}, {150.0f, 32.0f}, "Clearable boards",
                      14, ScenePalette::kText)
        .SetBold(true);
}

ButtonLook SideButton(float x, float y, engine::Color color) {
    return {{x, y}, kSideButton, color};
}

/// A quiet side button captioned with a word, small enough to fit it.
void AddWordButton(GameObject& canvas, TextureStore* textures, const char* name, float x, float y,
                   const char* word, std::function<void()> action) {
    // The caption is found by its child name and used without a check, so the name must match the
    // one UiParts::AddButton gives.
    UiParts::AddButton(canvas, textures, name, SideButton(x, y, ScenePalette::kButtonQuiet), word,
                       std::move(action))
        .Object()
        .GetTransform()
        .Find("Caption")
        ->Object()
        .GetComponent<engine::Text>()
        ->SetFontSize(18);
}

/// Pause, theme and home on the left; hint, shuffle and extra time with their counts on the
/// right. The four aids of the board view are wired where the view offers them.
void AddSideButtons(GameObject& canvas, TextureStore* textures, GameScene& screen, MapUI& view) {
    // The buttons of a column stand 90 apart, which leaves 30 between two of them.
    UiParts::AddIconButton(canvas, textures, "GameScene.OnPauseClick",
                           SideButton(-kSideX, 240.0f, ScenePalette::kButton), "icon_pause",
                           [&screen] { screen.OnPauseClick(); });
    UiParts::AddIconButton(canvas, textures, "MapUI.OnChangeTheme",
                           SideButton(-kSideX, 150.0f, ScenePalette::kButton), "icon_theme",
                           [&view] { view.OnChangeTheme(); });
    AddWordButton(canvas, textures, "MapUI.OnHomeClick", -kSideX, 60.0f, "Home",
                  [&view] { view.OnHomeClick(); });
    // One row for each aid: the trace name, the icon, the height in the column, the view's method
    // to call and what its count label is set up with. A new aid needs a row here and a free
    // height.
    const struct {
        const char* traceName;
        const char* icon;
        float y;
        void (MapUI::*action)();
        Vorp::EventType count;
        const char* zeroConvert;
    } aids[] = {
        {"MapUI.SearchPair", "icon_hint", 240.0f, &MapUI::SearchPair,
         Vorp::EventType::SEARCH_CHANGE, "+"},
        {"MapUI.Shuffe", "icon_shuffle", 150.0f, &MapUI::Shuffe, Vorp::EventType::SHUFFE_CHANGE,
         "+"},
        {"MapUI.addTime", "icon_time", 60.0f, &MapUI::addTime, Vorp::EventType::TIME_CHANGE, "0"},
    };
    for (const auto& aid : aids) {
        // The method pointer is copied into the handler, since the table is gone once this
        // function returns; the view is a scene component and can be held by reference.
        RippleButton& button = UiParts::AddIconButton(
            canvas, textures, aid.traceName, SideButton(kSideX, aid.y, ScenePalette::kButton),
            aid.icon, [&view, action = aid.action] { (view.*action)(); });
        // The badge hangs over the button's lower right corner: it reaches 33 to the right and 44
        // down, where the button ends at 30.
        GameObject& badge =
            UiParts::AddImage(button.Object(), "Badge", {16.0f, -30.0f}, {34.0f, 28.0f},
                              engine::Sprite{}, ScenePalette::kBadge)
                .Object();
        engine::Text& count = UiParts::AddLabel(badge, "Count", {0.0f, 0.0f}, {34.0f, 28.0f}, "",
                                                20, ScenePalette::kText);
        count.SetBold(true);
        // The count label listens from when it is shown, so it is bound while hidden.
        badge.SetActive(false);
        EventView& label = count.Object().AddComponent<EventView>();
        label.eventType = aid.count;
        label.text = &count;
        label.zeroConvert = aid.zeroConvert;
        // Showing the badge comes last, when the label already has its event type and text.
        badge.SetActive(true);
        // The view is given the shuffle count's label directly; the other two labels are reached
        // only through their EventView.
        if (aid.count == Vorp::EventType::SHUFFE_CHANGE) {
            view.countShuffeTxt = &count;
        }
    }
}

/// Leisure's undo button, below home on the left; the timed modes have none.
void AddUndoButton(GameObject& canvas, TextureStore* textures, LeisureModeScene& screen) {
    // Next in the left column: 90 below the home button at 60 gives -30.
    AddWordButton(canvas, textures, "LeisureModeScene.Undo", -kSideX, -30.0f, "Undo",
                  [&screen] { screen.Undo(); });
}

/// The screen's own pause dialog, opened by the back key: a panel on a dimmed screen.
void AddPauseDialog(GameObject& canvas, TextureStore* textures, GameScene& screen) {
    // Covers the whole canvas, so that the dimming and the tap block hold for the bar and the side
    // buttons as well.
    GameObject& dialog = UiParts::Stretch(canvas, "PauseDialog").Object();
    dialog.AddComponent<engine::Image>().SetColor(ScenePalette::kDim);
    UiParts::BlockTapsBelow(dialog);
    GameObject& panel = UiParts::AddPanel(dialog, textures, "Panel", {600.0f, 360.0f}, "Paused");
    // The two buttons are 240 wide around -140 and 140, so they leave 40 between them and 40 to
    // each side of the panel's 600.
    UiParts::AddButton(panel, textures, "GameScene.OnResumeClick",
                       {{-140.0f, -50.0f}, {240.0f, 84.0f}, ScenePalette::kButton}, "Resume",
                       [&screen, &dialog] { screen.OnResumeClick(dialog); });
    UiParts::AddButton(panel, textures, "GameScene.OnExitClick",
                       {{140.0f, -50.0f}, {240.0f, 84.0f}, ScenePalette::kButtonQuiet}, "Exit",
                       [&screen] { screen.OnExitClick(); });
    // Built while active and hidden at the end; the screen then gets the pointer by which it can
    // show the dialog.
    dialog.SetActive(false);
    screen.pause = &dialog;
}

// Canvases share one reference resolution, so that offsets mean the same on each; a higher order
// is drawn above a lower one.
GameObject& AddCanvas(engine::Scene& scene, const char* name, int order) {
    GameObject& object = scene.CreateObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution(kReference);
    canvas.SetSortingOrder(order);
    return object;
}

// Keeps to one scene loader, as a loader from an earlier scene may still be there. Open uses
// Instance right after this call, so it relies on the component setting it as soon as it is added.
void EnsureSceneLoader(engine::Scene& scene) {
    if (Zarn::Core::SceneManager::Instance == nullptr) {
        scene.CreateObject("SceneManager").AddComponent<Zarn::Core::SceneManager>();
    }
}

}  // namespace

void GameModeScene::Build(engine::Scene& scene, GameMode mode, TextureStore* textures) {
    EnsureSceneLoader(scene);
    // Made only when there is none yet, like the scene loader.
    if (MainThreadDispatcher::Instance == nullptr) {
        scene.CreateObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
    }
    AddCameraAndBackground(scene, textures);
    const ModeParts parts = AddModeParts(scene, mode);
    // Joined before the view and the buttons are built, so that the handlers get a screen that
    // already knows its manager.
    parts.screen->gameManager = parts.manager;
    // The demo builds the Leisure screen under a scene of its own: only real games count.
    parts.manager->keepsStatistics = IsGameScene(scene.Name());
    // Follows the flag above, so the demo gets neither statistics nor clearable boards.
    parts.manager->offersClearableBoards = parts.manager->keepsStatistics;
    MapUI& view = AddBoardView(scene, textures, *parts.manager);

    GameObject& hud = AddCanvas(scene, "Canvas", 0);
    GameObject& bar = AddTopBar(hud, textures, view);
    // The badge needs both a real game and the player's setting, and is decided once, when the
    // scene is built.
    if (parts.manager->offersClearableBoards && Settings::ClearableBoards()) {
        AddClearableBadge(bar);
    }
    AddSideButtons(hud, textures, *parts.screen, view);
    if (mode == GameMode::Survival) {
        // The cast holds because AddModeParts made this screen for the same mode; the undo
        // button's cast below rests on the same rule.
        SurvivalBuyDialogs::Build(hud, textures, static_cast<SurvivalModeScene&>(*parts.screen));
    }
    if (mode == GameMode::Leisure) {
        AddUndoButton(hud, textures, static_cast<LeisureModeScene&>(*parts.screen));
    }
    AddPauseDialog(hud, textures, *parts.screen);
    // Order 10 puts the popups over the HUD canvas at 0, the pause dialog included.
    GamePopups::Build(AddCanvas(scene, "PopupCanvas", 10), textures, *parts.manager);
}

bool GameModeScene::IsGameScene(const std::string& name) {
    // Compares the text, exactly and with case, so a scene that merely contains a mode's name does
    // not count.
    return std::ranges::find(kNames, name) != std::end(kNames);
}

void GameModeScene::Open(engine::World& world, const std::string& name, DifficultLevel difficulty,
                         bool savedGame, std::optional<uint64_t> deal) {
    EnsureSceneLoader(world.ActiveScene());
    // The name's position in kNames is the mode: "ChallengeModeScene" stands at 2 and gives
    // GameMode::Challenge. The name must therefore be one of the four, and the array must keep the
    // enum's order.
    const auto mode = static_cast<GameMode>(std::ranges::find(kNames, name) - std::begin(kNames));
    GeneralOptions options = GeneralOptions::Create("difficultLevel", difficulty, "gameMode", mode,
                                                    "isSavedGame", savedGame);
    // Tests whether a deal was given and not its value, so a deal of 0 is passed on too; without
    // one the key is left out.
    if (deal) {
        options["deal"] = *deal;
    }
    // Started on the world's runner and not on an object of the current scene, which the Single
    // load replaces while the routine is still running.
    world.Routines().Start(Zarn::Core::SceneManager::Instance->LoadSceneAsync(
        name, std::move(options), LoadSceneMode::Single, nullptr));
}
