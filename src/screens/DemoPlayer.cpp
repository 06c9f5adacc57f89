/*
 * Runs the demo as a loop that waits until the game takes touches, picks a pair and taps its cards
 * as generated pointer events. The constructor swaps the application's preferences for a copy and
 * OnDestroy swaps the player's back. Meanwhile Update watches for a press and leaves through the
 * scene loader.
 */
#include "screens/DemoPlayer.h"

#include <optional>

#include "board/PairPicker.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/Waits.h"
#include "game/GameManager.h"
#include "screens/HomeScene.h"
#include "screens/SceneManager.h"
#include "screens/TapMarker.h"

DemoPlayer::DemoPlayer() {
    SetUpdates(true);
    playerStore = engine::Application::Preferences();
    if (playerStore == nullptr) {
        return;
    }
    demoStore =
        std::make_unique<engine::PrefsStore>(playerStore->FilePath().parent_path() / kPrefsFolder);
    // The demo looks and sounds as the player chose: themes, switches, everything.
    demoStore->CopyValuesFrom(*playerStore);
    engine::Application::SetPreferences(demoStore.get());
}

// Defined here, where PrefsStore is a complete type, because the unique_ptr member has to delete
// one.
DemoPlayer::~DemoPlayer() = default;

void DemoPlayer::Start() {
    StartRoutine(Play());
}

void DemoPlayer::Update() {
    if (engine::Input::PlayerPressed()) {
        GoHome();
    }
}

void DemoPlayer::OnDestroy() {
    // Null when the constructor found no preferences, in which case nothing was swapped. Otherwise
    // the swap back must come before `demoStore` is freed with this object, or the application
    // would keep a dangling pointer.
    if (demoStore) {
        engine::Application::SetPreferences(playerStore);
    }
}

bool DemoPlayer::MayPlay() {
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->CurrentState() == GameState::EnterLevel &&
           !manager->isPause;
}

// If the game stays ready, the first card is tapped at about 1.2 s, the second at 1.8 s and the
// next pair begins at 3.0 s. Each `continue` passes through the thinking wait again, so a stuck
// board cannot make the loop spin.
engine::Routine DemoPlayer::Play() {
    while (true) {
        co_await engine::WaitUntil{[] { return MayPlay(); }};
        co_await engine::WaitForSeconds{kThinkSeconds};
        if (!MayPlay()) {
            continue;  // the game moved on while the player looked
        }
        const GameManager* manager = GameManager::Instance();
        const std::optional<ChosenPair> pair =
            PairPicker::Pick(BotKind::First, *manager->matrix, manager->currentPairCellIds);
        if (!pair) {
            continue;  // a stuck board: the game reshuffles it
        }
        Tap(pair->a);
        co_await engine::WaitForSeconds{kBetweenCardsSeconds};
        // The state may have changed during the wait; the second tap is then dropped and the loop
        // picks a new pair.
        if (MayPlay()) {
            Tap(pair->b);
        }
    }
}

void DemoPlayer::Tap(Cell cell) {
    engine::Input* input = engine::Input::Current();
    if (input == nullptr) {
        return;
    }
    const std::optional<engine::ScreenPoint> centre =
        input->Targets().CellCentre(cell.row, cell.col);
    if (!centre) {
        return;
    }
    input->PushGenerated(engine::PointerEvent{engine::PointerAction::Down, *centre});
    input->PushGenerated(engine::PointerEvent{engine::PointerAction::Up, *centre});
    if (tapMarker != nullptr) {
        tapMarker->ShowAt(*centre);
    }
}

void DemoPlayer::GoHome() {
    Zarn::Core::SceneManager* loader = Zarn::Core::SceneManager::Instance;
    if (leaving || loader == nullptr) {
        return;
    }
    // Set only once a loader is found: repeated presses start a single load, but a press without a
    // loader does not block a later one.
    leaving = true;
    Object().GetScene()->GetWorld().Routines().Start(loader->LoadSceneAsync(
        HomeScene::kSceneName, std::nullopt, LoadSceneMode::Single, nullptr));
}
