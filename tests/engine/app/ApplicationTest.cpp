#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/app/PrefsFlusher.h"
#include "engine/core/Component.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

/// Saves a value into the store when it hears a notice, as the game manager does.
class Saver : public Component {
  public:
    Saver(PrefsStore& store, std::vector<std::string>& heard) : store(store), heard(heard) {}

  protected:
    void OnApplicationPause(bool paused) override {
        heard.push_back(paused ? "pause" : "resume");
        store.SetInt("saved", store.GetInt("saved") + 1);
    }
    void OnApplicationQuit() override { heard.push_back("quit"); }

  private:
    PrefsStore& store;
    std::vector<std::string>& heard;
};

class ApplicationTest : public ::testing::Test {
  protected:
    ApplicationTest() { Application::Reset(); }
    ~ApplicationTest() override { Application::Reset(); }

    /// What a fresh store reads from the file right now.
    int SavedOnDisk() const { return PrefsStore(folder.Path()).GetInt("saved", -1); }

    TempFolder folder;
    GameLoop loop;
    std::vector<std::string> heard;
};

TEST_F(ApplicationTest, PauseReachesComponentsOnceAndThenWritesTheirSaveToDisk) {
    PrefsStore store(folder.Path());
    Application::SetPreferences(&store);
    loop.GetWorld().CreateObject("manager").AddComponent<Saver>(store, heard);

    Application::SetPaused(true);
    Application::SetPaused(true);  // a repeated notice is not delivered again
    EXPECT_EQ(SavedOnDisk(), 1);
    Application::SetPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(ApplicationTest, QuitStopsTheLoopAndWritesThePreferences) {
    PrefsStore store(folder.Path());
    Application::SetPreferences(&store);
    loop.GetWorld().CreateObject("manager").AddComponent<Saver>(store, heard);
    store.SetInt("saved", 7);

    Application::Quit();
    EXPECT_TRUE(loop.QuitRequested());
    EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(SavedOnDisk(), 7);
}

TEST_F(ApplicationTest, TheLoopWritesAChangeWithinASecondWithoutBeingAsked) {
    PrefsStore store(folder.Path());
    PrefsFlusher flusher(loop, store);
    HeadlessDriver driver(loop);
    driver.RunFrames(3);
    store.SetInt("saved", 4);
    driver.RunFor(0.25);
    EXPECT_EQ(SavedOnDisk(), -1);  // changes made together share a write a little later
    driver.RunFor(0.75);
    EXPECT_EQ(SavedOnDisk(), 4);
}

TEST_F(ApplicationTest, UrlsAreRecordedAndOpenedWhenAnOpenerExists) {
    LogCapture log;
    Application::OpenURL("https://example.invalid/store");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "no URL opener"));

    std::vector<std::string> opened;
    Application::SetUrlOpener([&opened](std::string_view url) {
        opened.emplace_back(url);
        return url != "bad:";
    });
    Application::OpenURL("https://example.invalid/privacy");
    Application::OpenURL("bad:");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/privacy", "bad:"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not open bad:"));
    EXPECT_EQ(Application::OpenedUrls().size(), 3u);
}

TEST_F(ApplicationTest, SettingsHaveDefaultsAndResetRestoresThem) {
    EXPECT_EQ(Application::GetPlatform(), Platform::Other);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::VSyncCount(), 1);
    EXPECT_EQ(Application::PackageIdentifier(), "");  // the engine names no game
    Application::SetTargetFrameRate(30);
    Application::SetVSyncCount(0);
    Application::SetPackageIdentifier("org.example.pairs");
    EXPECT_EQ(Application::PackageIdentifier(), "org.example.pairs");
    Application::Reset();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::VSyncCount(), 1);
    EXPECT_EQ(Application::PackageIdentifier(), "");
}

}  // namespace
}  // namespace engine
