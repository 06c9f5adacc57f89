// Each game scene's wiring: the screen of its mode on the root, the mode's manager, the
// board view, the pause dialog, HUD1's four popups and Survival's three buy dialogs.
#include "scenes/GameModeScene.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "game/ChallengeModeManager.h"
#include "game/LeisureModeManager.h"
#include "game/SurvivalModeManager.h"
#include "game/TimeModeManager.h"
#include "gamescreens/ChallengeModeScene.h"
#include "gamescreens/LeisureModeScene.h"
#include "gamescreens/SurvivalModeScene.h"
#include "gamescreens/TimeModeScene.h"
#include "popups/HUD1.h"
#include "scenes/SceneCatalog.h"
#include "screens/SceneManager.h"
#include "view/MapUI.h"

namespace {

// Loads the real scene of one game mode into a headless world and checks that what the screen
// depends on is there and starts in the right state. The mode is the test's parameter, so the same
// checks run once per mode. Load registers the scenes, loads the mode's own, runs a frame and
// hands back the screen on the root, from which the test reaches the manager, the board view and
// the dialogs. HUD1 and the application hold static state, so the fixture clears it around each
// test.
class GameModeSceneTest : public testing::TestWithParam<GameMode> {
  protected:
    GameModeSceneTest() { engine::Application::Reset(); }
    ~GameModeSceneTest() override {
        // The static pointer would otherwise still name a HUD of this test's world when the next
        // test asks for the instance. The members, the loop among them, are destroyed only after
        // this body.
        HUD1::_instance = nullptr;
        engine::Application::Reset();
    }

    /// The screen on the root of the mode's scene, loaded directly.
    GameScene& Load() {
        SceneCatalog::RegisterAll(world);
        // The mode's numeric value is the index into kNames, so the names must stay in the order
        // of the enumeration.
        world.LoadScene(GameModeScene::kNames[static_cast<int>(GetParam())]);
        driver.RunFrames(1);
        engine::GameObject* root = world.Find(GameModeScene::kNames[static_cast<int>(GetParam())]);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
        // return a reference.
        EXPECT_NE(root, nullptr);
        GameScene* screen = root != nullptr ? root->GetComponent<GameScene>() : nullptr;
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    // Declared before the world and the driver, which are both initialised from it.
    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
    engine::HeadlessDriver driver{loop};
};

/// Whether the screen and the manager are the mode's own kinds.
bool OfMode(GameMode mode, GameScene& screen, GameManager& manager) {
    // Both casts must succeed: a Leisure screen with a Time manager gives false. A mode without a
    // case here falls through to false as well.
    switch (mode) {
        case GameMode::Leisure:
            return dynamic_cast<LeisureModeScene*>(&screen) &&
                   dynamic_cast<LeisureModeManager*>(&manager);
        case GameMode::Time:
            return dynamic_cast<TimeModeScene*>(&screen) &&
                   dynamic_cast<TimeModeManager*>(&manager);
        case GameMode::Challenge:
            return dynamic_cast<ChallengeModeScene*>(&screen) &&
                   dynamic_cast<ChallengeModeManager*>(&manager);
        case GameMode::Survival:
            return dynamic_cast<SurvivalModeScene*>(&screen) &&
                   dynamic_cast<SurvivalModeManager*>(&manager);
    }
    return false;
}

TEST_P(GameModeSceneTest, TheRootCarriesTheModesScreenWiredToEverythingItNeeds) {
    GameScene& screen = Load();
    ASSERT_NE(screen.gameManager, nullptr);
    EXPECT_TRUE(OfMode(GetParam(), screen, *screen.gameManager));
    EXPECT_NE(dynamic_cast<MapUI*>(screen.gameManager->mapUI), nullptr);
    ASSERT_NE(screen.pause, nullptr);
    EXPECT_FALSE(screen.pause->ActiveSelf()) << "the pause dialog shows before the back key";
    EXPECT_NE(Zarn::Core::SceneManager::Instance, nullptr) << "no scene loader for the popups";

    HUD1* hud = HUD1::Instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->pausePopup, nullptr);
    EXPECT_NE(hud->losePopup, nullptr);
    EXPECT_NE(hud->yesNoPopup, nullptr);
    EXPECT_NE(hud->changeThemePopup, nullptr);
    // The popups exist from the start, but none of them is the current one yet.
    EXPECT_EQ(hud->Current(), nullptr);

    // Null for the other three modes, which skip the buy dialogs.
    if (auto* survival = dynamic_cast<SurvivalModeScene*>(&screen)) {
        for (engine::GameObject* dialog :
             {survival->buyHintDialog, survival->buyTimeDialog, survival->buyShuffleDialog}) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->ActiveSelf());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, GameModeSceneTest,
                         testing::Values(GameMode::Leisure, GameMode::Time, GameMode::Challenge,
                                         GameMode::Survival));

}  // namespace
