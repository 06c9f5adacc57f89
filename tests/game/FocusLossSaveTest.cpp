// A timed game's screen losing the window's focus writes the game to disk at once, as an
// application pause does.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "gamescreens/GameScene.h"
#include "settings/Settings.h"

namespace game_test {
namespace {

class FocusLossSaveTest : public GameFixture {
  protected:
    ~FocusLossSaveTest() override { engine::Application::SetFocused(true); }

    /// The time left as the preference file holds it now.
    int RemainTimeOnDisk() const {
        return engine::PrefsStore(folder.Path())
            .GetInt(Settings::SaveModeKey(Settings::REMAIN_TIME), -1);
    }
};

TEST_F(FocusLossSaveTest, LosingTheFocusInATimedGameWritesItsClockToDisk) {
    Start(GameMode::Time, DifficultLevel::Normal);
    GameScene& screen = World().CreateObject("TimeModeScene").AddComponent<GameScene>();
    screen.gameManager = manager;
    driver->RunFor(3.0);
    const int left = static_cast<int>(manager->remainTime);
    ASSERT_NE(RemainTimeOnDisk(), left) << "the clock should have run since the last save";

    engine::Application::SetFocused(false);
    EXPECT_EQ(RemainTimeOnDisk(), left);
}

}  // namespace
}  // namespace game_test
