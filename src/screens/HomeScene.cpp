/*
 * Turns the home screen's buttons, back key and idle time into scene loads, dialogs and clicks.
 * The game buttons and the demo all end in LoadGameScene, which packs the game's options and
 * starts the load on the world's routine runner, because the load replaces the scene this object
 * lives in. Dialog routines run on the screen itself through BaseScene. The choice between
 * continuing and starting anew rests on the save flag in Settings, which is read after the save
 * mode is selected.
 */
#include "screens/HomeScene.h"

#include <array>

#include "ads/Media.h"
#include "audio/AudioHolders.h"
#include "audio/SoundBase.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "screens/DemoPlayer.h"
#include "screens/HomeSceneLinks.h"
#include "screens/SceneManager.h"
#include "settings/Settings.h"

namespace {

/// The scene of each mode, in GameMode's order.
constexpr std::array<const char*, 4> kModeScenes{"LeisureModeScene", "TimeModeScene",
                                                 "ChallengeModeScene", "SurvivalModeScene"};

}  // namespace

HomeScene::HomeScene() {
    SetUpdates(true);
}

engine::Routine HomeScene::Initialize(GeneralOptions /*options*/) {
    co_await engine::NextFrame{};
}

void HomeScene::Start() {
    // Both templates are needed: with only one wired, neither holder is created here.
    if (musicTemplate != nullptr && soundTemplate != nullptr) {
        AudioHolders::CreateMissing(Object().GetScene()->GetWorld(), *musicTemplate,
                                    *soundTemplate);
    }
    Media::Initialize();
    Media::Show(Media::Type::Banner);
}

void HomeScene::Update() {
    if (engine::Input::BackKeyDown()) {
        engine::Application::Quit();
        return;
    }
    CountIdleTime();
    if (idleSeconds >= kDemoAfterIdleSeconds) {
        // Reset before the attempt, so if no loader exists the next try comes after another full
        // idle period, not on the next tick.
        idleSeconds = 0.0;
        StartDemo();
    }
}

// Restarts the count on a press, a held pointer, a wheel step or a pointer that moved since the
// last tick. For example, 59.99 s plus a quiet tick of 0.02 s gives 60.01 s and Update starts the
// demo, while a one-pixel move in that tick gives 0. Without a preference store the statement
// counts as not accepted, so the time stays at 0.
void HomeScene::CountIdleTime() {
    const engine::ScreenPoint pointer = engine::Input::PointerPosition();
    const bool touched = engine::Input::PlayerPressed() || engine::Input::PointerHeld() ||
                         engine::Input::WheelSteps() != 0.0f || pointer != lastPointer;
    lastPointer = pointer;
    const engine::PrefsStore* store = engine::Application::Preferences();
    // The statement waits for its answer; the demo would hide it.
    const bool accepted = store && store->GetInt(Settings::PRIVACY_STATEMENT, 0) == 1;
    idleSeconds = touched || !accepted ? 0.0 : idleSeconds + engine::Time::DeltaTime();
}

void HomeScene::OnDynamic() {
    PlaySaveMode(0, DifficultLevel::Normal, &HomeScene::OnClickNormalDifficulLevel);
}

void HomeScene::OnClassic() {
    PlaySaveMode(1, DifficultLevel::Hard, &HomeScene::OnClickHardDifficulLevel);
}

// `difficulty` serves only the continued game; a new one takes its difficulty from `startNewGame`.
// Callers must therefore pass a matching pair, as OnDynamic does with Normal and OnClassic with
// Hard.
void HomeScene::PlaySaveMode(int saveMode, DifficultLevel difficulty,
                             void (HomeScene::*startNewGame)()) {
    // Selected first, because the save flag read and written below belongs to the current save
    // mode.
    Settings::SetSaveMode(saveMode);
    if (Settings::HasSave() == 1) {
        LoadGame(GameMode::Time, difficulty, true);
        Click();
        Media::Destroy(Media::Type::Banner);
        return;
    }
    // The new-game handlers take their mode from this field, which may hold another mode by now.
    gameMode = GameMode::Time;
    (this->*startNewGame)();
    // Marked before anything is saved: the game screen saves when it is left.
    Settings::SetHasSave(1);
}

void HomeScene::OnClickNormalDifficulLevel() {
    StartNewGameAt(DifficultLevel::Normal);
}

void HomeScene::OnClickHardDifficulLevel() {
    StartNewGameAt(DifficultLevel::Hard);
}

void HomeScene::StartNewGameAt(DifficultLevel difficulty) {
    Click();
    difficultLevel = difficulty;
    Click();
    LoadGame(gameMode, difficultLevel, false);
}

void HomeScene::LoadSavedGame() {
    Click();
    if (Settings::HasSave() != 1) {
        return;
    }
    Settings::SetHasSave(0);
    // The stored numbers are cast without a check here; LoadGame does the range check for the
    // mode.
    LoadGame(static_cast<GameMode>(Settings::GameMode()),
             static_cast<DifficultLevel>(Settings::DifficultLevel()), true);
}

void HomeScene::LoadGame(GameMode mode, DifficultLevel difficulty, bool isSavedGame) {
    const auto index = static_cast<std::size_t>(mode);
    // Modes 0 to 3 have a scene. A stored 4 fails the test, and so does -1, which becomes a huge
    // unsigned index.
    if (index < kModeScenes.size()) {
        LoadGameScene(kModeScenes[index], mode, difficulty, isSavedGame);
    }
}

void HomeScene::WatchDemo() {
    Click();
    StartDemo();
}

void HomeScene::StartDemo() {
    // Bypasses LoadGame, whose table would give the ordinary Leisure scene for this mode instead
    // of the demo's.
    LoadGameScene(DemoPlayer::kSceneName, GameMode::Leisure, DifficultLevel::Normal, false);
}

void HomeScene::LoadGameScene(const char* scene, GameMode mode, DifficultLevel difficulty,
                              bool isSavedGame) {
    Zarn::Core::SceneManager* loader = Zarn::Core::SceneManager::Instance;
    if (loader == nullptr) {
        engine::Log::Error(std::string("HomeScene::LoadGame : no scene loader to load ") + scene);
        return;
    }
    // Alternating names and values; the names are the keys under which the loaded screen receives
    // them, so a rename must be made on both sides.
    GeneralOptions options = GeneralOptions::Create("difficultLevel", difficulty, "gameMode", mode,
                                                    "isSavedGame", isSavedGame);
    Object().GetScene()->GetWorld().Routines().Start(
        loader->LoadSceneAsync(scene, std::move(options), LoadSceneMode::Single, nullptr));
}

void HomeScene::OnPlayClick() {
    Click();
}

void HomeScene::OnSettingClick(engine::GameObject& settingDialog) {
    Click();
    StartRoutine(ShowDialog(settingDialog));
}

void HomeScene::Statistics(engine::GameObject& statisticsDialog) {
    Click();
    StartRoutine(ShowDialog(statisticsDialog));
}

void HomeScene::OnCloseDialogClick(engine::GameObject& dialog) {
    Click();
    StartRoutine(CloseDialog(dialog, nullptr));
}

// Unlike OnSettingClick, this switches the wired panel on directly, with no click, scaling or
// dialog trace; OnCloseSetting is its counterpart.
void HomeScene::OnpenSetting() {
    if (Setting != nullptr) {
        Setting->SetActive(true);
    }
}

void HomeScene::OnCloseSetting() {
    if (Setting != nullptr) {
        Setting->SetActive(false);
    }
}

void HomeScene::rate() {
    if (links != nullptr) {
        links->OpenStorePage();
    }
    Click();
}

void HomeScene::ShareIntent() {
    Click();
    if (links != nullptr) {
        links->ShareStorePage(Object());
    }
}

void HomeScene::loadScenesOnline() {
    Object().GetScene()->GetWorld().LoadScene(kOnlineScene);
}

// Silent when no SoundBase instance exists, so the buttons work without audio.
void HomeScene::Click() {
    if (SoundBase* sound = SoundBase::Instance()) {
        sound->PlayClick();
    }
}
