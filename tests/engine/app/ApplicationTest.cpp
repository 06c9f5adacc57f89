/*
 * Checks how Application passes pause, focus and quit notices to the components in the loop's
 * world, and when preferences reach the disk. Its state is static, so the fixture resets it before
 * and after each test. The listening components append to one shared list, which shows both the
 * order of notices and whether one came twice. What is on disk is read through a second store on
 * the same folder, never from the one being changed. URLs and clipboard texts are recorded with or
 * without a callback installed to handle them.
 */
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
#include "engine/trace/Trace.h"

namespace engine {
namespace {

/// Saves a value into the store when it hears a notice, as the game manager does.
class Saver : public Component {
  public:
    // Only references are kept, so the store must be alive whenever a pause notice arrives, and
    // the list whenever any notice does.
    Saver(PrefsStore& store, std::vector<std::string>& heard) : store(store), heard(heard) {}

  protected:
    // Adds one on each notice, so the saved number also counts deliveries: 1 after a pause, 2
    // after the resume.
    void OnApplicationPause(bool paused) override {
        heard.push_back(paused ? "pause" : "resume");
        store.SetInt("saved", store.GetInt("saved") + 1);
    }
    // Leaves the store alone, so what a quit writes is exactly what the test put there.
    void OnApplicationQuit() override { heard.push_back("quit"); }

  private:
    PrefsStore& store;
    std::vector<std::string>& heard;
};

/// Notes the focus notices it hears.
class FocusListener : public Component {
  public:
    explicit FocusListener(std::vector<std::string>& heard) : heard(heard) {}

  protected:
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }

  private:
    std::vector<std::string>& heard;
};

class ApplicationTest : public ::testing::Test {
  protected:
    ApplicationTest() { Application::Reset(); }
    // Runs while the loop and the folder still exist, since members are destroyed after this body.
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
    // Had the file been written before the components were told, the key would be missing and this
    // would read -1. A second delivery would have counted to 2.
    EXPECT_EQ(SavedOnDisk(), 1);
    Application::SetPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(ApplicationTest, FocusNoticesReachComponentsOnceAndAPauseLosesTheFocusToo) {
    loop.GetWorld().CreateObject("screen").AddComponent<FocusListener>(heard);

    Application::SetFocused(false);
    Application::SetFocused(false);
    Application::SetFocused(true);
    // Pausing while focused has to tell the components that the focus is gone, without a separate
    // focus notice from the window.
    Application::SetPaused(true);
    EXPECT_FALSE(Application::IsFocused());
    // Coming back from a pause gives no focus: the window's own notice does.
    Application::SetPaused(false);
    EXPECT_FALSE(Application::IsFocused());
    Application::SetFocused(true);
    // Of the six calls, the repeated loss of focus and the resume add nothing. The second blur
    // comes from the pause.
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "focus", "blur", "focus"}));
}

TEST_F(ApplicationTest, QuitStopsTheLoopAndWritesThePreferences) {
    PrefsStore store(folder.Path());
    Application::SetPreferences(&store);
    loop.GetWorld().CreateObject("manager").AddComponent<Saver>(store, heard);
    store.SetInt("saved", 7);

    // No frame is run afterwards, so the notice and the write must both happen within this call.
    Application::Quit();
    EXPECT_TRUE(loop.QuitRequested());
    EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(SavedOnDisk(), 7);
}

TEST_F(ApplicationTest, TheLoopWritesAChangeWithinASecondWithoutBeingAsked) {
    PrefsStore store(folder.Path());
    // Declared after the store, so it is destroyed first and never outlives what it writes.
    PrefsFlusher flusher(loop, store);
    HeadlessDriver driver(loop);
    // A few frames pass with nothing to write, so the change below meets a loop that is already
    // running.
    driver.RunFrames(3);
    store.SetInt("saved", 4);
    driver.RunFor(0.25);
    // -1 is the fallback for a key that is not in the file, so nothing has been written yet. The
    // two runs together make up the one second allowed.
    EXPECT_EQ(SavedOnDisk(), -1);  // changes made together share a write a little later
    driver.RunFor(0.75);
    EXPECT_EQ(SavedOnDisk(), 4);
}

TEST_F(ApplicationTest, UrlsAreRecordedAndOpenedWhenAnOpenerExists) {
    LogCapture log;
    Application::OpenURL("https://example.invalid/store");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "no URL opener"));

    std::vector<std::string> opened;
    // The return value tells whether the address opened. False for "bad:" is what leads to the
    // warning.
    Application::SetUrlOpener([&opened](std::string_view url) {
        opened.emplace_back(url);
        return url != "bad:";
    });
    Application::OpenURL("https://example.invalid/privacy");
    Application::OpenURL("bad:");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/privacy", "bad:"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not open bad:"));
    // Counts the one asked for without an opener and the one the opener refused.
    EXPECT_EQ(Application::OpenedUrls().size(), 3u);
}

TEST_F(ApplicationTest, AskedForUrlsAreTracedWhetherOrNotTheyOpen) {
    std::string error;
    ASSERT_TRUE(Trace::Open(folder.Path() / "trace.jsonl", error)) << error;
    Application::OpenURL("https://example.invalid/store?id=org.example.pairs");
    // Closed before reading, so that the line is complete in the file. The whole file is parsed as
    // one JSON value, which also fails if more than one line was traced.
    Trace::Close();
    const nlohmann::json line = nlohmann::json::parse(folder.Read("trace.jsonl"));
    EXPECT_EQ(line["event"], "url");
    EXPECT_EQ(line["address"], "https://example.invalid/store?id=org.example.pairs");
}

// The clipboard is recorded in every run; the backend's writer, once installed, gets each
// text and may refuse it.
TEST_F(ApplicationTest, ClipboardTextsAreRecordedAndCopiedWhenAClipboardExists) {
    LogCapture log;
    Application::SetClipboardText("first");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "no clipboard, recorded first"));

    std::vector<std::string> copied;
    // Refuses only the empty text, so one writer covers both the accepted and the refused case.
    Application::SetClipboardWriter([&copied](std::string_view text) {
        copied.emplace_back(text);
        return !text.empty();
    });
    Application::SetClipboardText("second");
    Application::SetClipboardText("");
    EXPECT_EQ(copied, (std::vector<std::string>{"second", ""}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not copy"));
    // The refused text is recorded too, in its place in the order.
    EXPECT_EQ(Application::ClipboardTexts(), (std::vector<std::string>{"first", "second", ""}));

    Application::Reset();
    EXPECT_TRUE(Application::ClipboardTexts().empty());
}

TEST_F(ApplicationTest, SettingsHaveDefaultsAndResetRestoresThem) {
    EXPECT_EQ(Application::GetPlatform(), Platform::Other);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::VSyncCount(), 1);
    EXPECT_EQ(Application::PackageIdentifier(), "");  // the engine names no game
    // Values that differ from the defaults, since otherwise a Reset that did nothing would pass.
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
