/*
 * Ends a game session in the middle of a game and checks that its last save went through. The
 * session lives in an inner scope, while the folder, the texture store and the log capture are
 * declared outside it and so outlast it. After the scope closes, the captured log must hold no
 * error and the preferences on disk must hold the score.
 */
#include "GameSession.h"

#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/PngSizeTextureStore.h"
#include "flow/GeneralOptions.h"
#include "game/DifficultLevelNames.h"
#include "game/LeisureModeManager.h"
#include "settings/Settings.h"

namespace {

// Closing the game while a game screen is open: the manager saves as it goes, and the
// store must still be there to take that save.
TEST(GameSessionTest, AGameOnScreenWhenTheSessionEndsIsSavedWithoutErrors) {
    TempFolder folder;
    RunOptions options;
    options.dataDir = folder.Path().string();
    options.ads = AdNetworkMode::Off;
    engine::PngSizeTextureStore textures;
    engine::LogCapture log;
    {
        const std::unique_ptr<GameSession> session = GameSession::Start(options, textures);
        ASSERT_NE(session, nullptr);
        engine::World& world = session->Loop().GetWorld();
        world.RegisterScene("Game", [](engine::Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<LeisureModeManager>();
        });
        world.LoadScene("Game");
        engine::HeadlessDriver(session->Loop()).RunFrames(1);
        GameManager* manager = world.FindComponent<GameManager>();
        ASSERT_NE(manager, nullptr);
        manager->Initialize(
            GeneralOptions::Create("difficultLevel", DifficultLevel::Normal, "gameMode",
                                   GameMode::Leisure, "isSavedGame", false),
            nullptr);
        // Set in memory only, so finding 1234 on disk later shows that a save ran after this
        // point.
        manager->score = 1234;
        // Drops what start-up logged, so the loop below judges only the messages of the session's
        // end.
        log.Clear();
    }
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
    engine::PrefsStore stored(folder.Path());
    EXPECT_EQ(stored.GetInt(Settings::SaveModeKey(Settings::SCORE), 0), 1234);
}

}  // namespace
