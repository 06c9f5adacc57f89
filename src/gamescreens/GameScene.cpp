/*
 * Starts the scene's manager one tick after the loader hands over the options, then turns clicks,
 * keys and the loss of focus into calls on the manager, the HUD and the board view. The manager's
 * pause flag gates the shortcuts and the focus handler, so neither acts on a game already paused.
 * The back key opens the scene's own dialog, while the pause button and its key go through the
 * HUD's popup.
 */
#include "gamescreens/GameScene.h"

#include "ads/Media.h"
#include "audio/SoundBase.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameManager.h"
#include "popups/GamePause.h"
#include "popups/HUD1.h"
#include "view/MapUI.h"

GameScene::GameScene() {
    SetUpdates(true);
}

engine::Routine GameScene::Initialize(GeneralOptions options) {
    // The routine outlives the screen (the loader runs it): a scene change in the tick it
    // waits, a quick tap on the home button, destroys the screen.
    const engine::ObjectHandle<GameScene> self = engine::HandleOf(*this);
    co_await engine::NextFrame{};
    // Tested before any member is touched: after the wait only the handle, a local of the routine,
    // can tell whether the screen still exists.
    if (!self) {
        co_return;
    }
    // The first game screen starts the ads; a later one keeps the units already loaded.
    if (Media::units.empty()) {
        Media::Initialize();
    }
    if (gameManager != nullptr) {
        gameManager->Initialize(options, this);
    }
}

void GameScene::OnPauseClick() {
    if (HUD1* hud = HUD1::Instance()) {
        // False says the game is not lost, so the popup's Continue resumes it instead of
        // restarting.
        hud->ShowPausePopup(false);
    }
    Media::Show(Media::Type::Banner);
}

void GameScene::OnResumeClick(engine::GameObject& dialog) {
    if (SoundBase* sound = SoundBase::Instance()) {
        sound->PlayClick();
    }
    SetGamePaused(false);
    StartRoutine(CloseDialog(dialog, nullptr));
}

void GameScene::OnExitClick() {
    if (gameManager != nullptr) {
        gameManager->SaveGame();
    }
    Object().GetScene()->GetWorld().LoadScene(kHomeScene);
}

void GameScene::OnApplicationFocus(bool focused) {
    if (focused || gameManager == nullptr || gameManager->gameMode == GameMode::Leisure ||
        gameManager->isPause || gameManager->CurrentState() != GameState::EnterLevel) {
        return;
    }
    OnPauseClick();
    // Saved before the store's OnPause, so that the store already has the game's latest values
    // when it is told of the pause.
    gameManager->SaveGame();
    if (engine::PrefsStore* prefs = engine::Application::Preferences()) {
        prefs->OnPause();
    }
}

void GameScene::Update() {
    HandleShortcuts();
    if (!engine::Input::BackKeyDown() || pause == nullptr) {
        return;
    }
    SetGamePaused(true);
    StartRoutine(ShowDialog(*pause));
}

void GameScene::HandleShortcuts() {
    if (gameManager == nullptr || gameManager->isPause) {
        return;
    }
    using engine::Input;
    using engine::Key;
    if (Input::KeyDown(Key::Undo)) {
        OnUndoKey();
    }
    if (Input::KeyDown(Key::Pause)) {
        OnPauseClick();
    }
    // The hint, shuffle and extra time actions are called on MapUI itself, so with another view,
    // or none, those keys do nothing while undo and pause still work.
    auto* board = dynamic_cast<MapUI*>(gameManager->mapUI);
    if (board == nullptr) {
        return;
    }
    if (Input::KeyDown(Key::Hint)) {
        board->SearchPair();
    }
    if (Input::KeyDown(Key::Shuffle)) {
        board->Shuffe();
    }
    if (Input::KeyDown(Key::ExtraTime)) {
        board->addTime();
    }
}
