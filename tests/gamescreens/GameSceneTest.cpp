// The game screen's hand-over to its manager and its own pause dialog, tick by tick.
#include "gamescreens/GameScene.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "game/GameManager.h"

namespace {

/// Records the options and the screen it was started with, instead of starting a game.
class HandOverRecordingManager : public GameManager {
  public:
    // Never calls the base method, so no game is set up. `received` stays empty until this runs,
    // which tells a hand-over of empty options apart from none at all.
    void Initialize(const GeneralOptions& options, GameScene* screen) override {
        received = options;
        startedBy = screen;
    }
    std::optional<GeneralOptions> received;
    GameScene* startedBy = nullptr;
};

// Builds a manager, the screen and a hidden dialog, wired by hand before the first tick so that
// the screen's start and updates find both fields filled. `loop` has to stay declared above
// `driver` and `world`, whose initializers use it.
class GameSceneTest : public ::testing::Test {
  protected:
    GameSceneTest() {
        loop.SetInput(&input);
        manager = &world.CreateObject("GameManager").AddComponent<HandOverRecordingManager>();
        engine::GameObject& root = world.CreateObject("TimeModeScene");
        screen = &root.AddComponent<GameScene>();
        screen->gameManager = manager;
        dialog = &root.CreateChild("PauseDialog");
        dialog->SetActive(false);
        screen->pause = dialog;
        driver.RunFrames(1);
    }

    // The event waits in the input until a tick reads it, hence the one frame after the push.
    void PressBack(engine::KeyAction action) {
        input.Push(engine::KeyEvent{engine::Key::Back, action});
        driver.RunFrames(1);
    }

    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::World& world = loop.GetWorld();
    engine::Input input;
    HandOverRecordingManager* manager = nullptr;
    GameScene* screen = nullptr;
    engine::GameObject* dialog = nullptr;
};

TEST_F(GameSceneTest, InitializeHandsTheOptionsToTheManagerOneTickLater) {
    // Initialize returns a routine that waits for a tick before it calls the manager, so Start
    // alone leaves `received` empty and the single frame below fills it.
    world.Routines().Start(screen->Initialize(
        GeneralOptions::Create("difficultLevel", DifficultLevel::Hard, "gameMode",
                               GameMode::Survival, "isSavedGame", false)));
    EXPECT_FALSE(manager->received) << "the manager was started before the next tick";

    driver.RunFrames(1);
    ASSERT_TRUE(manager->received);
    EXPECT_EQ(manager->received->Get<DifficultLevel>("difficultLevel"), DifficultLevel::Hard);
    EXPECT_EQ(manager->received->Get<GameMode>("gameMode"), GameMode::Survival);
    EXPECT_FALSE(manager->received->Get<bool>("isSavedGame"));
    EXPECT_EQ(manager->startedBy, screen);
}

TEST_F(GameSceneTest, AScreenDestroyedWhileInitializeWaitsStartsNoGame) {
    // The loader runs Initialize outside the screen, so it resumes after a scene change.
    world.Routines().Start(screen->Initialize(GeneralOptions()));
    engine::GameObject::Destroy(screen->Object());
    screen = nullptr;

    // Two ticks, one more than a living screen needs for its hand-over, so a late start would
    // still be caught.
    driver.RunFrames(2);
    EXPECT_FALSE(manager->received);
}

TEST_F(GameSceneTest, BackKeyPausesAndOpensTheDialogOnPressNotOnRelease) {
    PressBack(engine::KeyAction::Down);
    EXPECT_TRUE(manager->isPause);
    EXPECT_TRUE(dialog->ActiveSelf());

    // Puts back what the press changed, so that a reaction to the release would show.
    manager->isPause = false;
    dialog->SetActive(false);
    PressBack(engine::KeyAction::Up);
    EXPECT_FALSE(manager->isPause);
    EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(GameSceneTest, ResumeUnpausesAtOnceAndClosesTheDialogAfterItsShrink) {
    PressBack(engine::KeyAction::Down);
    // Forty ticks outlast the growth, which must end at a scale of exactly 1.
    driver.RunFrames(40);
    ASSERT_EQ(dialog->GetTransform().LocalScale().x, 1.0f);

    screen->OnResumeClick(*dialog);
    EXPECT_FALSE(manager->isPause);
    EXPECT_TRUE(dialog->ActiveSelf()) << "closed before it shrank";
    driver.RunFrames(40);
    EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(GameSceneTest, BackKeyOnAnOpenDialogGrowsItAgainFromNothing) {
    PressBack(engine::KeyAction::Down);
    driver.RunFrames(40);
    PressBack(engine::KeyAction::Up);

    PressBack(engine::KeyAction::Down);
    // One tick into the new growth the scale is still under 0.2; had the second press been
    // ignored, it would have stayed at the 1 reached before.
    EXPECT_LT(dialog->GetTransform().LocalScale().x, 0.2f);
    driver.RunFrames(40);
    EXPECT_EQ(dialog->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
