/*
 * Runs GameIdentity::Install in the test's own process and checks what it hands the engine: the
 * identifier and the asset folder when PAIRLINE_ASSETS names a folder holding
 * themes/ThemeResource.json, and nothing but one line on stderr when it does not. Both values
 * outlive a test, so the fixture resets them around each one.
 */
#include "GameIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/resources/Resources.h"

namespace {

// Start-up in this process, with PAIRLINE_ASSETS pointed at a folder of the test's.
class GameIdentityTest : public ::testing::Test {
  protected:
    GameIdentityTest() { engine::Application::Reset(); }
    ~GameIdentityTest() override {
        engine::Application::Reset();
        engine::Resources::SetAssetDir(shipped);
    }

    // Read as the fixture is built, before a test body calls Install, so the destructor can put it
    // back.
    const std::filesystem::path shipped = engine::Resources::AssetDir();
    TempFolder folder;
};

TEST_F(GameIdentityTest, GivesTheEngineThePackageIdentifierAndTheAssetFolder) {
    std::filesystem::create_directory(folder.Path() / "themes");
    // An empty object is enough for Install to accept the folder.
    folder.Write("themes/ThemeResource.json", "{}");
    const ScopedEnvironment assets("PAIRLINE_ASSETS", folder.Path().c_str());
    ASSERT_TRUE(GameIdentity::Install());
    EXPECT_EQ(engine::Application::PackageIdentifier(), "com.pairline.game");
    EXPECT_EQ(engine::Resources::AssetDir(), folder.Path());
}

TEST_F(GameIdentityTest, WithoutAnAssetFolderSaysSoInOneLineAndGivesTheEngineNothing) {
    const std::string missing = (folder.Path() / "missing").string();
    const ScopedEnvironment assets("PAIRLINE_ASSETS", missing.c_str());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameIdentity::Install());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pairline: PAIRLINE_ASSETS names \"" + missing +
                  "\", not a folder with the game's assets (themes/ThemeResource.json)\n");
    EXPECT_EQ(engine::Application::PackageIdentifier(), "");
    EXPECT_EQ(engine::Resources::AssetDir(), shipped);
}

}  // namespace
