// The signals that end a process from outside quit the application at the end of a tick.
#include "engine/app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

/// Keeps its game in the store when the application quits, as the game manager does.
class QuitSaver : public Component {
  public:
    explicit QuitSaver(PrefsStore& store) : store(store) {}
    int quits = 0;

  protected:
    void OnApplicationQuit() override {
        ++quits;
        store.SetInt("saved", 1);
    }

  private:
    PrefsStore& store;
};

class QuitSignalsTest : public ::testing::TestWithParam<int> {
  protected:
    QuitSignalsTest() {
        Application::Reset();
        Application::SetPreferences(&store);
        QuitSignals::Install();
    }
    ~QuitSignalsTest() override {
        QuitSignals::Reset();
        Application::Reset();
    }

    TempFolder folder;
    PrefsStore store{folder.Path()};
    GameLoop loop;
    HeadlessDriver driver{loop};
    QuitSaver& saver = loop.GetWorld().CreateObject("manager").AddComponent<QuitSaver>(store);
};

TEST_P(QuitSignalsTest, ASignalEndsTheTickUnderWayAsAQuitThatSaves) {
    driver.RunFrames(3);
    EXPECT_FALSE(loop.QuitRequested());
    ASSERT_EQ(std::raise(GetParam()), 0);  // the process goes on: the handler only notes it
    EXPECT_EQ(saver.quits, 0);

    EXPECT_EQ(driver.RunFrames(5), 1u);
    EXPECT_EQ(saver.quits, 1);
    EXPECT_EQ(PrefsStore(folder.Path()).GetInt("saved", -1), 1);
}

INSTANTIATE_TEST_SUITE_P(QuitSignals, QuitSignalsTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace engine
