// The home scene's wiring: its screen, statement, panels and long-lived objects, and what it
// shows of the store (the saved game, the best scores) and of the chosen mode.
#include "scenes/HomeScreenScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../screens/HomeTestServices.h"
#include "ads/MainThreadDispatcher.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/RippleButton.h"
#include "scenes/SceneCatalog.h"
#include "scenes/ScenePalette.h"
#include "screens/HomeScene.h"
#include "screens/PrivacyStatement.h"
#include "screens/SceneManager.h"

namespace {

// Loads the real home scene over a test store and checks its wiring and what it displays. A test
// writes the store first, then calls Load, which accepts the privacy statement, loads the scene
// and runs one frame; only then are texts, colours and flags read. Values taken from the store are
// checked after a new load, while a change to the screen's own mode is checked after just one more
// frame.
class HomeScreenSceneTest : public ::testing::Test {
  protected:
    HomeScreenSceneTest() { SceneCatalog::RegisterAll(world); }

    /// Loads "Home" directly with the statement accepted, so the menu shows.
    HomeScene& Load() {
        // Written before the scene loads, so that the screen's first frame already finds the
        // statement accepted.
        store.SetInt("PrivacyStatement", 1);
        world.LoadScene(HomeScreenScene::kName);
        driver.RunFrames(1);
        engine::GameObject* root = world.Find(HomeScreenScene::kName);
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<HomeScene>();
    }

    // Finds the object by name anywhere in the world, then the named child beneath it, and reads
    // that child's Text. The child's name alone would not do, as several rows have a "Best".
    std::string TextOf(const std::string& object, const std::string& child) const {
        engine::GameObject* found = world.Find(object);
        EXPECT_NE(found, nullptr) << object;
        return found->GetTransform().Find(child)->Object().GetComponent<engine::Text>()->GetText();
    }

    // Declared first, so it is destroyed last and the store is still there while the world is torn
    // down.
    HomeTestServices services;
    engine::PrefsStore& store = services.store;
    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
    engine::HeadlessDriver driver{loop};
};

TEST_F(HomeScreenSceneTest, TheRootCarriesTheScreenAndTheStatementWiredToTheirObjects) {
    HomeScene& screen = Load();
    EXPECT_EQ(screen.gameMode, GameMode::Time);
    EXPECT_NE(screen.musicTemplate, nullptr);
    EXPECT_NE(screen.soundTemplate, nullptr);
    EXPECT_NE(screen.links, nullptr);
    ASSERT_NE(screen.Setting, nullptr);
    EXPECT_FALSE(screen.Setting->ActiveSelf());
    EXPECT_NE(Zarn::Core::SceneManager::Instance, nullptr);
    EXPECT_NE(MainThreadDispatcher::Instance, nullptr);

    const PrivacyStatement* statement = screen.Object().GetComponent<PrivacyStatement>();
    ASSERT_NE(statement, nullptr);
    ASSERT_NE(statement->popup, nullptr);
    ASSERT_NE(statement->obj, nullptr);
    // The popup is hidden because Load stored the acceptance; the menu object shows in its place.
    EXPECT_FALSE(statement->popup->ActiveSelf());
    EXPECT_TRUE(statement->obj->ActiveSelf());
    EXPECT_NE(statement->content.find("nothing you do leaves this machine"), std::string::npos);
    ASSERT_TRUE(statement->link.starts_with("file://")) << statement->link;
    EXPECT_TRUE(std::filesystem::is_regular_file(statement->link.substr(7))) << statement->link;
}

TEST_F(HomeScreenSceneTest, TheContinueButtonAndTheBestScoresShowTheStore) {
    const struct {
        bool saved;
        const char* detail;
        engine::Color color;
    } cases[] = {
        {false, "No saved game", ScenePalette::kButtonQuiet},
        {true, "Go on with your saved game", ScenePalette::kButton},
    };
    // The only score stored. The other scores looked at below have no entry and are expected to
    // read as 0.
    store.SetInt("SurvivalHard", 4200);
    for (const auto& save : cases) {
        // Set before each Load, so every case gets a scene built from its own value.
        store.SetInt("HAS_SAVE0", save.saved ? 1 : 0);
        Load();
        EXPECT_EQ(TextOf("HomeScene.LoadSavedGame", "Detail"), save.detail);
        EXPECT_EQ(world.Find("HomeScene.LoadSavedGame")->GetComponent<engine::Image>()->GetColor(),
                  save.color);
    }
    EXPECT_NE(TextOf("ModeSurvival", "Best").find("Hard 4200"), std::string::npos);
    EXPECT_NE(TextOf("ModeSurvival", "Best").find("Normal 0"), std::string::npos);
    EXPECT_NE(TextOf("ModeLeisure", "Best").find("Hard 0"), std::string::npos);
}

TEST_F(HomeScreenSceneTest, TheModeRowsShowTheScreensMode) {
    HomeScene& screen = Load();
    // Changed after the scene has started, so the rows have to follow the field while running, not
    // just take it once at start-up.
    screen.gameMode = GameMode::Challenge;
    driver.RunFrames(1);
    for (const char* row : {"ModeLeisure", "ModeTime", "ModeChallenge", "ModeSurvival"}) {
        // Wrapped in a string so that the characters are compared, not the two pointers.
        const engine::Color expected = std::string(row) == "ModeChallenge"
                                           ? ScenePalette::kButton
                                           : ScenePalette::kButtonQuiet;
        EXPECT_EQ(world.Find(row)->GetComponent<engine::Image>()->GetColor(), expected) << row;
    }
}

// The screen's operations click for themselves; a button that clicked too would click twice.
TEST_F(HomeScreenSceneTest, APressClicksOnceWhetherTheButtonOrItsOperationClicks) {
    Load();
    int homeSceneButtons = 0;
    for (const RippleButton* button : world.FindComponents<RippleButton>(true)) {
        const std::string& name = button->TraceName();
        // "HomeScene.LoadSavedGame" names an operation, which clicks for itself, so its button
        // must be silent. A name starting "HomeScene.gameMode:" only sets a field, so there the
        // button has to click.
        const bool operationClicks =
            name.starts_with("HomeScene.") && !name.starts_with("HomeScene.gameMode:");
        homeSceneButtons += operationClicks ? 1 : 0;
        EXPECT_EQ(button->playSoundClick, !operationClicks) << name;
    }
    // The loop above would also pass with no buttons at all; the exact count rules that out. It
    // has to change when a button for an operation is added or removed.
    EXPECT_EQ(homeSceneButtons, 12) << "three play, two difficulty, three tool, one demo, one "
                                       "statistics and the two dialogs' close buttons";
}

}  // namespace
